<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name>Auth</name>
    <message>
        <source>mémoire insuffisante pour protéger le mot de passe</source>
        <translation>not enough memory to protect the password</translation>
    </message>
    <message>
        <source>mot de passe trop court : 8 caractères au moins</source>
        <translation>password too short: 8 characters at least</translation>
    </message>
    <message>
        <source>mot de passe trop long : 1024 octets au plus</source>
        <translation>password too long: 1024 bytes at most</translation>
    </message>
</context>
<context>
    <name>BoundOptions</name>
    <message>
        <source>Temps accordé à une requête HTTP, de son premier octet à sa réponse envoyée, en secondes (15).</source>
        <translation>Time given to an HTTP request, from its first byte to its answer sent, in seconds (15).</translation>
    </message>
    <message>
        <source>Temps accordé à un tableau pour se présenter après sa connexion au direct, en secondes (5).</source>
        <translation>Time given to a scoreboard to say hello after it connects to live, in seconds (5).</translation>
    </message>
    <message>
        <source>Délai après lequel une table hors ligne disparaît des pages, en secondes (3600).</source>
        <translation>Time after which an offline table leaves the pages, in seconds (3600).</translation>
    </message>
    <message>
        <source> » n&apos;est pas un nombre de secondes (plus de 0, au plus une semaine)</source>
        <translation> » is not a number of seconds (more than 0, a week at most)</translation>
    </message>
    <message>
        <source> » n&apos;est pas un nombre entier de </source>
        <translation> » is not a whole number from </translation>
    </message>
    <message>
        <source> à </source>
        <comment>de N à M</comment>
        <translation> to </translation>
    </message>
    <message>
        <source>secondes</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Tables connues à la fois, en direct ou hors ligne (200).</source>
        <translation>Tables known at once, live or offline (200).</translation>
    </message>
    <message>
        <source>nombre</source>
        <translation>number</translation>
    </message>
    <message>
        <source>Mémoire pour ce qui attend d&apos;être envoyé aux navigateurs, en Mio (32).</source>
        <translation>Memory for what waits to be sent to the browsers, in MiB (32).</translation>
    </message>
    <message>
        <source>Mio</source>
        <translation>MiB</translation>
    </message>
    <message>
        <source>Délai après lequel le match proposé à une table hors ligne est retiré et proposé ailleurs, en secondes (120).</source>
        <translation>Time after which the match offered to an offline table is withdrawn and offered elsewhere, in seconds (120).</translation>
    </message>
</context>
<context>
    <name>ClubServer</name>
    <message>
        <source>Fichier introuvable</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Fichier intégré illisible</source>
        <translation>Built-in file unreadable</translation>
    </message>
    <message>
        <source>%1 feuille(s) de la table « </source>
        <translation>%1 sheet(s) of table “ </translation>
    </message>
    <message>
        <source> » complétée(s) par les noms diffusés</source>
        <translation> ” completed with the broadcast names</translation>
    </message>
    <message>
        <source>zelvano-club à l&apos;écoute : pages http://%1:%2/, feuilles port %3, base %4%5</source>
        <translation>zelvano-club listening: pages http://%1:%2/, sheets port %3, database %4%5</translation>
    </message>
    <message>
        <source>, sans clé de club</source>
        <translation>, no club key</translation>
    </message>
    <message>
        <source>, clé de club demandée</source>
        <translation>, club key required</translation>
    </message>
    <message>
        <source>repris du dossier d&apos;attente : %1 depuis %2</source>
        <translation>taken from the waiting folder: %1 from %2</translation>
    </message>
    <message>
        <source>%1 trames incomplètes d&apos;un arrêt précédent abandonnées</source>
        <translation>%1 incomplete frames from an earlier stop dropped</translation>
    </message>
    <message>
        <source>%1 feuilles enregistrées%5, %2 déjà connues%3%4</source>
        <translation>%1 sheets stored%5, %2 already known%3%4</translation>
    </message>
    <message>
        <source> (table « </source>
        <translation> (table “ </translation>
    </message>
    <message>
        <source>, %1 lignes illisibles ignorées</source>
        <translation>, %1 unreadable lines skipped</translation>
    </message>
    <message>
        <source>%1 feuilles sur %2 non enregistrées : %3</source>
        <translation>%1 of %2 sheets not stored: %3</translation>
    </message>
    <message>
        <source>Langue inconnue</source>
        <translation>Unknown language</translation>
    </message>
    <message>
        <source>Adresse refusée</source>
        <translation>Address refused</translation>
    </message>
    <message>
        <source>Ces pages sont en lecture seule</source>
        <translation>These pages are read-only</translation>
    </message>
    <message>
        <source>Date « %1 » incorrecte : attendu AAAA-MM-JJ (ou AAAA-MM, AAAA)</source>
        <translation>Date “%1” incorrect: expected YYYY-MM-DD (or YYYY-MM, YYYY)</translation>
    </message>
    <message>
        <source>Feuille introuvable</source>
        <translation>Sheet not found</translation>
    </message>
    <message>
        <source>Aucun match enregistré pour « %1 »</source>
        <translation>No match stored for “%1”</translation>
    </message>
    <message>
        <source>Joueur inconnu</source>
        <translation>Unknown player</translation>
    </message>
    <message>
        <source>Adresse inconnue</source>
        <translation>Unknown address</translation>
    </message>
    <message>
        <source>Page introuvable</source>
        <translation>Page not found</translation>
    </message>
</context>
<context>
    <name>ClubStore</name>
    <message>
        <source>erreur inconnue</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>adresse PostgreSQL incorrecte : %1 (attendu postgresql://utilisateur:motdepasse@hôte[:port]/base)</source>
        <translation>incorrect PostgreSQL address: %1 (expected postgresql://user:password@host[:port]/database)</translation>
    </message>
    <message>
        <source>adresse PostgreSQL sans nom de base : %1</source>
        <translation>PostgreSQL address without a database name: %1</translation>
    </message>
    <message>
        <source>le pilote Qt SQL %1 n&apos;est pas installé</source>
        <translation>the Qt SQL driver %1 is not installed</translation>
    </message>
    <message>
        <source>impossible d&apos;ouvrir la base %1</source>
        <translation>cannot open the database %1</translation>
    </message>
    <message>
        <source>réglage de la base refusé</source>
        <translation>setting the database refused</translation>
    </message>
    <message>
        <source>impossible de créer les tables</source>
        <translation>cannot create the tables</translation>
    </message>
    <message>
        <source>la base %1 ne peut pas être écrite</source>
        <translation>the database %1 cannot be written</translation>
    </message>
    <message>
        <source>la base %1 est illisible</source>
        <translation>the database %1 is unreadable</translation>
    </message>
    <message>
        <source>transaction refusée</source>
        <translation>transaction refused</translation>
    </message>
    <message>
        <source>enregistrement de la feuille refusé</source>
        <translation>storing the sheet refused</translation>
    </message>
    <message>
        <source>validation des noms refusée</source>
        <translation>committing the names refused</translation>
    </message>
    <message>
        <source>enregistrement des reprises refusé</source>
        <translation>storing the innings refused</translation>
    </message>
    <message>
        <source>validation de la feuille refusée</source>
        <translation>committing the sheet refused</translation>
    </message>
    <message>
        <source>enregistrement des feuilles refusé</source>
        <translation>storing the sheets refused</translation>
    </message>
    <message>
        <source>enregistrement des feuilles refusé : identifiant inattendu</source>
        <translation>storing the sheets refused: unexpected id</translation>
    </message>
    <message>
        <source>mise à jour des noms refusée</source>
        <translation>updating the names refused</translation>
    </message>
    <message>
        <source>validation refusée</source>
        <translation>commit refused</translation>
    </message>
    <message>
        <source>lecture des feuilles refusée</source>
        <translation>reading the sheets refused</translation>
    </message>
    <message>
        <source>lecture de la feuille refusée</source>
        <translation>reading the sheet refused</translation>
    </message>
    <message>
        <source>lecture des reprises refusée</source>
        <translation>reading the innings refused</translation>
    </message>
    <message>
        <source>lecture des joueurs refusée</source>
        <translation>reading the players refused</translation>
    </message>
    <message>
        <source>lecture du joueur refusée</source>
        <translation>reading the player refused</translation>
    </message>
</context>
<context>
    <name>Competition</name>
    <message>
        <source>Choisissez la discipline de la compétition.</source>
        <translation>Choose the discipline of the competition.</translation>
    </message>
    <message>
        <source>La distance doit être comprise entre 0 (aucune) et %1 points.</source>
        <translation>The distance must be between 0 (none) and %1 points.</translation>
    </message>
    <message>
        <source>La limite doit être comprise entre 0 (aucune) et %1 reprises.</source>
        <translation>The limit must be between 0 (none) and %1 innings.</translation>
    </message>
    <message>
        <source>Le tableau de handicap n&apos;a aucune ligne pour la discipline « %1 ».</source>
        <translation>The handicap table has no row for the discipline “%1”.</translation>
    </message>
    <message>
        <source>Donnez une distance ou une limite de reprises : sans l&apos;une ni l&apos;autre, un match ne finit pas.</source>
        <translation>Give a distance or an innings limit: without either, a match never ends.</translation>
    </message>
    <message>
        <source>Le temps par coup et l&apos;alerte doivent être compris entre 0 et 3600 secondes.</source>
        <translation>The shot time and the warning must be between 0 and 3600 seconds.</translation>
    </message>
    <message>
        <source>Les prolongations doivent être comprises entre 0 et 99.</source>
        <translation>The extensions must be between 0 and 99.</translation>
    </message>
    <message>
        <source>Les poules comptent de 3 à 8 joueurs.</source>
        <translation>A pool has 3 to 8 players.</translation>
    </message>
    <message>
        <source>Un ou deux joueurs par poule passent en phase finale.</source>
        <translation>One or two players per pool go through to the knockout.</translation>
    </message>
    <message>
        <source>La phase finale est tirée : annulez son tirage pour changer un match de poule.</source>
        <translation>The knockout is drawn: undo its draw to change a pool match.</translation>
    </message>
    <message>
        <source>Le match suivant a déjà un résultat : annulez-le d&apos;abord.</source>
        <translation>The next match already has a result: undo it first.</translation>
    </message>
    <message>
        <source>Ce match n&apos;existe pas dans la compétition.</source>
        <translation>This match does not exist in the competition.</translation>
    </message>
    <message>
        <source>Les joueurs de ce match ne sont pas encore connus.</source>
        <translation>The players of this match are not known yet.</translation>
    </message>
    <message>
        <source>Ce match ne se joue pas : un des joueurs est exempt.</source>
        <translation>This match is not played: one of the players has a bye.</translation>
    </message>
    <message>
        <source>Le résultat du joueur %1 n&apos;est pas valable (points, reprises, série ou distance).</source>
        <translation>The result of player %1 is not valid (points, innings, run or distance).</translation>
    </message>
    <message>
        <source>Le nombre de reprises du résultat n&apos;est pas valable.</source>
        <translation>The number of innings of the result is not valid.</translation>
    </message>
    <message>
        <source>Le vainqueur du résultat n&apos;est pas valable.</source>
        <translation>The winner of the result is not valid.</translation>
    </message>
    <message>
        <source>Un match à élimination directe ne peut pas finir nul : il faut un vainqueur.</source>
        <translation>A knockout match cannot end in a draw: it needs a winner.</translation>
    </message>
    <message>
        <source>Les points de match du résultat ne suivent pas son vainqueur.</source>
        <translation>The match points of the result do not follow its winner.</translation>
    </message>
    <message>
        <source>Seul un match à élimination directe se départage après un nul.</source>
        <translation>Only a knockout match is decided after a draw.</translation>
    </message>
    <message>
        <source>Le départage par reprises supplémentaires doit compter au moins une reprise.</source>
        <translation>A decider by further innings has at least one inning.</translation>
    </message>
    <message>
        <source>Ce match n&apos;a pas de résultat.</source>
        <translation>This match has no result.</translation>
    </message>
    <message>
        <source>Ce joueur n&apos;est pas inscrit à la compétition.</source>
        <translation>This player is not entered in the competition.</translation>
    </message>
    <message>
        <source>Ce joueur a déjà abandonné la compétition.</source>
        <translation>This player has already withdrawn from the competition.</translation>
    </message>
    <message>
        <source>Match pour la 3e place</source>
        <translation>Third-place match</translation>
    </message>
    <message>
        <source>Finale</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Demi-finales</source>
        <translation>Semi-finals</translation>
    </message>
    <message>
        <source>Quarts de finale</source>
        <translation>Quarter-finals</translation>
    </message>
    <message>
        <source>Huitièmes de finale</source>
        <translation>Round of 16</translation>
    </message>
    <message>
        <source>Seizièmes de finale</source>
        <translation>Round of 32</translation>
    </message>
    <message>
        <source>Trente-deuxièmes de finale</source>
        <translation>Round of 64</translation>
    </message>
    <message>
        <source>Tour %1</source>
        <translation>Round %1</translation>
    </message>
</context>
<context>
    <name>CompetitionPages</name>
    <message>
        <source>Poule unique</source>
        <translation>Single pool</translation>
    </message>
    <message>
        <source>Poules puis tableau final</source>
        <translation>Pools then knockout</translation>
    </message>
    <message>
        <source>Tableau final seul</source>
        <translation>Knockout only</translation>
    </message>
    <message>
        <source>Poule</source>
        <translation>Pool</translation>
    </message>
    <message>
        <source>Poule </source>
        <translation>Pool </translation>
    </message>
    <message>
        <source>&lt;span class=&quot;discret&quot;&gt;Vainqueur du match %1&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;discret&quot;&gt;Winner of match %1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;discret&quot;&gt;Perdant du match %1&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;discret&quot;&gt;Loser of match %1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;discret&quot;&gt;Exempt&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;discret&quot;&gt;Bye&lt;/span&gt;</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>À jouer</source>
        <translation>To play</translation>
    </message>
    <message>
        <source>Joué</source>
        <translation>Played</translation>
    </message>
    <message>
        <source>Forfait</source>
        <translation>Forfeit</translation>
    </message>
    <message>
        <source>Qualifié d&apos;office</source>
        <translation>Walkover</translation>
    </message>
    <message>
        <source>Annulé</source>
        <translation>Void</translation>
    </message>
    <message>
        <source> points</source>
        <translation> points</translation>
    </message>
    <message>
        <source> reprises</source>
        <translation> innings</translation>
    </message>
    <message>
        <source> en </source>
        <translation> in </translation>
    </message>
    <message>
        <source> rep.</source>
        <translation> inn.</translation>
    </message>
    <message>
        <source> (départagé aux reprises supplémentaires : %1 – %2 en %3)</source>
        <translation> (decided by further innings: %1 – %2 in %3)</translation>
    </message>
    <message>
        <source> (vainqueur désigné par l&apos;arbitre)</source>
        <translation> (winner named by the referee)</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td class=&quot;n&quot; data-label=&quot;Rang&quot;&gt;</source>
        <translation>&lt;tr&gt;&lt;td class=&quot;n&quot; data-label=&quot;Rank&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Joueur&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Player&quot;&gt;</translation>
    </message>
    <message>
        <source> &lt;span class=&quot;discret&quot;&gt;(forfait)&lt;/span&gt;</source>
        <translation> &lt;span class=&quot;discret&quot;&gt;(forfeit)&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;td data-label=&quot;Club&quot;&gt;</source>
        <translation>&lt;td data-label=&quot;Club&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;td class=&quot;n&quot; data-label=&quot;Matchs&quot;&gt;</source>
        <translation>&lt;td class=&quot;n&quot; data-label=&quot;Matches&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Points&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Points&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Reprises&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Innings&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Moyenne générale&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;General average&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Meilleure série&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;High run&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td class=&quot;n pm&quot; data-label=&quot;Points de match&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td class=&quot;n pm&quot; data-label=&quot;Match points&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/caption&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Rang&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Joueur&lt;/th&gt;</source>
        <translation>&lt;/caption&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Rank&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Player&lt;/th&gt;</translation>
    </message>
    <message>
        <source>&lt;th scope=&quot;col&quot;&gt;Club&lt;/th&gt;</source>
        <translation>&lt;th scope=&quot;col&quot;&gt;Club&lt;/th&gt;</translation>
    </message>
    <message>
        <source>&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Matchs&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Points&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Reprises&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Moyenne générale&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Meilleure série&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Points de match&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</source>
        <translation>&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Matches&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Points&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Innings&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;General average&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;High run&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Match points&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</translation>
    </message>
    <message>
        <source>Classement de la poule</source>
        <translation>Pool standings</translation>
    </message>
    <message>
        <source>Classement final</source>
        <translation>Final ranking</translation>
    </message>
    <message>
        <source>Classement provisoire</source>
        <translation>Provisional ranking</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;vide&quot;&gt;Le tirage n&apos;est pas encore fait.&lt;/p&gt;
</source>
        <translation>&lt;p class=&quot;vide&quot;&gt;The draw has not been made yet.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source> &lt;span class=&quot;a-valider&quot;&gt;à valider&lt;/span&gt;</source>
        <translation> &lt;span class=&quot;a-valider&quot;&gt;to confirm&lt;/span&gt;</translation>
    </message>
    <message>
        <source> &lt;a href=&quot;/matches/%1&quot;&gt;feuille&lt;/a&gt;</source>
        <translation> &lt;a href=&quot;/matches/%1&quot;&gt;sheet&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;tr id=&quot;match-%1&quot; data-state=&quot;%2&quot;&gt;&lt;td class=&quot;n&quot; data-label=&quot;N°&quot;&gt;%1&lt;/td&gt;</source>
        <translation>&lt;tr id=&quot;match-%1&quot; data-state=&quot;%2&quot;&gt;&lt;td class=&quot;n&quot; data-label=&quot;No.&quot;&gt;%1&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;td data-label=&quot;Phase&quot;&gt;</source>
        <translation>&lt;td data-label=&quot;Stage&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;td data-label=&quot;Joueur 1&quot;</source>
        <translation>&lt;td data-label=&quot;Player 1&quot;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Joueur 2&quot;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Player 2&quot;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Distance&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Distance&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Table&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Table&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;État&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;State&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Résultat&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Result&quot;&gt;</translation>
    </message>
    <message>
        <source> &lt;a href=&quot;#saisie-%1&quot;&gt;saisir&lt;/a&gt;</source>
        <translation> &lt;a href=&quot;#saisie-%1&quot;&gt;enter&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes ordre&quot;&gt;
&lt;caption&gt;Ordre de jeu&lt;/caption&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;N°&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Phase&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Joueur 1&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Joueur 2&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Distance&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Table&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;État&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Résultat&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</source>
        <translation>&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes ordre&quot;&gt;
&lt;caption&gt;Order of play&lt;/caption&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;No.&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Stage&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Player 1&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Player 2&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Distance&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Table&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;State&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Result&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</translation>
    </message>
    <message>
        <source>distances par moyenne (handicap)</source>
        <translation>distances by average (handicap)</translation>
    </message>
    <message>
        <source>tables : </source>
        <translation>tables: </translation>
    </message>
    <message>
        <source>&quot;&gt;
&lt;p class=&quot;vide&quot;&gt;Aucune table de la compétition ne diffuse pour le moment.&lt;/p&gt;
&lt;/div&gt;
</source>
        <translation>&quot;&gt;
&lt;p class=&quot;vide&quot;&gt;No table of the competition is broadcasting yet.&lt;/p&gt;
&lt;/div&gt;
</translation>
    </message>
    <message>
        <source>Compétition %1</source>
        <translation>Competition %1</translation>
    </message>
    <message>
        <source>Compétitions</source>
        <translation>Competitions</translation>
    </message>
    <message>
        <source>Joueurs</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Pages publiques</source>
        <translation>Public pages</translation>
    </message>
    <message>
        <source>&lt;/span&gt; &lt;button type=&quot;submit&quot;&gt;Se déconnecter&lt;/button&gt;&lt;/form&gt;&lt;/header&gt;
</source>
        <translation>&lt;/span&gt; &lt;button type=&quot;submit&quot;&gt;Log out&lt;/button&gt;&lt;/form&gt;&lt;/header&gt;
</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td data-label=&quot;Compétition&quot;&gt;&lt;a href=&quot;/competitions/%1&quot;&gt;</source>
        <translation>&lt;tr&gt;&lt;td data-label=&quot;Competition&quot;&gt;&lt;a href=&quot;/competitions/%1&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/a&gt;&lt;/td&gt;&lt;td data-label=&quot;Discipline&quot;&gt;</source>
        <translation>&lt;/a&gt;&lt;/td&gt;&lt;td data-label=&quot;Discipline&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Format&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Format&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Joueurs&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Players&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Matchs joués&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Matches played&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;header&gt;&lt;h1&gt;Compétitions&lt;/h1&gt;</source>
        <translation>&lt;header&gt;&lt;h1&gt;Competitions&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;vide&quot;&gt;Aucune compétition pour le moment.&lt;/p&gt;
</source>
        <translation>&lt;p class=&quot;vide&quot;&gt;No competitions yet.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot;&gt;Compétition&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Discipline&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Format&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Joueurs&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Matchs joués&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</source>
        <translation>&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot;&gt;Competition&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Discipline&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Format&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Players&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Matches played&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;a href=&quot;/organisation/&quot;&gt;Organisation (connexion)&lt;/a&gt;&lt;/p&gt;
&lt;/main&gt;</source>
        <translation>&lt;p&gt;&lt;a href=&quot;/organisation/&quot;&gt;Organisers (log in)&lt;/a&gt;&lt;/p&gt;
&lt;/main&gt;</translation>
    </message>
    <message>
        <source>Compétitions — club</source>
        <translation>Competitions — club</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;/competitions/%1/tv&quot;&gt;Écran de salle&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/impression&quot;&gt;Impression&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/export.csv&quot;&gt;Export CSV (fédération)&lt;/a&gt;&lt;/p&gt;
</source>
        <translation>&lt;a href=&quot;/competitions/%1/tv&quot;&gt;Hall screen&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/impression&quot;&gt;Print&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/export.csv&quot;&gt;CSV export (federation)&lt;/a&gt;&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;etat-direct&quot; data-etat&gt;Connexion au direct…&lt;/p&gt;
</source>
        <translation>&lt;p class=&quot;etat-direct&quot; data-etat&gt;Connecting to live…&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&gt;&lt;h2&gt;Tables en direct&lt;/h2&gt;
</source>
        <translation>&gt;&lt;h2&gt;Live tables&lt;/h2&gt;
</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Poules&lt;/h2&gt;
</source>
        <translation>&lt;h2&gt;Pools&lt;/h2&gt;
</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Classement&lt;/h2&gt;
</source>
        <translation>&lt;h2&gt;Standings&lt;/h2&gt;
</translation>
    </message>
    <message>
        <source>&lt;/div&gt;
&lt;h2&gt;Matchs&lt;/h2&gt;
&lt;div data-part=&quot;ordre&quot;&gt;
</source>
        <translation>&lt;/div&gt;
&lt;h2&gt;Matches&lt;/h2&gt;
&lt;div data-part=&quot;ordre&quot;&gt;
</translation>
    </message>
    <message>
        <source>Classement</source>
        <translation>Standings</translation>
    </message>
    <message>
        <source>&lt;/h2&gt;
&lt;p class=&quot;vide&quot;&gt;Le tirage n&apos;est pas encore fait.&lt;/p&gt;&lt;/section&gt;
</source>
        <translation>&lt;/h2&gt;
&lt;p class=&quot;vide&quot;&gt;The draw has not been made yet.&lt;/p&gt;&lt;/section&gt;
</translation>
    </message>
    <message>
        <source> — tables&lt;/h2&gt;
</source>
        <translation> — tables&lt;/h2&gt;
</translation>
    </message>
    <message>
        <source>&lt;/section&gt;
&lt;/main&gt;
&lt;p class=&quot;etat-direct&quot; data-etat&gt;Connexion au direct…&lt;/p&gt;</source>
        <translation>&lt;/section&gt;
&lt;/main&gt;
&lt;p class=&quot;etat-direct&quot; data-etat&gt;Connecting to live…&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;table class=&quot;liste imprime&quot;&gt;&lt;thead&gt;&lt;tr&gt;&lt;th class=&quot;n&quot;&gt;N°&lt;/th&gt;&lt;th&gt;Phase&lt;/th&gt;&lt;th&gt;Joueur 1&lt;/th&gt;&lt;th&gt;Joueur 2&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;Pts 1&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;Rep. 1&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;PM 1&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;Pts 2&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;Rep. 2&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;PM 2&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;&lt;tbody&gt;
</source>
        <translation>&lt;table class=&quot;liste imprime&quot;&gt;&lt;thead&gt;&lt;tr&gt;&lt;th class=&quot;n&quot;&gt;No.&lt;/th&gt;&lt;th&gt;Stage&lt;/th&gt;&lt;th&gt;Player 1&lt;/th&gt;&lt;th&gt;Player 2&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;Pts 1&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;Inn. 1&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;MP 1&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;Pts 2&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;Inn. 2&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;MP 2&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;&lt;tbody&gt;
</translation>
    </message>
    <message>
        <source>&lt;/h1&gt;&lt;h2&gt;Tableau final&lt;/h2&gt;
</source>
        <translation>&lt;/h1&gt;&lt;h2&gt;Knockout&lt;/h2&gt;
</translation>
    </message>
    <message>
        <source>&lt;/h1&gt;&lt;p&gt;Le tirage n&apos;est pas encore fait.&lt;/p&gt;&lt;/section&gt;
</source>
        <translation>&lt;/h1&gt;&lt;p&gt;The draw has not been made yet.&lt;/p&gt;&lt;/section&gt;
</translation>
    </message>
    <message>
        <source> — impression</source>
        <translation> — print</translation>
    </message>
    <message>
        <source>&lt;header&gt;&lt;h1&gt;Connexion de l&apos;organisateur&lt;/h1&gt;</source>
        <translation>&lt;header&gt;&lt;h1&gt;Organiser log-in&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>&lt;label&gt;Mot de passe &lt;input type=&quot;password&quot; name=&quot;motdepasse&quot; autocomplete=&quot;current-password&quot; required&gt;&lt;/label&gt;
&lt;button type=&quot;submit&quot;&gt;Se connecter&lt;/button&gt;
&lt;/form&gt;
&lt;p class=&quot;discret&quot;&gt;Un compte d&apos;organisateur se crée sur le serveur : &lt;code&gt;zelvano-club --organisateur NOM&lt;/code&gt;.&lt;/p&gt;
&lt;/main&gt;</source>
        <translation>&lt;label&gt;Password &lt;input type=&quot;password&quot; name=&quot;motdepasse&quot; autocomplete=&quot;current-password&quot; required&gt;&lt;/label&gt;
&lt;button type=&quot;submit&quot;&gt;Log in&lt;/button&gt;
&lt;/form&gt;
&lt;p class=&quot;discret&quot;&gt;An organiser account is created on the server: &lt;code&gt;zelvano-club --organisateur NAME&lt;/code&gt;.&lt;/p&gt;
&lt;/main&gt;</translation>
    </message>
    <message>
        <source>Connexion — organisation</source>
        <translation>Log in — organisers</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td data-label=&quot;Compétition&quot;&gt;&lt;a href=&quot;/organisation/competitions/%1&quot;&gt;</source>
        <translation>&lt;tr&gt;&lt;td data-label=&quot;Competition&quot;&gt;&lt;a href=&quot;/organisation/competitions/%1&quot;&gt;</translation>
    </message>
    <message>
        <source>Organisation</source>
        <translation>Organisers</translation>
    </message>
    <message>
        <source>&lt;main&gt;
&lt;p&gt;&lt;a class=&quot;bouton&quot; href=&quot;/organisation/competitions/nouvelle&quot;&gt;Nouvelle compétition&lt;/a&gt;&lt;/p&gt;
</source>
        <translation>&lt;main&gt;
&lt;p&gt;&lt;a class=&quot;bouton&quot; href=&quot;/organisation/competitions/nouvelle&quot;&gt;New competition&lt;/a&gt;&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Prénom</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Moyenne </source>
        <translation>Average </translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td data-label=&quot;Joueur&quot;&gt;&lt;a href=&quot;/organisation/joueurs/%1&quot;&gt;</source>
        <translation>&lt;tr&gt;&lt;td data-label=&quot;Player&quot;&gt;&lt;a href=&quot;/organisation/joueurs/%1&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/a&gt;&lt;/td&gt;&lt;td data-label=&quot;Licence&quot;&gt;</source>
        <translation>&lt;/a&gt;&lt;/td&gt;&lt;td data-label=&quot;Licence&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Club&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Club&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Moyennes&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Averages&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;vide&quot;&gt;Aucun joueur enregistré.&lt;/p&gt;
</source>
        <translation>&lt;p class=&quot;vide&quot;&gt;No players stored.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes&quot; id=&quot;liste-joueurs&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot;&gt;Joueur&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Licence&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Club&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Moyennes&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</source>
        <translation>&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes&quot; id=&quot;liste-joueurs&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot;&gt;Player&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Licence&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Club&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Averages&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Ajouter un joueur&lt;/h2&gt;
&lt;form method=&quot;post&quot; action=&quot;/organisation/joueurs&quot; class=&quot;formulaire&quot;&gt;
</source>
        <translation>&lt;h2&gt;Add a player&lt;/h2&gt;
&lt;form method=&quot;post&quot; action=&quot;/organisation/joueurs&quot; class=&quot;formulaire&quot;&gt;
</translation>
    </message>
    <message>
        <source>&lt;button type=&quot;submit&quot;&gt;Ajouter&lt;/button&gt;
&lt;/form&gt;
&lt;h2&gt;Importer une liste&lt;/h2&gt;
&lt;p&gt;Un fichier CSV (séparateur « ; » ou « , », UTF-8 ou Windows-1252) dont la première ligne nomme les colonnes : &lt;code&gt;Nom;Prénom;Licence;Club;Moyenne Libre;Moyenne Cadre 47/2;…&lt;/code&gt; (une colonne « Moyenne » par discipline, virgule ou point décimal). Sans colonne « Prénom », le nom s&apos;écrit « NOM Prénom ». Un joueur dont la licence est connue est mis à jour. Une seule ligne fautive et rien n&apos;est importé.&lt;/p&gt;
&lt;form method=&quot;post&quot; action=&quot;/organisation/joueurs/import&quot; enctype=&quot;multipart/form-data&quot; class=&quot;formulaire&quot;&gt;
</source>
        <translation>&lt;button type=&quot;submit&quot;&gt;Add&lt;/button&gt;
&lt;/form&gt;
&lt;h2&gt;Import a list&lt;/h2&gt;
&lt;p&gt;A CSV file (separator “;” or “,”, UTF-8 or Windows-1252) whose first line names the columns (by their French names): &lt;code&gt;Nom;Prénom;Licence;Club;Moyenne Libre;Moyenne Cadre 47/2;…&lt;/code&gt; (one “Moyenne” column per discipline, decimal comma or point). Without a “Prénom” column, the name is written “SURNAME First name”. A player whose licence is known is updated. A single faulty line and nothing is imported.&lt;/p&gt;
&lt;form method=&quot;post&quot; action=&quot;/organisation/joueurs/import&quot; enctype=&quot;multipart/form-data&quot; class=&quot;formulaire&quot;&gt;
</translation>
    </message>
    <message>
        <source>&lt;label&gt;Fichier &lt;input type=&quot;file&quot; name=&quot;fichier&quot; accept=&quot;.csv,text/csv,text/plain&quot; required&gt;&lt;/label&gt;
&lt;button type=&quot;submit&quot;&gt;Importer&lt;/button&gt;
&lt;/form&gt;
&lt;/main&gt;</source>
        <translation>&lt;label&gt;File &lt;input type=&quot;file&quot; name=&quot;fichier&quot; accept=&quot;.csv,text/csv,text/plain&quot; required&gt;&lt;/label&gt;
&lt;button type=&quot;submit&quot;&gt;Import&lt;/button&gt;
&lt;/form&gt;
&lt;/main&gt;</translation>
    </message>
    <message>
        <source>Joueurs — organisation</source>
        <translation>Players — organisers</translation>
    </message>
    <message>
        <source>&lt;button type=&quot;submit&quot;&gt;Enregistrer&lt;/button&gt;
&lt;/form&gt;
&lt;p&gt;&lt;a href=&quot;/organisation/joueurs&quot;&gt;Retour aux joueurs&lt;/a&gt;&lt;/p&gt;
&lt;/main&gt;</source>
        <translation>&lt;button type=&quot;submit&quot;&gt;Save&lt;/button&gt;
&lt;/form&gt;
&lt;p&gt;&lt;a href=&quot;/organisation/joueurs&quot;&gt;Back to the players&lt;/a&gt;&lt;/p&gt;
&lt;/main&gt;</translation>
    </message>
    <message>
        <source> — organisation</source>
        <translation> — organisers</translation>
    </message>
    <message>
        <source>Réglages de la compétition</source>
        <translation>Competition settings</translation>
    </message>
    <message>
        <source>Nouvelle compétition</source>
        <translation>New competition</translation>
    </message>
    <message>
        <source>&lt;fieldset&gt;&lt;legend&gt;La compétition&lt;/legend&gt;
</source>
        <translation>&lt;fieldset&gt;&lt;legend&gt;The competition&lt;/legend&gt;
</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Discipline</source>
        <translation>Discipline</translation>
    </message>
    <message>
        <source>&lt;p&gt;Format : </source>
        <translation>&lt;p&gt;Format: </translation>
    </message>
    <message>
        <source>, poules de </source>
        <translation>, pools of </translation>
    </message>
    <message>
        <source> (fixés par le tirage)&lt;/p&gt;
</source>
        <translation> (fixed by the draw)&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Joueurs par poule</source>
        <translation>Players per pool</translation>
    </message>
    <message>
        <source>Qualifiés par poule</source>
        <translation>Qualifiers per pool</translation>
    </message>
    <message>
        <source>Match pour la 3e place</source>
        <translation>Third-place match</translation>
    </message>
    <message>
        <source>Égalité dans le tableau final</source>
        <translation>Draw in the knockout</translation>
    </message>
    <message>
        <source>Reprises supplémentaires</source>
        <translation>Further innings</translation>
    </message>
    <message>
        <source>Vainqueur désigné par l&apos;arbitre</source>
        <translation>Winner named by the referee</translation>
    </message>
    <message>
        <source>Matchs d&apos;un joueur qui abandonne</source>
        <translation>Matches of a player who withdraws</translation>
    </message>
    <message>
        <source>Comptés forfaits (2 points à l&apos;adversaire)</source>
        <translation>Counted as forfeits (2 points to the opponent)</translation>
    </message>
    <message>
        <source>Annulés (retirés du classement)</source>
        <translation>Voided (taken out of the standings)</translation>
    </message>
    <message>
        <source>&lt;label&gt;Tables (une par ligne, telles qu&apos;elles diffusent) &lt;textarea name=&quot;tables&quot; rows=&quot;3&quot;&gt;</source>
        <translation>&lt;label&gt;Tables (one a line, as they broadcast) &lt;textarea name=&quot;tables&quot; rows=&quot;3&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;fieldset&gt;&lt;legend&gt;Distance et reprises&lt;/legend&gt;
</source>
        <translation>&lt;fieldset&gt;&lt;legend&gt;Distance and innings&lt;/legend&gt;
</translation>
    </message>
    <message>
        <source>Distance (points)</source>
        <translation>Distance (points)</translation>
    </message>
    <message>
        <source>Limite de reprises (0 : aucune)</source>
        <translation>Innings limit (0: none)</translation>
    </message>
    <message>
        <source>Reprise d&apos;égalisation</source>
        <translation>Equalizing inning</translation>
    </message>
    <message>
        <source>Handicap : distance et limite de chacun selon sa moyenne de référence</source>
        <translation>Handicap: each player&apos;s distance and limit by their reference average</translation>
    </message>
    <message>
        <source>&lt;label&gt;Barème du handicap pour la discipline (une ligne par palier : &lt;code&gt;moyenne à partir de ; distance ; reprises&lt;/code&gt;, par ex. &lt;code&gt;0,000 ; 40 ; 30&lt;/code&gt;) &lt;textarea name=&quot;bareme&quot; rows=&quot;5&quot;&gt;</source>
        <translation>&lt;label&gt;Handicap table for the discipline (one line a step: &lt;code&gt;average from ; distance ; innings&lt;/code&gt;, e.g. &lt;code&gt;0,000 ; 40 ; 30&lt;/code&gt;) &lt;textarea name=&quot;bareme&quot; rows=&quot;5&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;fieldset&gt;&lt;legend&gt;Temps de coup&lt;/legend&gt;
</source>
        <translation>&lt;fieldset&gt;&lt;legend&gt;Shot clock&lt;/legend&gt;
</translation>
    </message>
    <message>
        <source>Secondes par coup (0 : sans)</source>
        <translation>Seconds per shot (0: none)</translation>
    </message>
    <message>
        <source>Alerte à (secondes restantes)</source>
        <translation>Warning at (seconds left)</translation>
    </message>
    <message>
        <source>Prolongations par joueur</source>
        <translation>Extensions per player</translation>
    </message>
    <message>
        <source>Prolongation automatique quand le temps est écoulé</source>
        <translation>Automatic extension when the time is up</translation>
    </message>
    <message>
        <source>&lt;fieldset class=&quot;joueurs-choisis&quot;&gt;&lt;legend&gt;Joueurs&lt;/legend&gt;
</source>
        <translation>&lt;fieldset class=&quot;joueurs-choisis&quot;&gt;&lt;legend&gt;Players&lt;/legend&gt;
</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;vide&quot;&gt;Aucun joueur : &lt;a href=&quot;/organisation/joueurs&quot;&gt;ajoutez-en ou importez une liste&lt;/a&gt;.&lt;/p&gt;
</source>
        <translation>&lt;p class=&quot;vide&quot;&gt;No players: &lt;a href=&quot;/organisation/joueurs&quot;&gt;add some or import a list&lt;/a&gt;.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;fieldset&gt;&lt;legend&gt;Export pour la fédération (facultatif)&lt;/legend&gt;
</source>
        <translation>&lt;fieldset&gt;&lt;legend&gt;Export for the federation (optional)&lt;/legend&gt;
</translation>
    </message>
    <message>
        <source>Mode de jeu (vide : la discipline)</source>
        <translation>Game mode (empty: the discipline)</translation>
    </message>
    <message>
        <source>Enregistrer les réglages</source>
        <translation>Save the settings</translation>
    </message>
    <message>
        <source>Créer la compétition</source>
        <translation>Create the competition</translation>
    </message>
    <message>
        <source>Compétition — organisation</source>
        <translation>Competition — organisers</translation>
    </message>
    <message>
        <source>Réglages&lt;/a&gt; · &lt;a href=&quot;/competitions/%1&quot;&gt;Page publique&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/tv&quot;&gt;Écran de salle&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/impression&quot;&gt;Impression&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/export.csv&quot;&gt;Export CSV&lt;/a&gt;&lt;/p&gt;
</source>
        <translation>Settings&lt;/a&gt; · &lt;a href=&quot;/competitions/%1&quot;&gt;Public page&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/tv&quot;&gt;Hall screen&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/impression&quot;&gt;Print&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/export.csv&quot;&gt;CSV export&lt;/a&gt;&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Tirer le tableau</source>
        <translation>Draw the knockout</translation>
    </message>
    <message>
        <source>Tirer les poules</source>
        <translation>Draw the pools</translation>
    </message>
    <message>
        <source>Refaire le tirage</source>
        <translation>Draw again</translation>
    </message>
    <message>
        <source>Lancer le tableau final</source>
        <translation>Start the knockout</translation>
    </message>
    <message>
        <source> &lt;strong&gt;(abandon)&lt;/strong&gt;</source>
        <translation> &lt;strong&gt;(withdrawn)&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>Abandon</source>
        <translation>Withdraw</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Joueurs (%1)&lt;/h2&gt;
&lt;ul class=&quot;inscrits&quot;&gt;
</source>
        <translation>&lt;h2&gt;Players (%1)&lt;/h2&gt;
&lt;ul class=&quot;inscrits&quot;&gt;
</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Matchs&lt;/h2&gt;
</source>
        <translation>&lt;h2&gt;Matches&lt;/h2&gt;
</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Reprises</source>
        <translation>Innings</translation>
    </message>
    <message>
        <source>Meilleure série</source>
        <translation>High run</translation>
    </message>
    <message>
        <source>&lt;fieldset class=&quot;departage&quot;&gt;&lt;legend&gt;En cas d&apos;égalité : reprises supplémentaires&lt;/legend&gt;
</source>
        <translation>&lt;fieldset class=&quot;departage&quot;&gt;&lt;legend&gt;On a draw: further innings&lt;/legend&gt;
</translation>
    </message>
    <message>
        <source>Reprises jouées</source>
        <translation>Innings played</translation>
    </message>
    <message>
        <source>Points joueur 1</source>
        <translation>Points player 1</translation>
    </message>
    <message>
        <source>Points joueur 2</source>
        <translation>Points player 2</translation>
    </message>
    <message>
        <source>En cas d&apos;égalité, vainqueur désigné par l&apos;arbitre</source>
        <translation>On a draw, winner named by the referee</translation>
    </message>
    <message>
        <source>&lt;section class=&quot;saisie&quot; id=&quot;saisie-%1&quot;&gt;&lt;h3&gt;Match %1 · </source>
        <translation>&lt;section class=&quot;saisie&quot; id=&quot;saisie-%1&quot;&gt;&lt;h3&gt;Match %1 · </translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Date du match</source>
        <translation>Date of the match</translation>
    </message>
    <message>
        <source>Corriger le résultat</source>
        <translation>Correct the result</translation>
    </message>
    <message>
        <source>Enregistrer le résultat</source>
        <translation>Save the result</translation>
    </message>
    <message>
        <source>Valider le résultat</source>
        <translation>Confirm the result</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Saisie des résultats (feuilles papier)&lt;/h2&gt;
</source>
        <translation>&lt;h2&gt;Entering results (paper sheets)&lt;/h2&gt;
</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td data-label=&quot;Quand&quot;&gt;</source>
        <translation>&lt;tr&gt;&lt;td data-label=&quot;When&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Qui&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Who&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Adresse&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Address&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Action&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Action&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Détail&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Detail&quot;&gt;</translation>
    </message>
    <message>
        <source>Journal des actions</source>
        <translation>Log of actions</translation>
    </message>
    <message>
        <source>&lt;main&gt;
&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes&quot; id=&quot;journal&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot;&gt;Quand&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Qui&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Adresse&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Action&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Détail&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</source>
        <translation>&lt;main&gt;
&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes&quot; id=&quot;journal&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot;&gt;When&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Who&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Address&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Action&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Detail&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</translation>
    </message>
    <message>
        <source>Journal — organisation</source>
        <translation>Log — organisers</translation>
    </message>
</context>
<context>
    <name>CompetitionStore</name>
    <message>
        <source>la compétition a été modifiée entre-temps (par un autre organisateur ?) : rechargez la page et recommencez</source>
        <translation>the competition was changed meanwhile (by another organiser?): reload the page and try again</translation>
    </message>
    <message>
        <source>validation refusée par la base</source>
        <translation>commit refused by the database</translation>
    </message>
    <message>
        <source>transaction refusée</source>
        <translation>transaction refused</translation>
    </message>
    <message>
        <source>enregistrement des moyennes refusé</source>
        <translation>storing the averages refused</translation>
    </message>
    <message>
        <source>impossible de créer la table des versions</source>
        <translation>cannot create the version table</translation>
    </message>
    <message>
        <source>mise à jour de la base refusée</source>
        <translation>updating the database refused</translation>
    </message>
    <message>
        <source>version de la base illisible</source>
        <translation>database version unreadable</translation>
    </message>
    <message>
        <source>la base est d&apos;une version plus récente (%1) que ce programme (%2) : mettez zelvano-club à jour</source>
        <translation>the database has a newer version (%1) than this program (%2): update zelvano-club</translation>
    </message>
    <message>
        <source>mise à jour de la base (version %1) refusée</source>
        <translation>updating the database (version %1) refused</translation>
    </message>
    <message>
        <source>enregistrement du mot de passe refusé</source>
        <translation>storing the password refused</translation>
    </message>
    <message>
        <source>enregistrement de l&apos;organisateur refusé</source>
        <translation>storing the organiser refused</translation>
    </message>
    <message>
        <source>fin des sessions refusée</source>
        <translation>ending the sessions refused</translation>
    </message>
    <message>
        <source>lecture des organisateurs refusée</source>
        <translation>reading the organisers refused</translation>
    </message>
    <message>
        <source>ouverture de la session refusée</source>
        <translation>opening the session refused</translation>
    </message>
    <message>
        <source>lecture de la session refusée</source>
        <translation>reading the session refused</translation>
    </message>
    <message>
        <source>fin de la session refusée</source>
        <translation>ending the session refused</translation>
    </message>
    <message>
        <source>écriture du journal refusée</source>
        <translation>writing the log refused</translation>
    </message>
    <message>
        <source>lecture du journal refusée</source>
        <translation>reading the log refused</translation>
    </message>
    <message>
        <source>lecture des joueurs refusée</source>
        <translation>reading the players refused</translation>
    </message>
    <message>
        <source>lecture des moyennes refusée</source>
        <translation>reading the averages refused</translation>
    </message>
    <message>
        <source>lecture du joueur refusée</source>
        <translation>reading the player refused</translation>
    </message>
    <message>
        <source>enregistrement du joueur refusé</source>
        <translation>storing the player refused</translation>
    </message>
    <message>
        <source>enregistrement du joueur refusé : pas d&apos;identifiant rendu</source>
        <translation>storing the player refused: no id returned</translation>
    </message>
    <message>
        <source>joueur introuvable</source>
        <translation>player not found</translation>
    </message>
    <message>
        <source>lecture des compétitions refusée</source>
        <translation>reading the competitions refused</translation>
    </message>
    <message>
        <source>création de la compétition refusée</source>
        <translation>creating the competition refused</translation>
    </message>
    <message>
        <source>compétition introuvable après sa création</source>
        <translation>competition not found after its creation</translation>
    </message>
    <message>
        <source>lecture de la compétition refusée</source>
        <translation>reading the competition refused</translation>
    </message>
    <message>
        <source>enregistrement de la compétition refusé</source>
        <translation>storing the competition refused</translation>
    </message>
    <message>
        <source>résultat d&apos;un match inconnu (%1)</source>
        <translation>result of an unknown match (%1)</translation>
    </message>
    <message>
        <source>compétition introuvable</source>
        <translation>competition not found</translation>
    </message>
    <message>
        <source>lecture du match refusée</source>
        <translation>reading the match refused</translation>
    </message>
    <message>
        <source>match de compétition inconnu (%1)</source>
        <translation>unknown competition match (%1)</translation>
    </message>
    <message>
        <source>lecture de la feuille refusée</source>
        <translation>reading the sheet refused</translation>
    </message>
    <message>
        <source>feuille introuvable après son enregistrement</source>
        <translation>sheet not found after it was stored</translation>
    </message>
</context>
<context>
    <name>DbFrameSink</name>
    <message>
        <source>rien (trame incomplète, %1 lignes reçues, non enregistrée)</source>
        <translation>nothing (incomplete frame, %1 lines received, not stored)</translation>
    </message>
</context>
<context>
    <name>Draw</name>
    <message>
        <source>Des résultats sont déjà enregistrés : le tirage ne peut plus changer.</source>
        <translation>Results are already stored: the draw can no longer change.</translation>
    </message>
    <message>
        <source>Il faut au moins deux joueurs pour une compétition.</source>
        <translation>A competition needs at least two players.</translation>
    </message>
    <message>
        <source>Deux joueurs ont le même identifiant (%1).</source>
        <translation>Two players have the same id (%1).</translation>
    </message>
</context>
<context>
    <name>FrameSpool</name>
    <message>
        <source>le dossier d&apos;attente %1 est un fichier</source>
        <translation>the waiting folder %1 is a file</translation>
    </message>
    <message>
        <source>impossible de créer le dossier d&apos;attente %1 : %2</source>
        <translation>cannot create the waiting folder %1: %2</translation>
    </message>
    <message>
        <source>impossible d&apos;écrire dans le dossier d&apos;attente %1 : %2</source>
        <translation>cannot write in the waiting folder %1: %2</translation>
    </message>
    <message>
        <source>écriture impossible dans le fichier d&apos;attente %1 : %2</source>
        <translation>cannot write to the waiting file %1: %2</translation>
    </message>
    <message>
        <source>impossible de créer le fichier d&apos;attente %1 : %2</source>
        <translation>cannot create the waiting file %1: %2</translation>
    </message>
    <message>
        <source>aucun nom libre dans le dossier d&apos;attente %1</source>
        <translation>no free name in the waiting folder %1</translation>
    </message>
    <message>
        <source>fichier d&apos;attente %1 illisible, laissé en place : %2</source>
        <translation>waiting file %1 unreadable, left in place: %2</translation>
    </message>
    <message>
        <source>fichier d&apos;attente %1 d&apos;un format inconnu, laissé en place</source>
        <translation>waiting file %1 of an unknown format, left in place</translation>
    </message>
    <message>
        <source>feuilles du fichier d&apos;attente %1 non enregistrées, laissé en place : %2</source>
        <translation>sheets of the waiting file %1 not stored, left in place: %2</translation>
    </message>
</context>
<context>
    <name>Handicap</name>
    <message>
        <source>Ligne %1 du tableau de handicap : la discipline manque.</source>
        <translation>Line %1 of the handicap table: the discipline is missing.</translation>
    </message>
    <message>
        <source>Ligne %1 du tableau de handicap : la moyenne doit être comprise entre 0 et 999,999.</source>
        <translation>Line %1 of the handicap table: the average must be between 0 and 999.999.</translation>
    </message>
    <message>
        <source>Ligne %1 du tableau de handicap : la distance doit être comprise entre 1 et %2 points.</source>
        <translation>Line %1 of the handicap table: the distance must be between 1 and %2 points.</translation>
    </message>
    <message>
        <source>Ligne %1 du tableau de handicap : la limite doit être comprise entre 0 (aucune) et %2 reprises.</source>
        <translation>Line %1 of the handicap table: the limit must be between 0 (none) and %2 innings.</translation>
    </message>
    <message>
        <source>Lignes %1 et %2 du tableau de handicap : même discipline et même moyenne de départ (%3).</source>
        <translation>Lines %1 and %2 of the handicap table: same discipline and same starting average (%3).</translation>
    </message>
</context>
<context>
    <name>HttpFront</name>
    <message>
        <source>Requête trop lente : elle doit arriver en entier en </source>
        <translation>Request too slow: it must arrive whole within </translation>
    </message>
    <message>
        <source>Adresse trop longue</source>
        <translation>Address too long</translation>
    </message>
    <message>
        <source>En-têtes de la requête trop longs</source>
        <translation>Request headers too long</translation>
    </message>
    <message>
        <source>Requête illisible</source>
        <translation>Unreadable request</translation>
    </message>
    <message>
        <source>Version de HTTP non prise en charge</source>
        <translation>HTTP version not supported</translation>
    </message>
    <message>
        <source>En-tête illisible</source>
        <translation>Unreadable header</translation>
    </message>
    <message>
        <source>Longueur de contenu illisible</source>
        <translation>Unreadable content length</translation>
    </message>
    <message>
        <source>Adresse refusée</source>
        <translation>Address refused</translation>
    </message>
    <message>
        <source>Longueur du contenu requise (Content-Length)</source>
        <translation>Content length required (Content-Length)</translation>
    </message>
    <message>
        <source>Envoi trop gros : %1 Kio au plus</source>
        <translation>Upload too large: %1 KiB at most</translation>
    </message>
    <message>
        <source>Serveur occupé : réessayez dans un instant</source>
        <translation>Server busy: try again in a moment</translation>
    </message>
</context>
<context>
    <name>Knockout</name>
    <message>
        <source>Il reste 1 match de poule à jouer.</source>
        <translation>1 pool match is still to be played.</translation>
    </message>
    <message>
        <source>Il reste %1 matchs de poule à jouer.</source>
        <translation>%1 pool matches are still to be played.</translation>
    </message>
    <message>
        <source>Cette compétition n&apos;a pas de phase finale après des poules.</source>
        <translation>This competition has no knockout after pools.</translation>
    </message>
    <message>
        <source>La phase finale est déjà tirée.</source>
        <translation>The knockout is already drawn.</translation>
    </message>
    <message>
        <source>Il faut au moins deux qualifiés pour une phase finale.</source>
        <translation>A knockout needs at least two qualifiers.</translation>
    </message>
    <message>
        <source>Un match de la phase finale a déjà un résultat : le tirage ne peut plus être annulé.</source>
        <translation>A knockout match already has a result: the draw can no longer be undone.</translation>
    </message>
</context>
<context>
    <name>LiveHub</name>
    <message>
        <source>Chemin inconnu</source>
        <translation>Unknown path</translation>
    </message>
    <message>
        <source>Trop de connexions sans présentation depuis cette adresse</source>
        <translation>Too many connections without a hello from this address</translation>
    </message>
    <message>
        <source>Pas de présentation reçue</source>
        <translation>No hello received</translation>
    </message>
    <message>
        <source>Message binaire refusé</source>
        <translation>Binary message refused</translation>
    </message>
    <message>
        <source>table refusée depuis %1 : %2</source>
        <translation>table refused from %1: %2</translation>
    </message>
    <message>
        <source>Message trop long</source>
        <translation>Message too long</translation>
    </message>
    <message>
        <source>Message illisible (objet JSON attendu)</source>
        <translation>Unreadable message (JSON object expected)</translation>
    </message>
    <message>
        <source>Présentation attendue</source>
        <translation>Hello expected</translation>
    </message>
    <message>
        <source>Instantané trop long (%1 octets, %2 au plus)</source>
        <translation>Snapshot too long (%1 bytes, %2 at most)</translation>
    </message>
    <message>
        <source>Trop d&apos;essais de clé depuis cette adresse : réessayez dans %1 s</source>
        <translation>Too many key attempts from this address: try again in %1 s</translation>
    </message>
    <message>
        <source>Clé du club incorrecte</source>
        <translation>Club key incorrect</translation>
    </message>
    <message>
        <source>Nom de table vide</source>
        <translation>Table name empty</translation>
    </message>
    <message>
        <source>Nom de table trop long</source>
        <translation>Table name too long</translation>
    </message>
    <message>
        <source>Table déjà en direct</source>
        <translation>Table already live</translation>
    </message>
    <message>
        <source>Trop de tables en direct (%1 au plus)</source>
        <translation>Too many live tables (%1 at most)</translation>
    </message>
    <message>
        <source>table « %1 » en direct depuis %2</source>
        <translation>table “%1” live from %2</translation>
    </message>
    <message>
        <source>table « %1 » hors ligne</source>
        <translation>table “%1” offline</translation>
    </message>
    <message>
        <source>Trop de spectateurs depuis cette adresse</source>
        <translation>Too many viewers from this address</translation>
    </message>
    <message>
        <source>Trop de spectateurs connectés</source>
        <translation>Too many viewers connected</translation>
    </message>
    <message>
        <source>table « %1 » hors ligne (instance muette)</source>
        <translation>table “%1” offline (instance silent)</translation>
    </message>
    <message>
        <source>table « %1 » muette depuis %2 s</source>
        <translation>table “%1” silent for %2 s</translation>
    </message>
    <message>
        <source>écoute des notifications PostgreSQL refusée</source>
        <translation>listening to PostgreSQL notifications refused</translation>
    </message>
    <message>
        <source>instantané trop long pour être partagé (%1 octets)</source>
        <translation>snapshot too long to be shared (%1 bytes)</translation>
    </message>
    <message>
        <source>partage de l&apos;instantané refusé par PostgreSQL</source>
        <translation>sharing of the snapshot refused by PostgreSQL</translation>
    </message>
</context>
<context>
    <name>Organiser</name>
    <message>
        <source>Le nom est obligatoire.</source>
        <translation>The name is required.</translation>
    </message>
    <message>
        <source>Un champ est trop long (nom, prénom et club : 100 caractères, licence : 30).</source>
        <translation>A field is too long (name, first name and club: 100 characters, licence: 30).</translation>
    </message>
    <message>
        <source>Moyenne en %1 « %2 » illisible : attendu par ex. 2,345.</source>
        <translation>Average in %1 “%2” unreadable: expected e.g. 2.345.</translation>
    </message>
    <message>
        <source>Discipline inconnue.</source>
        <translation>Unknown discipline.</translation>
    </message>
    <message>
        <source>Format inconnu.</source>
        <translation>Unknown format.</translation>
    </message>
    <message>
        <source>Joueurs par poule : de 3 à 8.</source>
        <translation>Players per pool: 3 to 8.</translation>
    </message>
    <message>
        <source>Qualifiés par poule : 1 ou 2.</source>
        <translation>Qualifiers per pool: 1 or 2.</translation>
    </message>
    <message>
        <source>Départage inconnu.</source>
        <translation>Unknown decider.</translation>
    </message>
    <message>
        <source>Choix des forfaits inconnu.</source>
        <translation>Unknown choice for forfeits.</translation>
    </message>
    <message>
        <source>Nom de table trop long (60 caractères au plus) : « %1… ».</source>
        <translation>Table name too long (60 characters at most): “%1…”.</translation>
    </message>
    <message>
        <source>La table « %1 » est nommée deux fois.</source>
        <translation>Table “%1” is named twice.</translation>
    </message>
    <message>
        <source>64 tables au plus.</source>
        <translation>64 tables at most.</translation>
    </message>
    <message>
        <source>Distance : un nombre de 0 à %1.</source>
        <translation>Distance: a number from 0 to %1.</translation>
    </message>
    <message>
        <source>Limite de reprises : un nombre de 0 à %1.</source>
        <translation>Innings limit: a number from 0 to %1.</translation>
    </message>
    <message>
        <source>Secondes par coup : de 0 à 3600.</source>
        <translation>Seconds per shot: 0 to 3600.</translation>
    </message>
    <message>
        <source>Alerte du temps de coup : de 0 à 3600 secondes.</source>
        <translation>Shot clock warning: 0 to 3600 seconds.</translation>
    </message>
    <message>
        <source>Prolongations : de 0 à 99.</source>
        <translation>Extensions: 0 to 99.</translation>
    </message>
    <message>
        <source>Barème, ligne %1 : « %2 » : attendu « moyenne ; distance ; reprises », par ex. « 1,500 ; 60 ; 30 ».</source>
        <translation>Handicap table, line %1: “%2”: expected “average ; distance ; innings”, e.g. “1.500 ; 60 ; 30”.</translation>
    </message>
    <message>
        <source>Méthode non prise en charge</source>
        <translation>Method not supported</translation>
    </message>
    <message>
        <source>Session d&apos;organisateur requise : connectez-vous d&apos;abord (/organisation/connexion).</source>
        <translation>Organiser session required: log in first (/organisation/connexion).</translation>
    </message>
    <message>
        <source>Ces pages sont en lecture seule</source>
        <translation>These pages are read-only</translation>
    </message>
    <message>
        <source>Compétition introuvable</source>
        <translation>Competition not found</translation>
    </message>
    <message>
        <source>Durée de rotation incorrecte : de 3 à 600 secondes</source>
        <translation>Rotation time incorrect: 3 to 600 seconds</translation>
    </message>
    <message>
        <source>Page introuvable</source>
        <translation>Page not found</translation>
    </message>
    <message>
        <source>Trop de tentatives de connexion manquées depuis cette adresse : réessayez dans %1 s.</source>
        <translation>Too many failed log-ins from this address: try again in %1 s.</translation>
    </message>
    <message>
        <source>Formulaire illisible.</source>
        <translation>Unreadable form.</translation>
    </message>
    <message>
        <source>Formulaire expiré ou venu d&apos;ailleurs : rechargez la page de connexion.</source>
        <translation>Form expired or from elsewhere: reload the log-in page.</translation>
    </message>
    <message>
        <source>Nom ou mot de passe incorrect.</source>
        <translation>Name or password incorrect.</translation>
    </message>
    <message>
        <source>Joueur enregistré.</source>
        <translation>Player saved.</translation>
    </message>
    <message>
        <source>Compétition enregistrée.</source>
        <translation>Competition saved.</translation>
    </message>
    <message>
        <source>Tirage fait.</source>
        <translation>Draw made.</translation>
    </message>
    <message>
        <source>Tableau final tiré.</source>
        <translation>Knockout drawn.</translation>
    </message>
    <message>
        <source>Abandon enregistré.</source>
        <translation>Withdrawal saved.</translation>
    </message>
    <message>
        <source>Résultat enregistré.</source>
        <translation>Result saved.</translation>
    </message>
    <message>
        <source>Résultat validé.</source>
        <translation>Result confirmed.</translation>
    </message>
    <message>
        <source>%1 joueur(s) importé(s) ou mis à jour.</source>
        <translation>%1 player(s) imported or updated.</translation>
    </message>
    <message>
        <source>Envoi illisible.</source>
        <translation>Unreadable upload.</translation>
    </message>
    <message>
        <source>Formulaire illisible : type de contenu non pris en charge.</source>
        <translation>Unreadable form: content type not supported.</translation>
    </message>
    <message>
        <source>Jeton de formulaire absent ou incorrect : rechargez la page et recommencez.</source>
        <translation>Form token missing or incorrect: reload the page and try again.</translation>
    </message>
    <message>
        <source>Aucun fichier envoyé.</source>
        <translation>No file sent.</translation>
    </message>
    <message>
        <source>Joueur introuvable</source>
        <translation>Player not found</translation>
    </message>
    <message>
        <source>Joueur inconnu dans la liste.</source>
        <translation>Unknown player in the list.</translation>
    </message>
    <message>
        <source>Joueur inconnu dans cette compétition.</source>
        <translation>Unknown player in this competition.</translation>
    </message>
    <message>
        <source>Match inconnu dans cette compétition.</source>
        <translation>Unknown match in this competition.</translation>
    </message>
    <message>
        <source>Ce match n&apos;a pas de résultat à valider.</source>
        <translation>This match has no result to confirm.</translation>
    </message>
    <message>
        <source>Les joueurs de ce match ne sont pas encore connus.</source>
        <translation>The players of this match are not known yet.</translation>
    </message>
    <message>
        <source>Match %1 : points, reprises et séries sont des nombres entiers positifs.</source>
        <translation>Match %1: points, innings and runs are whole positive numbers.</translation>
    </message>
    <message>
        <source>Vainqueur désigné incorrect.</source>
        <translation>Named winner incorrect.</translation>
    </message>
    <message>
        <source>Table inconnue dans cette compétition.</source>
        <translation>Unknown table in this competition.</translation>
    </message>
    <message>
        <source>Match %1 : </source>
        <translation>Match %1: </translation>
    </message>
    <message>
        <source>Date du match incorrecte : attendu AAAA-MM-JJ.</source>
        <translation>Date of the match incorrect: expected YYYY-MM-DD.</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Tables en direct</source>
        <translation>Live tables</translation>
    </message>
    <message>
        <source>Matchs</source>
        <translation>Matches</translation>
    </message>
    <message>
        <source>Joueurs</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Compétitions</source>
        <translation>Competitions</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>&lt;header&gt;&lt;h1&gt;Tables en direct&lt;/h1&gt;%1&lt;/header&gt;
&lt;main&gt;
&lt;p class=&quot;etat-direct&quot; data-etat&gt;Connexion au direct…&lt;/p&gt;
&lt;div id=&quot;tables&quot; class=&quot;tables&quot; data-live=&quot;all&quot;&gt;
&lt;p class=&quot;vide&quot;&gt;Aucune table ne diffuse pour le moment.&lt;/p&gt;
&lt;/div&gt;
&lt;/main&gt;</source>
        <translation>&lt;header&gt;&lt;h1&gt;Live tables&lt;/h1&gt;%1&lt;/header&gt;
&lt;main&gt;
&lt;p class=&quot;etat-direct&quot; data-etat&gt;Connecting to live…&lt;/p&gt;
&lt;div id=&quot;tables&quot; class=&quot;tables&quot; data-live=&quot;all&quot;&gt;
&lt;p class=&quot;vide&quot;&gt;No table is broadcasting yet.&lt;/p&gt;
&lt;/div&gt;
&lt;/main&gt;</translation>
    </message>
    <message>
        <source>Tables en direct — club</source>
        <translation>Live tables — club</translation>
    </message>
    <message>
        <source>&lt;main id=&quot;tables&quot; class=&quot;tables&quot; data-live=&quot;one&quot; data-table=&quot;%1&quot;&gt;
&lt;p class=&quot;vide&quot;&gt;%2 : en attente de la table…&lt;/p&gt;
&lt;/main&gt;
&lt;p class=&quot;etat-direct&quot; data-etat&gt;Connexion au direct…&lt;/p&gt;</source>
        <translation>&lt;main id=&quot;tables&quot; class=&quot;tables&quot; data-live=&quot;one&quot; data-table=&quot;%1&quot;&gt;
&lt;p class=&quot;vide&quot;&gt;%2: waiting for the table…&lt;/p&gt;
&lt;/main&gt;
&lt;p class=&quot;etat-direct&quot; data-etat&gt;Connecting to live…&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td data-label=&quot;Date&quot;&gt;&lt;a href=&quot;/matches/%1&quot;&gt;%2&lt;/a&gt;&lt;/td&gt;&lt;td data-label=&quot;Table&quot;&gt;%3&lt;/td&gt;&lt;td data-label=&quot;Joueur 1&quot;&gt;&lt;a href=&quot;%4&quot;&gt;%5&lt;/a&gt;&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Points&quot;&gt;%6&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Points&quot;&gt;%7&lt;/td&gt;&lt;td data-label=&quot;Joueur 2&quot;&gt;&lt;a href=&quot;%8&quot;&gt;%9&lt;/a&gt;&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Reprises&quot;&gt;%10&lt;/td&gt;&lt;/tr&gt;
</source>
        <translation>&lt;tr&gt;&lt;td data-label=&quot;Date&quot;&gt;&lt;a href=&quot;/matches/%1&quot;&gt;%2&lt;/a&gt;&lt;/td&gt;&lt;td data-label=&quot;Table&quot;&gt;%3&lt;/td&gt;&lt;td data-label=&quot;Player 1&quot;&gt;&lt;a href=&quot;%4&quot;&gt;%5&lt;/a&gt;&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Points&quot;&gt;%6&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Points&quot;&gt;%7&lt;/td&gt;&lt;td data-label=&quot;Player 2&quot;&gt;&lt;a href=&quot;%8&quot;&gt;%9&lt;/a&gt;&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Innings&quot;&gt;%10&lt;/td&gt;&lt;/tr&gt;
</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;vide&quot;&gt;Aucune feuille ne correspond.&lt;/p&gt;</source>
        <translation>&lt;p class=&quot;vide&quot;&gt;No sheet matches.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 feuille(s)%2.&lt;/p&gt;
&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes matchs&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot;&gt;Date&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Table&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Joueur 1&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Points&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Points&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Joueur 2&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Reprises&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
%3&lt;/tbody&gt;&lt;/table&gt;&lt;/div&gt;</source>
        <translation>&lt;p&gt;%1 sheet(s)%2.&lt;/p&gt;
&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes matchs&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot;&gt;Date&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Table&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Player 1&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Points&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Points&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Player 2&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Innings&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
%3&lt;/tbody&gt;&lt;/table&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source> (les plus récentes)</source>
        <translation> (the latest)</translation>
    </message>
    <message>
        <source>&lt;header&gt;&lt;h1&gt;Matchs enregistrés&lt;/h1&gt;%1&lt;/header&gt;
&lt;main&gt;
&lt;form method=&quot;get&quot; action=&quot;/matches&quot; class=&quot;recherche&quot;&gt;
&lt;label&gt;Joueur &lt;input type=&quot;search&quot; name=&quot;joueur&quot; value=&quot;%2&quot;&gt;&lt;/label&gt;
&lt;label&gt;Date &lt;input type=&quot;date&quot; name=&quot;date&quot; value=&quot;%3&quot;&gt;&lt;/label&gt;
&lt;button type=&quot;submit&quot;&gt;Rechercher&lt;/button&gt;
&lt;/form&gt;
%4
&lt;/main&gt;</source>
        <translation>&lt;header&gt;&lt;h1&gt;Stored matches&lt;/h1&gt;%1&lt;/header&gt;
&lt;main&gt;
&lt;form method=&quot;get&quot; action=&quot;/matches&quot; class=&quot;recherche&quot;&gt;
&lt;label&gt;Player &lt;input type=&quot;search&quot; name=&quot;joueur&quot; value=&quot;%2&quot;&gt;&lt;/label&gt;
&lt;label&gt;Date &lt;input type=&quot;date&quot; name=&quot;date&quot; value=&quot;%3&quot;&gt;&lt;/label&gt;
&lt;button type=&quot;submit&quot;&gt;Search&lt;/button&gt;
&lt;/form&gt;
%4
&lt;/main&gt;</translation>
    </message>
    <message>
        <source>Matchs enregistrés — club</source>
        <translation>Stored matches — club</translation>
    </message>
    <message>
        <source>&lt;header&gt;&lt;h1&gt;%1&lt;/h1&gt;%2&lt;/header&gt;
&lt;main&gt;
&lt;p&gt;Joué le %3%4 ; reçu le %5.&lt;/p&gt;
&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste feuille&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot; rowspan=&quot;2&quot;&gt;Reprise&lt;/th&gt;&lt;th scope=&quot;colgroup&quot; colspan=&quot;2&quot;&gt;&lt;a href=&quot;%6&quot;&gt;%7&lt;/a&gt;&lt;/th&gt;&lt;th scope=&quot;colgroup&quot; colspan=&quot;2&quot;&gt;&lt;a href=&quot;%8&quot;&gt;%9&lt;/a&gt;&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Série&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Cumul&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Série&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Cumul&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
%10&lt;/tbody&gt;
&lt;tfoot&gt;&lt;tr&gt;&lt;th scope=&quot;row&quot;&gt;Total&lt;/th&gt;&lt;td class=&quot;n&quot; colspan=&quot;2&quot;&gt;%11&lt;/td&gt;&lt;td class=&quot;n&quot; colspan=&quot;2&quot;&gt;%12&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;th scope=&quot;row&quot;&gt;Moyenne&lt;/th&gt;&lt;td class=&quot;n&quot; colspan=&quot;2&quot;&gt;%13&lt;/td&gt;&lt;td class=&quot;n&quot; colspan=&quot;2&quot;&gt;%14&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;th scope=&quot;row&quot;&gt;Meilleure série&lt;/th&gt;&lt;td class=&quot;n&quot; colspan=&quot;2&quot;&gt;%15&lt;/td&gt;&lt;td class=&quot;n&quot; colspan=&quot;2&quot;&gt;%16&lt;/td&gt;&lt;/tr&gt;&lt;/tfoot&gt;
&lt;/table&gt;&lt;/div&gt;
&lt;/main&gt;</source>
        <translation>&lt;header&gt;&lt;h1&gt;%1&lt;/h1&gt;%2&lt;/header&gt;
&lt;main&gt;
&lt;p&gt;Played on %3%4; received on %5.&lt;/p&gt;
&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste feuille&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot; rowspan=&quot;2&quot;&gt;Inning&lt;/th&gt;&lt;th scope=&quot;colgroup&quot; colspan=&quot;2&quot;&gt;&lt;a href=&quot;%6&quot;&gt;%7&lt;/a&gt;&lt;/th&gt;&lt;th scope=&quot;colgroup&quot; colspan=&quot;2&quot;&gt;&lt;a href=&quot;%8&quot;&gt;%9&lt;/a&gt;&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Run&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Total&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Run&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Total&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
%10&lt;/tbody&gt;
&lt;tfoot&gt;&lt;tr&gt;&lt;th scope=&quot;row&quot;&gt;Total&lt;/th&gt;&lt;td class=&quot;n&quot; colspan=&quot;2&quot;&gt;%11&lt;/td&gt;&lt;td class=&quot;n&quot; colspan=&quot;2&quot;&gt;%12&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;th scope=&quot;row&quot;&gt;Average&lt;/th&gt;&lt;td class=&quot;n&quot; colspan=&quot;2&quot;&gt;%13&lt;/td&gt;&lt;td class=&quot;n&quot; colspan=&quot;2&quot;&gt;%14&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;th scope=&quot;row&quot;&gt;High run&lt;/th&gt;&lt;td class=&quot;n&quot; colspan=&quot;2&quot;&gt;%15&lt;/td&gt;&lt;td class=&quot;n&quot; colspan=&quot;2&quot;&gt;%16&lt;/td&gt;&lt;/tr&gt;&lt;/tfoot&gt;
&lt;/table&gt;&lt;/div&gt;
&lt;/main&gt;</translation>
    </message>
    <message>
        <source> sur %1</source>
        <translation> on %1</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; &lt;span class=&quot;discret&quot;&gt;(%3 match%4)&lt;/span&gt;&lt;/li&gt;
</source>
        <translation>&lt;li&gt;&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; &lt;span class=&quot;discret&quot;&gt;(%3 match%4)&lt;/span&gt;&lt;/li&gt;
</translation>
    </message>
    <message>
        <source>s</source>
        <comment>pluriel de « match »</comment>
        <translation>es</translation>
    </message>
    <message>
        <source>&lt;header&gt;&lt;h1&gt;Joueurs&lt;/h1&gt;%1&lt;/header&gt;
&lt;main&gt;
%2
&lt;/main&gt;</source>
        <translation>&lt;header&gt;&lt;h1&gt;Players&lt;/h1&gt;%1&lt;/header&gt;
&lt;main&gt;
%2
&lt;/main&gt;</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;vide&quot;&gt;Aucun match enregistré.&lt;/p&gt;</source>
        <translation>&lt;p class=&quot;vide&quot;&gt;No matches stored.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Joueurs — club</source>
        <translation>Players — club</translation>
    </message>
    <message>
        <source>&lt;svg class=&quot;graphe&quot; viewBox=&quot;0 0 %1 %2&quot; role=&quot;img&quot; aria-labelledby=&quot;graphe-titre&quot; xmlns=&quot;http://www.w3.org/2000/svg&quot;&gt;
&lt;title id=&quot;graphe-titre&quot;&gt;Moyenne par match de %3&lt;/title&gt;
</source>
        <translation>&lt;svg class=&quot;graphe&quot; viewBox=&quot;0 0 %1 %2&quot; role=&quot;img&quot; aria-labelledby=&quot;graphe-titre&quot; xmlns=&quot;http://www.w3.org/2000/svg&quot;&gt;
&lt;title id=&quot;graphe-titre&quot;&gt;Average per match of %3&lt;/title&gt;
</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td data-label=&quot;Date&quot;&gt;&lt;a href=&quot;/matches/%1&quot;&gt;%2&lt;/a&gt;&lt;/td&gt;&lt;td data-label=&quot;Adversaire&quot;&gt;&lt;a href=&quot;%3&quot;&gt;%4&lt;/a&gt;&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Score&quot;&gt;%5&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Reprises&quot;&gt;%6&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Moyenne&quot;&gt;%7&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Meilleure série&quot;&gt;%8&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Points de match&quot;&gt;%9&lt;/td&gt;&lt;/tr&gt;
</source>
        <translation>&lt;tr&gt;&lt;td data-label=&quot;Date&quot;&gt;&lt;a href=&quot;/matches/%1&quot;&gt;%2&lt;/a&gt;&lt;/td&gt;&lt;td data-label=&quot;Opponent&quot;&gt;&lt;a href=&quot;%3&quot;&gt;%4&lt;/a&gt;&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Score&quot;&gt;%5&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Innings&quot;&gt;%6&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Average&quot;&gt;%7&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;High run&quot;&gt;%8&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Match points&quot;&gt;%9&lt;/td&gt;&lt;/tr&gt;
</translation>
    </message>
    <message>
        <source> — joueur</source>
        <translation> — player</translation>
    </message>
    <message>
        <source>&lt;header&gt;&lt;h1&gt;%1&lt;/h1&gt;%2&lt;/header&gt;
&lt;main&gt;
&lt;p role=&quot;alert&quot;&gt;%3 (erreur %4).&lt;/p&gt;
&lt;p&gt;&lt;a href=&quot;/&quot;&gt;Retour aux tables en direct&lt;/a&gt;&lt;/p&gt;
&lt;/main&gt;</source>
        <translation>&lt;header&gt;&lt;h1&gt;%1&lt;/h1&gt;%2&lt;/header&gt;
&lt;main&gt;
&lt;p role=&quot;alert&quot;&gt;%3 (error %4).&lt;/p&gt;
&lt;p&gt;&lt;a href=&quot;/&quot;&gt;Back to the live tables&lt;/a&gt;&lt;/p&gt;
&lt;/main&gt;</translation>
    </message>
    <message>
        <source>&lt;header&gt;&lt;h1&gt;%1&lt;/h1&gt;%2&lt;/header&gt;
&lt;main&gt;
&lt;dl class=&quot;bilan&quot;&gt;
&lt;div&gt;&lt;dt&gt;Matchs&lt;/dt&gt;&lt;dd data-stat=&quot;matchs&quot;&gt;%3&lt;/dd&gt;&lt;/div&gt;
&lt;div&gt;&lt;dt&gt;Points&lt;/dt&gt;&lt;dd data-stat=&quot;points&quot;&gt;%4&lt;/dd&gt;&lt;/div&gt;
&lt;div&gt;&lt;dt&gt;Reprises&lt;/dt&gt;&lt;dd data-stat=&quot;reprises&quot;&gt;%5&lt;/dd&gt;&lt;/div&gt;
&lt;div&gt;&lt;dt&gt;Moyenne générale&lt;/dt&gt;&lt;dd data-stat=&quot;moyenne&quot;&gt;%6&lt;/dd&gt;&lt;/div&gt;
&lt;div&gt;&lt;dt&gt;Meilleure série&lt;/dt&gt;&lt;dd data-stat=&quot;serie&quot;&gt;%7&lt;/dd&gt;&lt;/div&gt;
&lt;div&gt;&lt;dt&gt;Points de match&lt;/dt&gt;&lt;dd data-stat=&quot;pointsmatch&quot;&gt;%8&lt;/dd&gt;&lt;/div&gt;
&lt;div&gt;&lt;dt&gt;Victoires, nuls, défaites&lt;/dt&gt;&lt;dd data-stat=&quot;bilan&quot;&gt;%9 – %10 – %11&lt;/dd&gt;&lt;/div&gt;
&lt;/dl&gt;
&lt;section&gt;
&lt;h2&gt;Moyenne par match&lt;/h2&gt;
%12
&lt;/section&gt;
&lt;section&gt;
&lt;h2&gt;Matchs&lt;/h2&gt;
&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot;&gt;Date&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Adversaire&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Score&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Reprises&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Moyenne&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Meilleure série&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Points de match&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
%13&lt;/tbody&gt;&lt;/table&gt;&lt;/div&gt;
&lt;p class=&quot;discret&quot;&gt;Points de match : 2 pour une victoire, 1 pour un nul, 0 pour une défaite (selon les règles du match quand sa table les a envoyées avec la feuille, sinon le plus grand total l&apos;emporte).&lt;/p&gt;
&lt;/section&gt;
&lt;/main&gt;</source>
        <translation>&lt;header&gt;&lt;h1&gt;%1&lt;/h1&gt;%2&lt;/header&gt;
&lt;main&gt;
&lt;dl class=&quot;bilan&quot;&gt;
&lt;div&gt;&lt;dt&gt;Matches&lt;/dt&gt;&lt;dd data-stat=&quot;matchs&quot;&gt;%3&lt;/dd&gt;&lt;/div&gt;
&lt;div&gt;&lt;dt&gt;Points&lt;/dt&gt;&lt;dd data-stat=&quot;points&quot;&gt;%4&lt;/dd&gt;&lt;/div&gt;
&lt;div&gt;&lt;dt&gt;Innings&lt;/dt&gt;&lt;dd data-stat=&quot;reprises&quot;&gt;%5&lt;/dd&gt;&lt;/div&gt;
&lt;div&gt;&lt;dt&gt;General average&lt;/dt&gt;&lt;dd data-stat=&quot;moyenne&quot;&gt;%6&lt;/dd&gt;&lt;/div&gt;
&lt;div&gt;&lt;dt&gt;High run&lt;/dt&gt;&lt;dd data-stat=&quot;serie&quot;&gt;%7&lt;/dd&gt;&lt;/div&gt;
&lt;div&gt;&lt;dt&gt;Match points&lt;/dt&gt;&lt;dd data-stat=&quot;pointsmatch&quot;&gt;%8&lt;/dd&gt;&lt;/div&gt;
&lt;div&gt;&lt;dt&gt;Wins, draws, losses&lt;/dt&gt;&lt;dd data-stat=&quot;bilan&quot;&gt;%9 – %10 – %11&lt;/dd&gt;&lt;/div&gt;
&lt;/dl&gt;
&lt;section&gt;
&lt;h2&gt;Average per match&lt;/h2&gt;
%12
&lt;/section&gt;
&lt;section&gt;
&lt;h2&gt;Matches&lt;/h2&gt;
&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot;&gt;Date&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Opponent&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Score&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Innings&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Average&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;High run&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Match points&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
%13&lt;/tbody&gt;&lt;/table&gt;&lt;/div&gt;
&lt;p class=&quot;discret&quot;&gt;Match points: 2 for a win, 1 for a draw, 0 for a loss (by the match&apos;s rules when its table sent them with the sheet, otherwise the higher total wins).&lt;/p&gt;
&lt;/section&gt;
&lt;/main&gt;</translation>
    </message>
</context>
<context>
    <name>PlayerImport</name>
    <message>
        <source>Le fichier est vide.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>Ligne 1 : guillemet non refermé.</source>
        <translation>Line 1: quote not closed.</translation>
    </message>
    <message>
        <source>Ligne 1 : colonne « %1 » : discipline inconnue (connues : %2).</source>
        <translation>Line 1: column “%1”: unknown discipline (known: %2).</translation>
    </message>
    <message>
        <source>Ligne 1 : la première ligne doit nommer les colonnes, dont « Nom » (par ex. Nom;Prénom;Licence;Club;Moyenne Libre).</source>
        <translation>Line 1: the first line must name the columns, “Nom” among them (e.g. Nom;Prénom;Licence;Club;Moyenne Libre).</translation>
    </message>
    <message>
        <source>Ligne %1 : </source>
        <translation>Line %1: </translation>
    </message>
    <message>
        <source>guillemet non refermé.</source>
        <translation>quote not closed.</translation>
    </message>
    <message>
        <source>%1 champs pour %2 colonnes (séparateur « %3 » dans un champ sans guillemets ?).</source>
        <translation>%1 fields for %2 columns (separator “%3” in a field without quotes?).</translation>
    </message>
    <message>
        <source>le nom est vide.</source>
        <translation>the name is empty.</translation>
    </message>
    <message>
        <source>un champ est trop long (nom, prénom et club : 100 caractères, licence : 30).</source>
        <translation>a field is too long (name, first name and club: 100 characters, licence: 30).</translation>
    </message>
    <message>
        <source>moyenne en %1 « %2 » illisible (attendu par ex. 2,345 ou 2.345).</source>
        <translation>average in %1 “%2” unreadable (expected e.g. 2.345 or 2,345).</translation>
    </message>
    <message>
        <source>Rien n&apos;a été importé. </source>
        <translation>Nothing was imported. </translation>
    </message>
    <message>
        <source> … et %1 autres lignes fautives.</source>
        <translation> … and %1 more faulty lines.</translation>
    </message>
    <message>
        <source>Aucun joueur dans le fichier.</source>
        <translation>No players in the file.</translation>
    </message>
</context>
<context>
    <name>SheetRules</name>
    <message>
        <source>Match nul à élimination directe : l&apos;arbitre doit désigner le vainqueur.</source>
        <translation>Draw in a knockout match: the referee must name the winner.</translation>
    </message>
    <message>
        <source>Match nul à élimination directe : les reprises supplémentaires ne départagent pas encore les joueurs.</source>
        <translation>Draw in a knockout match: the further innings do not decide between the players yet.</translation>
    </message>
    <message>
        <source>Ce match n&apos;a ni distance ni limite de reprises : son résultat ne peut pas être classé.</source>
        <translation>This match has neither a distance nor an innings limit: its result cannot be ranked.</translation>
    </message>
    <message>
        <source>Le match n&apos;est pas terminé.</source>
        <translation>The match is not finished.</translation>
    </message>
    <message>
        <source>Le score du joueur %1 n&apos;est pas valable (points, reprises ou série).</source>
        <translation>The score of player %1 is not valid (points, innings or run).</translation>
    </message>
    <message>
        <source>Le joueur %1 a plus de points (%2) que sa distance (%3).</source>
        <translation>Player %1 has more points (%2) than their distance (%3).</translation>
    </message>
    <message>
        <source>Les reprises ne vont pas ensemble : le joueur 2 a joué autant de reprises que le joueur 1, ou une de moins quand le joueur 1 a fini sans reprise d&apos;égalisation.</source>
        <translation>The innings do not match: player 2 plays as many innings as player 1, or one fewer when player 1 finished without an equalizing inning.</translation>
    </message>
    <message>
        <source>Le joueur 2 n&apos;a joué aucune reprise : il ne peut pas avoir de points.</source>
        <translation>Player 2 has played no inning: they cannot have points.</translation>
    </message>
    <message>
        <source>Ce score n&apos;est pas celui d&apos;un match terminé avec ces règles (distance, limite, reprise d&apos;égalisation).</source>
        <translation>This score is not that of a finished match with these rules (distance, limit, equalizing inning).</translation>
    </message>
</context>
<context>
    <name>TableStore</name>
    <message>
        <source>proposé à %1</source>
        <translation>offered to %1</translation>
    </message>
    <message>
        <source>en cours</source>
        <translation>in progress</translation>
    </message>
    <message>
        <source>refusé par %1</source>
        <translation>refused by %1</translation>
    </message>
    <message>
        <source>terminé</source>
        <translation>finished</translation>
    </message>
</context>
<context>
    <name>club.js</name>
    <message>
        <source>Joueur</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Meilleure série</source>
        <translation>High run</translation>
    </message>
    <message>
        <source>Dernière série</source>
        <translation>Last run</translation>
    </message>
    <message>
        <source>Temps</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Reste</source>
        <translation>To go</translation>
    </message>
    <message>
        <source>au jeu</source>
        <translation>at the table</translation>
    </message>
    <message>
        <source>Reprises</source>
        <translation>Innings</translation>
    </message>
    <message>
        <source>Série en cours</source>
        <translation>Current run</translation>
    </message>
    <message>
        <source>Moyenne générale</source>
        <translation>General average</translation>
    </message>
    <message>
        <source>Temps de la série</source>
        <translation>Run time</translation>
    </message>
    <message>
        <source>Temps de coup</source>
        <translation>Shot clock</translation>
    </message>
    <message>
        <source>Prolongations</source>
        <translation>Extensions</translation>
    </message>
    <message>
        <source>Discipline</source>
        <translation>Discipline</translation>
    </message>
    <message>
        <source>Limite de reprises</source>
        <translation>Innings limit</translation>
    </message>
    <message>
        <source>points de match</source>
        <translation>match points</translation>
    </message>
    <message>
        <source>Reprise d&apos;égalisation</source>
        <translation>Equalizing inning</translation>
    </message>
    <message>
        <source>Rep.</source>
        <translation>Inn.</translation>
    </message>
    <message>
        <source>en direct</source>
        <translation>live</translation>
    </message>
    <message>
        <source>hors ligne</source>
        <translation>offline</translation>
    </message>
    <message>
        <source>plein écran</source>
        <translation>full screen</translation>
    </message>
    <message>
        <source>Direct connecté</source>
        <translation>Live connected</translation>
    </message>
    <message>
        <source>Direct interrompu, nouvelle tentative…</source>
        <translation>Live interrupted, trying again…</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>langue inconnue : %1 (fr, nl, de ou en)</source>
        <translation>unknown language: %1 (fr, nl, de or en)</translation>
    </message>
    <message>
        <source>nom d&apos;organisateur incorrect : 1 à 100 caractères, sans espace au début ni à la fin</source>
        <translation>incorrect organiser name: 1 to 100 characters, no space at the start or the end</translation>
    </message>
    <message>
        <source>nom d&apos;organisateur incorrect : caractère de contrôle</source>
        <translation>incorrect organiser name: control character</translation>
    </message>
    <message>
        <source>libsodium ne démarre pas (source d&apos;aléa indisponible)</source>
        <translation>libsodium does not start (no source of randomness)</translation>
    </message>
    <message>
        <source>Mot de passe : </source>
        <translation>Password: </translation>
    </message>
    <message>
        <source>aucun mot de passe lu sur l&apos;entrée standard</source>
        <translation>no password read on the standard input</translation>
    </message>
    <message>
        <source>Encore une fois : </source>
        <translation>Once more: </translation>
    </message>
    <message>
        <source>les deux mots de passe diffèrent : rien n&apos;est changé</source>
        <translation>the two passwords differ: nothing is changed</translation>
    </message>
    <message>
        <source>organisateur « %1 » créé dans %2</source>
        <translation>organiser “%1” created in %2</translation>
    </message>
    <message>
        <source>mot de passe de l&apos;organisateur « %1 » changé dans %2 (ses sessions ouvertes sont fermées)</source>
        <translation>password of organiser “%1” changed in %2 (their open sessions are closed)</translation>
    </message>
    <message>
        <source>Serveur du club : feuilles reçues sur le port des feuilles, tables en direct et historique des joueurs dans le navigateur.</source>
        <translation>Club server: sheets received on the sheets port, live tables and players&apos; history in the browser.</translation>
    </message>
    <message>
        <source>Affiche cette aide.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Adresse d&apos;écoute (0.0.0.0 par défaut).</source>
        <translation>Listening address (0.0.0.0 by default).</translation>
    </message>
    <message>
        <source>adresse</source>
        <comment>nom de valeur d&apos;une option</comment>
        <translation>address</translation>
    </message>
    <message>
        <source>Port des pages et du direct (8080).</source>
        <translation>Port of the pages and live (8080).</translation>
    </message>
    <message>
        <source>Port des feuilles envoyées (50000).</source>
        <translation>Port of the sheets sent (50000).</translation>
    </message>
    <message>
        <source>Base : un fichier SQLite, ou postgresql://utilisateur:motdepasse@hôte[:port]/base (zelvano-club.sqlite dans le dossier de données par défaut).</source>
        <translation>Database: a SQLite file, or postgresql://user:password@host[:port]/database (zelvano-club.sqlite in the data folder by default).</translation>
    </message>
    <message>
        <source>base</source>
        <comment>nom de valeur d&apos;une option</comment>
        <translation>database</translation>
    </message>
    <message>
        <source>Dossier de la base SQLite (dossier courant par défaut).</source>
        <translation>Folder of the SQLite database (the current folder by default).</translation>
    </message>
    <message>
        <source>dossier</source>
        <comment>nom de valeur d&apos;une option</comment>
        <translation>folder</translation>
    </message>
    <message>
        <source>Fichier de la clé du club demandée aux tableaux qui diffusent (sans ce fichier, toute clé est acceptée).</source>
        <translation>File of the club key asked of the broadcasting scoreboards (without it, any key is accepted).</translation>
    </message>
    <message>
        <source>fichier</source>
        <comment>nom de valeur d&apos;une option</comment>
        <translation>file</translation>
    </message>
    <message>
        <source>Dossier où chaque trame reçue attend d&apos;être enregistrée dans la base (par défaut : le fichier SQLite suivi de -spool ; avec PostgreSQL, zelvano-club-spool dans le dossier de données).</source>
        <translation>Folder where each frame received waits to be stored in the database (by default: the SQLite file followed by -spool; with PostgreSQL, zelvano-club-spool in the data folder).</translation>
    </message>
    <message>
        <source>À l&apos;arrêt (SIGTERM, SIGINT), délai en ms laissé aux trames en cours pour être reçues et enregistrées (10000).</source>
        <translation>On stopping (SIGTERM, SIGINT), time in ms left to frames in progress to be received and stored (10000).</translation>
    </message>
    <message>
        <source>N&apos;écrit que les erreurs.</source>
        <translation>Writes the errors only.</translation>
    </message>
    <message>
        <source>Charge un fichier historique (FeuilleMatch.txt) dans la base, puis s&apos;arrête.</source>
        <translation>Loads a history file (FeuilleMatch.txt) into the database, then stops.</translation>
    </message>
    <message>
        <source>Crée l&apos;organisateur NOM ou change son mot de passe (demandé deux fois sans écho ; hors d&apos;un terminal, lu sur la première ligne de l&apos;entrée standard), puis s&apos;arrête.</source>
        <translation>Creates the organiser NAME or changes their password (asked twice without echo; outside a terminal, read on the first line of the standard input), then stops.</translation>
    </message>
    <message>
        <source>NOM</source>
        <comment>nom de valeur d&apos;une option</comment>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Langue des pages, des messages et de la console : fr (par défaut), nl, de ou en. Sans elle, chaque page suit la langue du navigateur ou le choix du visiteur.</source>
        <translation>Language of the pages, the messages and the console: fr (default), nl, de or en. Without it, each page follows the browser&apos;s language or the visitor&apos;s choice.</translation>
    </message>
    <message>
        <source>code</source>
        <comment>nom de valeur d&apos;une option</comment>
        <translation>code</translation>
    </message>
    <message>
        <source>option inconnue : </source>
        <translation>unknown option: </translation>
    </message>
    <message>
        <source> (--help pour la liste)</source>
        <translation> (--help for the list)</translation>
    </message>
    <message>
        <source>une option attend une valeur après elle (--help pour la liste)</source>
        <translation>an option expects a value after it (--help for the list)</translation>
    </message>
    <message>
        <source>Utilisation :</source>
        <translation>Usage:</translation>
    </message>
    <message>
        <source>Options :</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>argument inattendu : %1</source>
        <translation>unexpected argument: %1</translation>
    </message>
    <message>
        <source>adresse d&apos;écoute incorrecte : %1</source>
        <translation>incorrect listening address: %1</translation>
    </message>
    <message>
        <source>port des pages incorrect : %1</source>
        <translation>incorrect pages port: %1</translation>
    </message>
    <message>
        <source>port des feuilles incorrect : %1</source>
        <translation>incorrect sheets port: %1</translation>
    </message>
    <message>
        <source>le dossier de données %1 n&apos;existe pas</source>
        <translation>the data folder %1 does not exist</translation>
    </message>
    <message>
        <source>délai d&apos;arrêt incorrect : %1</source>
        <translation>incorrect stop time: %1</translation>
    </message>
    <message>
        <source>impossible de lire le fichier de clé %1 : %2</source>
        <translation>cannot read the key file %1: %2</translation>
    </message>
    <message>
        <source>lecture refusée</source>
        <translation>reading refused</translation>
    </message>
    <message>
        <source>fichier absent</source>
        <translation>file missing</translation>
    </message>
    <message>
        <source>la première ligne du fichier de clé %1 est vide</source>
        <translation>the first line of the key file %1 is empty</translation>
    </message>
    <message>
        <source>%1 : %2 feuilles lues, %3 enregistrées, %4 déjà connues%5%6</source>
        <translation>%1: %2 sheets read, %3 stored, %4 already known%5%6</translation>
    </message>
    <message>
        <source> en échec (</source>
        <translation> failed (</translation>
    </message>
    <message>
        <source>, %1 lignes illisibles ignorées</source>
        <translation>, %1 unreadable lines skipped</translation>
    </message>
    <message>
        <source>arrêt demandé : plus de nouvelle feuille, celles en cours de réception sont enregistrées avant l&apos;arrêt</source>
        <translation>stop asked: no new sheet, those being received are stored before stopping</translation>
    </message>
    <message>
        <source>arrêté</source>
        <translation>stopped</translation>
    </message>
</context>
</TS>

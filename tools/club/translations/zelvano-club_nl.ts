<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="fr_FR">
<context>
    <name>Auth</name>
    <message>
        <source>mémoire insuffisante pour protéger le mot de passe</source>
        <translation>onvoldoende geheugen om het wachtwoord te beveiligen</translation>
    </message>
    <message>
        <source>mot de passe trop court : 8 caractères au moins</source>
        <translation>wachtwoord te kort: minstens 8 tekens</translation>
    </message>
    <message>
        <source>mot de passe trop long : 1024 octets au plus</source>
        <translation>wachtwoord te lang: hoogstens 1024 bytes</translation>
    </message>
</context>
<context>
    <name>BoundOptions</name>
    <message>
        <source>Temps accordé à une requête HTTP, de son premier octet à sa réponse envoyée, en secondes (15).</source>
        <translation>Tijd voor een HTTP-verzoek, van de eerste byte tot het verzonden antwoord, in seconden (15).</translation>
    </message>
    <message>
        <source>Temps accordé à un tableau pour se présenter après sa connexion au direct, en secondes (5).</source>
        <translation>Tijd voor een scorebord om zich aan te melden na zijn verbinding met live, in seconden (5).</translation>
    </message>
    <message>
        <source>Délai après lequel une table hors ligne disparaît des pages, en secondes (3600).</source>
        <translation>Tijd waarna een offline tafel van de pagina&apos;s verdwijnt, in seconden (3600).</translation>
    </message>
    <message>
        <source> » n&apos;est pas un nombre de secondes (plus de 0, au plus une semaine)</source>
        <translation> » is geen aantal seconden (meer dan 0, hoogstens een week)</translation>
    </message>
    <message>
        <source> » n&apos;est pas un nombre entier de </source>
        <translation> » is geen geheel getal van </translation>
    </message>
    <message>
        <source> à </source>
        <comment>de N à M</comment>
        <translation> tot </translation>
    </message>
    <message>
        <source>secondes</source>
        <translation>seconden</translation>
    </message>
    <message>
        <source>Tables connues à la fois, en direct ou hors ligne (200).</source>
        <translation>Tafels die tegelijk bekend zijn, live of offline (200).</translation>
    </message>
    <message>
        <source>nombre</source>
        <translation>aantal</translation>
    </message>
    <message>
        <source>Mémoire pour ce qui attend d&apos;être envoyé aux navigateurs, en Mio (32).</source>
        <translation>Geheugen voor wat wacht om naar de browsers te gaan, in MiB (32).</translation>
    </message>
    <message>
        <source>Mio</source>
        <translation>MiB</translation>
    </message>
    <message>
        <source>Délai après lequel le match proposé à une table hors ligne est retiré et proposé ailleurs, en secondes (120).</source>
        <translation>Tijd waarna de wedstrijd die aan een offline tafel is aangeboden wordt ingetrokken en elders aangeboden, in seconden (120).</translation>
    </message>
</context>
<context>
    <name>ClubServer</name>
    <message>
        <source>Fichier introuvable</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Fichier intégré illisible</source>
        <translation>Ingebouwd bestand onleesbaar</translation>
    </message>
    <message>
        <source>%1 feuille(s) de la table « </source>
        <translation>%1 blad(en) van tafel « </translation>
    </message>
    <message>
        <source> » complétée(s) par les noms diffusés</source>
        <translation> » aangevuld met de uitgezonden namen</translation>
    </message>
    <message>
        <source>zelvano-club à l&apos;écoute : pages http://%1:%2/, feuilles port %3, base %4%5</source>
        <translation>zelvano-club luistert: pagina&apos;s http://%1:%2/, wedstrijdbladen poort %3, database %4%5</translation>
    </message>
    <message>
        <source>, sans clé de club</source>
        <translation>, zonder clubsleutel</translation>
    </message>
    <message>
        <source>, clé de club demandée</source>
        <translation>, clubsleutel vereist</translation>
    </message>
    <message>
        <source>repris du dossier d&apos;attente : %1 depuis %2</source>
        <translation>hervat uit de wachtmap: %1 van %2</translation>
    </message>
    <message>
        <source>%1 trames incomplètes d&apos;un arrêt précédent abandonnées</source>
        <translation>%1 onvolledige frames van een vorige stop verworpen</translation>
    </message>
    <message>
        <source>%1 feuilles enregistrées%5, %2 déjà connues%3%4</source>
        <translation>%1 bladen opgeslagen%5, %2 al bekend%3%4</translation>
    </message>
    <message>
        <source> (table « </source>
        <translation> (tafel « </translation>
    </message>
    <message>
        <source>, %1 lignes illisibles ignorées</source>
        <translation>, %1 onleesbare regels overgeslagen</translation>
    </message>
    <message>
        <source>%1 feuilles sur %2 non enregistrées : %3</source>
        <translation>%1 van %2 bladen niet opgeslagen: %3</translation>
    </message>
    <message>
        <source>Langue inconnue</source>
        <translation>Onbekende taal</translation>
    </message>
    <message>
        <source>Adresse refusée</source>
        <translation>Adres geweigerd</translation>
    </message>
    <message>
        <source>Ces pages sont en lecture seule</source>
        <translation>Deze pagina&apos;s zijn alleen-lezen</translation>
    </message>
    <message>
        <source>Date « %1 » incorrecte : attendu AAAA-MM-JJ (ou AAAA-MM, AAAA)</source>
        <translation>Datum „%1” onjuist: verwacht JJJJ-MM-DD (of JJJJ-MM, JJJJ)</translation>
    </message>
    <message>
        <source>Feuille introuvable</source>
        <translation>Wedstrijdblad niet gevonden</translation>
    </message>
    <message>
        <source>Aucun match enregistré pour « %1 »</source>
        <translation>Geen partij opgeslagen voor „%1”</translation>
    </message>
    <message>
        <source>Joueur inconnu</source>
        <translation>Onbekende speler</translation>
    </message>
    <message>
        <source>Adresse inconnue</source>
        <translation>Onbekend adres</translation>
    </message>
    <message>
        <source>Page introuvable</source>
        <translation>Pagina niet gevonden</translation>
    </message>
</context>
<context>
    <name>ClubStore</name>
    <message>
        <source>erreur inconnue</source>
        <translation>onbekende fout</translation>
    </message>
    <message>
        <source>adresse PostgreSQL incorrecte : %1 (attendu postgresql://utilisateur:motdepasse@hôte[:port]/base)</source>
        <translation>onjuist PostgreSQL-adres: %1 (verwacht postgresql://gebruiker:wachtwoord@host[:poort]/database)</translation>
    </message>
    <message>
        <source>adresse PostgreSQL sans nom de base : %1</source>
        <translation>PostgreSQL-adres zonder databasenaam: %1</translation>
    </message>
    <message>
        <source>le pilote Qt SQL %1 n&apos;est pas installé</source>
        <translation>het Qt SQL-stuurprogramma %1 is niet geïnstalleerd</translation>
    </message>
    <message>
        <source>impossible d&apos;ouvrir la base %1</source>
        <translation>kan database %1 niet openen</translation>
    </message>
    <message>
        <source>réglage de la base refusé</source>
        <translation>instelling van de database geweigerd</translation>
    </message>
    <message>
        <source>impossible de créer les tables</source>
        <translation>kan de tabellen niet aanmaken</translation>
    </message>
    <message>
        <source>la base %1 ne peut pas être écrite</source>
        <translation>database %1 kan niet beschreven worden</translation>
    </message>
    <message>
        <source>la base %1 est illisible</source>
        <translation>database %1 is onleesbaar</translation>
    </message>
    <message>
        <source>transaction refusée</source>
        <translation>transactie geweigerd</translation>
    </message>
    <message>
        <source>enregistrement de la feuille refusé</source>
        <translation>opslaan van het blad geweigerd</translation>
    </message>
    <message>
        <source>validation des noms refusée</source>
        <translation>vastleggen van de namen geweigerd</translation>
    </message>
    <message>
        <source>enregistrement des reprises refusé</source>
        <translation>opslaan van de beurten geweigerd</translation>
    </message>
    <message>
        <source>validation de la feuille refusée</source>
        <translation>vastleggen van het blad geweigerd</translation>
    </message>
    <message>
        <source>enregistrement des feuilles refusé</source>
        <translation>opslaan van de bladen geweigerd</translation>
    </message>
    <message>
        <source>enregistrement des feuilles refusé : identifiant inattendu</source>
        <translation>opslaan van de bladen geweigerd: onverwacht nummer</translation>
    </message>
    <message>
        <source>mise à jour des noms refusée</source>
        <translation>bijwerken van de namen geweigerd</translation>
    </message>
    <message>
        <source>validation refusée</source>
        <translation>vastleggen geweigerd</translation>
    </message>
    <message>
        <source>lecture des feuilles refusée</source>
        <translation>lezen van de bladen geweigerd</translation>
    </message>
    <message>
        <source>lecture de la feuille refusée</source>
        <translation>lezen van het blad geweigerd</translation>
    </message>
    <message>
        <source>lecture des reprises refusée</source>
        <translation>lezen van de beurten geweigerd</translation>
    </message>
    <message>
        <source>lecture des joueurs refusée</source>
        <translation>lezen van de spelers geweigerd</translation>
    </message>
    <message>
        <source>lecture du joueur refusée</source>
        <translation>lezen van de speler geweigerd</translation>
    </message>
</context>
<context>
    <name>Competition</name>
    <message>
        <source>Choisissez la discipline de la compétition.</source>
        <translation>Kies de spelsoort van de competitie.</translation>
    </message>
    <message>
        <source>La distance doit être comprise entre 0 (aucune) et %1 points.</source>
        <translation>De te maken caramboles moeten tussen 0 (geen) en %1 liggen.</translation>
    </message>
    <message>
        <source>La limite doit être comprise entre 0 (aucune) et %1 reprises.</source>
        <translation>De limiet moet tussen 0 (geen) en %1 beurten liggen.</translation>
    </message>
    <message>
        <source>Le tableau de handicap n&apos;a aucune ligne pour la discipline « %1 ».</source>
        <translation>De handicaptabel heeft geen regel voor de spelsoort „%1”.</translation>
    </message>
    <message>
        <source>Donnez une distance ou une limite de reprises : sans l&apos;une ni l&apos;autre, un match ne finit pas.</source>
        <translation>Geef te maken caramboles of een beurtenlimiet op: zonder een van beide eindigt een partij niet.</translation>
    </message>
    <message>
        <source>Le temps par coup et l&apos;alerte doivent être compris entre 0 et 3600 secondes.</source>
        <translation>De stoottijd en de waarschuwing moeten tussen 0 en 3600 seconden liggen.</translation>
    </message>
    <message>
        <source>Les prolongations doivent être comprises entre 0 et 99.</source>
        <translation>Het aantal verlengingen moet tussen 0 en 99 liggen.</translation>
    </message>
    <message>
        <source>Les poules comptent de 3 à 8 joueurs.</source>
        <translation>Een poule telt 3 tot 8 spelers.</translation>
    </message>
    <message>
        <source>Un ou deux joueurs par poule passent en phase finale.</source>
        <translation>Eén of twee spelers per poule gaan door naar de eindronde.</translation>
    </message>
    <message>
        <source>La phase finale est tirée : annulez son tirage pour changer un match de poule.</source>
        <translation>De eindronde is geloot: maak die loting ongedaan om een poulepartij te wijzigen.</translation>
    </message>
    <message>
        <source>Le match suivant a déjà un résultat : annulez-le d&apos;abord.</source>
        <translation>De volgende partij heeft al een uitslag: maak die eerst ongedaan.</translation>
    </message>
    <message>
        <source>Ce match n&apos;existe pas dans la compétition.</source>
        <translation>Deze partij bestaat niet in de competitie.</translation>
    </message>
    <message>
        <source>Les joueurs de ce match ne sont pas encore connus.</source>
        <translation>De spelers van deze partij zijn nog niet bekend.</translation>
    </message>
    <message>
        <source>Ce match ne se joue pas : un des joueurs est exempt.</source>
        <translation>Deze partij wordt niet gespeeld: een van de spelers is vrij.</translation>
    </message>
    <message>
        <source>Le résultat du joueur %1 n&apos;est pas valable (points, reprises, série ou distance).</source>
        <translation>De uitslag van speler %1 is ongeldig (caramboles, beurten, serie of te maken).</translation>
    </message>
    <message>
        <source>Le nombre de reprises du résultat n&apos;est pas valable.</source>
        <translation>Het aantal beurten van de uitslag is ongeldig.</translation>
    </message>
    <message>
        <source>Le vainqueur du résultat n&apos;est pas valable.</source>
        <translation>De winnaar van de uitslag is ongeldig.</translation>
    </message>
    <message>
        <source>Un match à élimination directe ne peut pas finir nul : il faut un vainqueur.</source>
        <translation>Een knock-outpartij kan niet gelijk eindigen: er moet een winnaar zijn.</translation>
    </message>
    <message>
        <source>Les points de match du résultat ne suivent pas son vainqueur.</source>
        <translation>De matchpunten van de uitslag passen niet bij de winnaar.</translation>
    </message>
    <message>
        <source>Seul un match à élimination directe se départage après un nul.</source>
        <translation>Alleen een knock-outpartij wordt na een gelijkspel beslist.</translation>
    </message>
    <message>
        <source>Le départage par reprises supplémentaires doit compter au moins une reprise.</source>
        <translation>Een beslissing met extra beurten telt minstens één beurt.</translation>
    </message>
    <message>
        <source>Ce match n&apos;a pas de résultat.</source>
        <translation>Deze partij heeft geen uitslag.</translation>
    </message>
    <message>
        <source>Ce joueur n&apos;est pas inscrit à la compétition.</source>
        <translation>Deze speler is niet ingeschreven voor de competitie.</translation>
    </message>
    <message>
        <source>Ce joueur a déjà abandonné la compétition.</source>
        <translation>Deze speler heeft de competitie al opgegeven.</translation>
    </message>
    <message>
        <source>Match pour la 3e place</source>
        <translation>Partij om de 3e plaats</translation>
    </message>
    <message>
        <source>Finale</source>
        <translation>Finale</translation>
    </message>
    <message>
        <source>Demi-finales</source>
        <translation>Halve finales</translation>
    </message>
    <message>
        <source>Quarts de finale</source>
        <translation>Kwartfinales</translation>
    </message>
    <message>
        <source>Huitièmes de finale</source>
        <translation>Achtste finales</translation>
    </message>
    <message>
        <source>Seizièmes de finale</source>
        <translation>Zestiende finales</translation>
    </message>
    <message>
        <source>Trente-deuxièmes de finale</source>
        <translation>Tweeëndertigste finales</translation>
    </message>
    <message>
        <source>Tour %1</source>
        <translation>Ronde %1</translation>
    </message>
</context>
<context>
    <name>CompetitionPages</name>
    <message>
        <source>Poule unique</source>
        <translation>Eén poule</translation>
    </message>
    <message>
        <source>Poules puis tableau final</source>
        <translation>Poules en dan eindronde</translation>
    </message>
    <message>
        <source>Tableau final seul</source>
        <translation>Alleen eindronde</translation>
    </message>
    <message>
        <source>Poule</source>
        <translation>Poule</translation>
    </message>
    <message>
        <source>Poule </source>
        <translation>Poule </translation>
    </message>
    <message>
        <source>&lt;span class=&quot;discret&quot;&gt;Vainqueur du match %1&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;discret&quot;&gt;Winnaar van partij %1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;discret&quot;&gt;Perdant du match %1&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;discret&quot;&gt;Verliezer van partij %1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;discret&quot;&gt;Exempt&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;discret&quot;&gt;Vrij&lt;/span&gt;</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>Wacht</translation>
    </message>
    <message>
        <source>À jouer</source>
        <translation>Te spelen</translation>
    </message>
    <message>
        <source>Joué</source>
        <translation>Gespeeld</translation>
    </message>
    <message>
        <source>Forfait</source>
        <translation>Forfait</translation>
    </message>
    <message>
        <source>Qualifié d&apos;office</source>
        <translation>Automatisch door</translation>
    </message>
    <message>
        <source>Annulé</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source> points</source>
        <translation> car.</translation>
    </message>
    <message>
        <source> reprises</source>
        <translation> beurten</translation>
    </message>
    <message>
        <source> en </source>
        <translation> in </translation>
    </message>
    <message>
        <source> rep.</source>
        <translation> brt.</translation>
    </message>
    <message>
        <source> (départagé aux reprises supplémentaires : %1 – %2 en %3)</source>
        <translation> (beslist met extra beurten: %1 – %2 in %3)</translation>
    </message>
    <message>
        <source> (vainqueur désigné par l&apos;arbitre)</source>
        <translation> (winnaar aangewezen door de scheidsrechter)</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td class=&quot;n&quot; data-label=&quot;Rang&quot;&gt;</source>
        <translation>&lt;tr&gt;&lt;td class=&quot;n&quot; data-label=&quot;Plaats&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Joueur&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Speler&quot;&gt;</translation>
    </message>
    <message>
        <source> &lt;span class=&quot;discret&quot;&gt;(forfait)&lt;/span&gt;</source>
        <translation> &lt;span class=&quot;discret&quot;&gt;(forfait)&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;td data-label=&quot;Club&quot;&gt;</source>
        <translation>&lt;td data-label=&quot;Club&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;td class=&quot;n&quot; data-label=&quot;Matchs&quot;&gt;</source>
        <translation>&lt;td class=&quot;n&quot; data-label=&quot;Partijen&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Points&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Car.&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Reprises&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Beurten&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Moyenne générale&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Alg. moyenne&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Meilleure série&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Hoogste serie&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td class=&quot;n pm&quot; data-label=&quot;Points de match&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td class=&quot;n pm&quot; data-label=&quot;Matchpunten&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/caption&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Rang&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Joueur&lt;/th&gt;</source>
        <translation>&lt;/caption&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Plaats&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Speler&lt;/th&gt;</translation>
    </message>
    <message>
        <source>&lt;th scope=&quot;col&quot;&gt;Club&lt;/th&gt;</source>
        <translation>&lt;th scope=&quot;col&quot;&gt;Club&lt;/th&gt;</translation>
    </message>
    <message>
        <source>&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Matchs&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Points&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Reprises&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Moyenne générale&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Meilleure série&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Points de match&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</source>
        <translation>&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Partijen&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Car.&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Beurten&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Alg. moyenne&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Hoogste serie&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Matchpunten&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</translation>
    </message>
    <message>
        <source>Classement de la poule</source>
        <translation>Stand van de poule</translation>
    </message>
    <message>
        <source>Classement final</source>
        <translation>Eindstand</translation>
    </message>
    <message>
        <source>Classement provisoire</source>
        <translation>Voorlopige stand</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;vide&quot;&gt;Le tirage n&apos;est pas encore fait.&lt;/p&gt;
</source>
        <translation>&lt;p class=&quot;vide&quot;&gt;De loting is nog niet gedaan.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source> &lt;span class=&quot;a-valider&quot;&gt;à valider&lt;/span&gt;</source>
        <translation> &lt;span class=&quot;a-valider&quot;&gt;te bevestigen&lt;/span&gt;</translation>
    </message>
    <message>
        <source> &lt;a href=&quot;/matches/%1&quot;&gt;feuille&lt;/a&gt;</source>
        <translation> &lt;a href=&quot;/matches/%1&quot;&gt;blad&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;tr id=&quot;match-%1&quot; data-state=&quot;%2&quot;&gt;&lt;td class=&quot;n&quot; data-label=&quot;N°&quot;&gt;%1&lt;/td&gt;</source>
        <translation>&lt;tr id=&quot;match-%1&quot; data-state=&quot;%2&quot;&gt;&lt;td class=&quot;n&quot; data-label=&quot;Nr.&quot;&gt;%1&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;td data-label=&quot;Phase&quot;&gt;</source>
        <translation>&lt;td data-label=&quot;Fase&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;td data-label=&quot;Joueur 1&quot;</source>
        <translation>&lt;td data-label=&quot;Speler 1&quot;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Joueur 2&quot;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Speler 2&quot;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Distance&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Te maken&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Table&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Tafel&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;État&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Status&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Résultat&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Uitslag&quot;&gt;</translation>
    </message>
    <message>
        <source> &lt;a href=&quot;#saisie-%1&quot;&gt;saisir&lt;/a&gt;</source>
        <translation> &lt;a href=&quot;#saisie-%1&quot;&gt;invoeren&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes ordre&quot;&gt;
&lt;caption&gt;Ordre de jeu&lt;/caption&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;N°&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Phase&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Joueur 1&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Joueur 2&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Distance&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Table&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;État&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Résultat&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</source>
        <translation>&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes ordre&quot;&gt;
&lt;caption&gt;Speelvolgorde&lt;/caption&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Nr.&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Fase&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Speler 1&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Speler 2&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Te maken&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Tafel&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Status&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Uitslag&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</translation>
    </message>
    <message>
        <source>distances par moyenne (handicap)</source>
        <translation>te maken volgens moyenne (handicap)</translation>
    </message>
    <message>
        <source>tables : </source>
        <translation>tafels: </translation>
    </message>
    <message>
        <source>&quot;&gt;
&lt;p class=&quot;vide&quot;&gt;Aucune table de la compétition ne diffuse pour le moment.&lt;/p&gt;
&lt;/div&gt;
</source>
        <translation>&quot;&gt;
&lt;p class=&quot;vide&quot;&gt;Geen tafel van de competitie zendt op dit moment uit.&lt;/p&gt;
&lt;/div&gt;
</translation>
    </message>
    <message>
        <source>Compétition %1</source>
        <translation>Competitie %1</translation>
    </message>
    <message>
        <source>Compétitions</source>
        <translation>Competities</translation>
    </message>
    <message>
        <source>Joueurs</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Pages publiques</source>
        <translation>Openbare pagina&apos;s</translation>
    </message>
    <message>
        <source>&lt;/span&gt; &lt;button type=&quot;submit&quot;&gt;Se déconnecter&lt;/button&gt;&lt;/form&gt;&lt;/header&gt;
</source>
        <translation>&lt;/span&gt; &lt;button type=&quot;submit&quot;&gt;Afmelden&lt;/button&gt;&lt;/form&gt;&lt;/header&gt;
</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td data-label=&quot;Compétition&quot;&gt;&lt;a href=&quot;/competitions/%1&quot;&gt;</source>
        <translation>&lt;tr&gt;&lt;td data-label=&quot;Competitie&quot;&gt;&lt;a href=&quot;/competitions/%1&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/a&gt;&lt;/td&gt;&lt;td data-label=&quot;Discipline&quot;&gt;</source>
        <translation>&lt;/a&gt;&lt;/td&gt;&lt;td data-label=&quot;Spelsoort&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Format&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Opzet&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Joueurs&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Spelers&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Matchs joués&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Gespeelde partijen&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;header&gt;&lt;h1&gt;Compétitions&lt;/h1&gt;</source>
        <translation>&lt;header&gt;&lt;h1&gt;Competities&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;vide&quot;&gt;Aucune compétition pour le moment.&lt;/p&gt;
</source>
        <translation>&lt;p class=&quot;vide&quot;&gt;Nog geen competities.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot;&gt;Compétition&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Discipline&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Format&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Joueurs&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Matchs joués&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</source>
        <translation>&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot;&gt;Competitie&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Spelsoort&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Opzet&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Spelers&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Gespeelde partijen&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;a href=&quot;/organisation/&quot;&gt;Organisation (connexion)&lt;/a&gt;&lt;/p&gt;
&lt;/main&gt;</source>
        <translation>&lt;p&gt;&lt;a href=&quot;/organisation/&quot;&gt;Organisatie (aanmelden)&lt;/a&gt;&lt;/p&gt;
&lt;/main&gt;</translation>
    </message>
    <message>
        <source>Compétitions — club</source>
        <translation>Competities — club</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;/competitions/%1/tv&quot;&gt;Écran de salle&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/impression&quot;&gt;Impression&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/export.csv&quot;&gt;Export CSV (fédération)&lt;/a&gt;&lt;/p&gt;
</source>
        <translation>&lt;a href=&quot;/competitions/%1/tv&quot;&gt;Zaalscherm&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/impression&quot;&gt;Afdrukken&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/export.csv&quot;&gt;CSV-export (bond)&lt;/a&gt;&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;etat-direct&quot; data-etat&gt;Connexion au direct…&lt;/p&gt;
</source>
        <translation>&lt;p class=&quot;etat-direct&quot; data-etat&gt;Verbinden met live…&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&gt;&lt;h2&gt;Tables en direct&lt;/h2&gt;
</source>
        <translation>&gt;&lt;h2&gt;Tafels live&lt;/h2&gt;
</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Poules&lt;/h2&gt;
</source>
        <translation>&lt;h2&gt;Poules&lt;/h2&gt;
</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Classement&lt;/h2&gt;
</source>
        <translation>&lt;h2&gt;Stand&lt;/h2&gt;
</translation>
    </message>
    <message>
        <source>&lt;/div&gt;
&lt;h2&gt;Matchs&lt;/h2&gt;
&lt;div data-part=&quot;ordre&quot;&gt;
</source>
        <translation>&lt;/div&gt;
&lt;h2&gt;Partijen&lt;/h2&gt;
&lt;div data-part=&quot;ordre&quot;&gt;
</translation>
    </message>
    <message>
        <source>Classement</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>&lt;/h2&gt;
&lt;p class=&quot;vide&quot;&gt;Le tirage n&apos;est pas encore fait.&lt;/p&gt;&lt;/section&gt;
</source>
        <translation>&lt;/h2&gt;
&lt;p class=&quot;vide&quot;&gt;De loting is nog niet gedaan.&lt;/p&gt;&lt;/section&gt;
</translation>
    </message>
    <message>
        <source> — tables&lt;/h2&gt;
</source>
        <translation> — tafels&lt;/h2&gt;
</translation>
    </message>
    <message>
        <source>&lt;/section&gt;
&lt;/main&gt;
&lt;p class=&quot;etat-direct&quot; data-etat&gt;Connexion au direct…&lt;/p&gt;</source>
        <translation>&lt;/section&gt;
&lt;/main&gt;
&lt;p class=&quot;etat-direct&quot; data-etat&gt;Verbinden met live…&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;table class=&quot;liste imprime&quot;&gt;&lt;thead&gt;&lt;tr&gt;&lt;th class=&quot;n&quot;&gt;N°&lt;/th&gt;&lt;th&gt;Phase&lt;/th&gt;&lt;th&gt;Joueur 1&lt;/th&gt;&lt;th&gt;Joueur 2&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;Pts 1&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;Rep. 1&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;PM 1&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;Pts 2&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;Rep. 2&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;PM 2&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;&lt;tbody&gt;
</source>
        <translation>&lt;table class=&quot;liste imprime&quot;&gt;&lt;thead&gt;&lt;tr&gt;&lt;th class=&quot;n&quot;&gt;Nr.&lt;/th&gt;&lt;th&gt;Fase&lt;/th&gt;&lt;th&gt;Speler 1&lt;/th&gt;&lt;th&gt;Speler 2&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;Car. 1&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;Brt. 1&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;MP 1&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;Car. 2&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;Brt. 2&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;MP 2&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;&lt;tbody&gt;
</translation>
    </message>
    <message>
        <source>&lt;/h1&gt;&lt;h2&gt;Tableau final&lt;/h2&gt;
</source>
        <translation>&lt;/h1&gt;&lt;h2&gt;Eindronde&lt;/h2&gt;
</translation>
    </message>
    <message>
        <source>&lt;/h1&gt;&lt;p&gt;Le tirage n&apos;est pas encore fait.&lt;/p&gt;&lt;/section&gt;
</source>
        <translation>&lt;/h1&gt;&lt;p&gt;De loting is nog niet gedaan.&lt;/p&gt;&lt;/section&gt;
</translation>
    </message>
    <message>
        <source> — impression</source>
        <translation> — afdrukken</translation>
    </message>
    <message>
        <source>&lt;header&gt;&lt;h1&gt;Connexion de l&apos;organisateur&lt;/h1&gt;</source>
        <translation>&lt;header&gt;&lt;h1&gt;Aanmelden organisator&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>&lt;label&gt;Mot de passe &lt;input type=&quot;password&quot; name=&quot;motdepasse&quot; autocomplete=&quot;current-password&quot; required&gt;&lt;/label&gt;
&lt;button type=&quot;submit&quot;&gt;Se connecter&lt;/button&gt;
&lt;/form&gt;
&lt;p class=&quot;discret&quot;&gt;Un compte d&apos;organisateur se crée sur le serveur : &lt;code&gt;zelvano-club --organisateur NOM&lt;/code&gt;.&lt;/p&gt;
&lt;/main&gt;</source>
        <translation>&lt;label&gt;Wachtwoord &lt;input type=&quot;password&quot; name=&quot;motdepasse&quot; autocomplete=&quot;current-password&quot; required&gt;&lt;/label&gt;
&lt;button type=&quot;submit&quot;&gt;Aanmelden&lt;/button&gt;
&lt;/form&gt;
&lt;p class=&quot;discret&quot;&gt;Een organisatoraccount wordt op de server aangemaakt: &lt;code&gt;zelvano-club --organisateur NAAM&lt;/code&gt;.&lt;/p&gt;
&lt;/main&gt;</translation>
    </message>
    <message>
        <source>Connexion — organisation</source>
        <translation>Aanmelden — organisatie</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td data-label=&quot;Compétition&quot;&gt;&lt;a href=&quot;/organisation/competitions/%1&quot;&gt;</source>
        <translation>&lt;tr&gt;&lt;td data-label=&quot;Competitie&quot;&gt;&lt;a href=&quot;/organisation/competitions/%1&quot;&gt;</translation>
    </message>
    <message>
        <source>Organisation</source>
        <translation>Organisatie</translation>
    </message>
    <message>
        <source>&lt;main&gt;
&lt;p&gt;&lt;a class=&quot;bouton&quot; href=&quot;/organisation/competitions/nouvelle&quot;&gt;Nouvelle compétition&lt;/a&gt;&lt;/p&gt;
</source>
        <translation>&lt;main&gt;
&lt;p&gt;&lt;a class=&quot;bouton&quot; href=&quot;/organisation/competitions/nouvelle&quot;&gt;Nieuwe competitie&lt;/a&gt;&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Prénom</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licentie</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Moyenne </source>
        <translation>Moyenne </translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td data-label=&quot;Joueur&quot;&gt;&lt;a href=&quot;/organisation/joueurs/%1&quot;&gt;</source>
        <translation>&lt;tr&gt;&lt;td data-label=&quot;Speler&quot;&gt;&lt;a href=&quot;/organisation/joueurs/%1&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/a&gt;&lt;/td&gt;&lt;td data-label=&quot;Licence&quot;&gt;</source>
        <translation>&lt;/a&gt;&lt;/td&gt;&lt;td data-label=&quot;Licentie&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Club&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Club&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Moyennes&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Moyennes&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;vide&quot;&gt;Aucun joueur enregistré.&lt;/p&gt;
</source>
        <translation>&lt;p class=&quot;vide&quot;&gt;Geen spelers opgeslagen.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes&quot; id=&quot;liste-joueurs&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot;&gt;Joueur&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Licence&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Club&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Moyennes&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</source>
        <translation>&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes&quot; id=&quot;liste-joueurs&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot;&gt;Speler&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Licentie&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Club&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Moyennes&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Ajouter un joueur&lt;/h2&gt;
&lt;form method=&quot;post&quot; action=&quot;/organisation/joueurs&quot; class=&quot;formulaire&quot;&gt;
</source>
        <translation>&lt;h2&gt;Speler toevoegen&lt;/h2&gt;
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
        <translation>&lt;button type=&quot;submit&quot;&gt;Toevoegen&lt;/button&gt;
&lt;/form&gt;
&lt;h2&gt;Lijst importeren&lt;/h2&gt;
&lt;p&gt;Een CSV-bestand (scheidingsteken „;” of „,”, UTF-8 of Windows-1252) waarvan de eerste regel de kolommen noemt (hun Franse namen): &lt;code&gt;Nom;Prénom;Licence;Club;Moyenne Libre;Moyenne Cadre 47/2;…&lt;/code&gt; (één kolom „Moyenne” per spelsoort, decimale komma of punt). Zonder kolom „Prénom” wordt de naam geschreven als „ACHTERNAAM Voornaam”. Een speler van wie de licentie bekend is, wordt bijgewerkt. Eén foute regel en er wordt niets geïmporteerd.&lt;/p&gt;
&lt;form method=&quot;post&quot; action=&quot;/organisation/joueurs/import&quot; enctype=&quot;multipart/form-data&quot; class=&quot;formulaire&quot;&gt;
</translation>
    </message>
    <message>
        <source>&lt;label&gt;Fichier &lt;input type=&quot;file&quot; name=&quot;fichier&quot; accept=&quot;.csv,text/csv,text/plain&quot; required&gt;&lt;/label&gt;
&lt;button type=&quot;submit&quot;&gt;Importer&lt;/button&gt;
&lt;/form&gt;
&lt;/main&gt;</source>
        <translation>&lt;label&gt;Bestand &lt;input type=&quot;file&quot; name=&quot;fichier&quot; accept=&quot;.csv,text/csv,text/plain&quot; required&gt;&lt;/label&gt;
&lt;button type=&quot;submit&quot;&gt;Importeren&lt;/button&gt;
&lt;/form&gt;
&lt;/main&gt;</translation>
    </message>
    <message>
        <source>Joueurs — organisation</source>
        <translation>Spelers — organisatie</translation>
    </message>
    <message>
        <source>&lt;button type=&quot;submit&quot;&gt;Enregistrer&lt;/button&gt;
&lt;/form&gt;
&lt;p&gt;&lt;a href=&quot;/organisation/joueurs&quot;&gt;Retour aux joueurs&lt;/a&gt;&lt;/p&gt;
&lt;/main&gt;</source>
        <translation>&lt;button type=&quot;submit&quot;&gt;Opslaan&lt;/button&gt;
&lt;/form&gt;
&lt;p&gt;&lt;a href=&quot;/organisation/joueurs&quot;&gt;Terug naar de spelers&lt;/a&gt;&lt;/p&gt;
&lt;/main&gt;</translation>
    </message>
    <message>
        <source> — organisation</source>
        <translation> — organisatie</translation>
    </message>
    <message>
        <source>Réglages de la compétition</source>
        <translation>Instellingen van de competitie</translation>
    </message>
    <message>
        <source>Nouvelle compétition</source>
        <translation>Nieuwe competitie</translation>
    </message>
    <message>
        <source>&lt;fieldset&gt;&lt;legend&gt;La compétition&lt;/legend&gt;
</source>
        <translation>&lt;fieldset&gt;&lt;legend&gt;De competitie&lt;/legend&gt;
</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Discipline</source>
        <translation>Spelsoort</translation>
    </message>
    <message>
        <source>&lt;p&gt;Format : </source>
        <translation>&lt;p&gt;Opzet: </translation>
    </message>
    <message>
        <source>, poules de </source>
        <translation>, poules van </translation>
    </message>
    <message>
        <source> (fixés par le tirage)&lt;/p&gt;
</source>
        <translation> (vastgelegd door de loting)&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Opzet</translation>
    </message>
    <message>
        <source>Joueurs par poule</source>
        <translation>Spelers per poule</translation>
    </message>
    <message>
        <source>Qualifiés par poule</source>
        <translation>Door per poule</translation>
    </message>
    <message>
        <source>Match pour la 3e place</source>
        <translation>Partij om de 3e plaats</translation>
    </message>
    <message>
        <source>Égalité dans le tableau final</source>
        <translation>Gelijkspel in de eindronde</translation>
    </message>
    <message>
        <source>Reprises supplémentaires</source>
        <translation>Extra beurten</translation>
    </message>
    <message>
        <source>Vainqueur désigné par l&apos;arbitre</source>
        <translation>Winnaar aangewezen door de scheidsrechter</translation>
    </message>
    <message>
        <source>Matchs d&apos;un joueur qui abandonne</source>
        <translation>Partijen van een speler die opgeeft</translation>
    </message>
    <message>
        <source>Comptés forfaits (2 points à l&apos;adversaire)</source>
        <translation>Als forfait geteld (2 punten voor de tegenstander)</translation>
    </message>
    <message>
        <source>Annulés (retirés du classement)</source>
        <translation>Geannuleerd (uit de stand gehaald)</translation>
    </message>
    <message>
        <source>&lt;label&gt;Tables (une par ligne, telles qu&apos;elles diffusent) &lt;textarea name=&quot;tables&quot; rows=&quot;3&quot;&gt;</source>
        <translation>&lt;label&gt;Tafels (één per regel, zoals ze uitzenden) &lt;textarea name=&quot;tables&quot; rows=&quot;3&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;fieldset&gt;&lt;legend&gt;Distance et reprises&lt;/legend&gt;
</source>
        <translation>&lt;fieldset&gt;&lt;legend&gt;Te maken en beurten&lt;/legend&gt;
</translation>
    </message>
    <message>
        <source>Distance (points)</source>
        <translation>Te maken (caramboles)</translation>
    </message>
    <message>
        <source>Limite de reprises (0 : aucune)</source>
        <translation>Beurtenlimiet (0: geen)</translation>
    </message>
    <message>
        <source>Reprise d&apos;égalisation</source>
        <translation>Nabeurt</translation>
    </message>
    <message>
        <source>Handicap : distance et limite de chacun selon sa moyenne de référence</source>
        <translation>Handicap: te maken en limiet van elke speler volgens zijn referentiemoyenne</translation>
    </message>
    <message>
        <source>&lt;label&gt;Barème du handicap pour la discipline (une ligne par palier : &lt;code&gt;moyenne à partir de ; distance ; reprises&lt;/code&gt;, par ex. &lt;code&gt;0,000 ; 40 ; 30&lt;/code&gt;) &lt;textarea name=&quot;bareme&quot; rows=&quot;5&quot;&gt;</source>
        <translation>&lt;label&gt;Handicaptabel voor de spelsoort (één regel per trede: &lt;code&gt;moyenne vanaf ; te maken ; beurten&lt;/code&gt;, bijv. &lt;code&gt;0,000 ; 40 ; 30&lt;/code&gt;) &lt;textarea name=&quot;bareme&quot; rows=&quot;5&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;fieldset&gt;&lt;legend&gt;Temps de coup&lt;/legend&gt;
</source>
        <translation>&lt;fieldset&gt;&lt;legend&gt;Stoottijd&lt;/legend&gt;
</translation>
    </message>
    <message>
        <source>Secondes par coup (0 : sans)</source>
        <translation>Seconden per stoot (0: geen)</translation>
    </message>
    <message>
        <source>Alerte à (secondes restantes)</source>
        <translation>Waarschuwing bij (resterende seconden)</translation>
    </message>
    <message>
        <source>Prolongations par joueur</source>
        <translation>Verlengingen per speler</translation>
    </message>
    <message>
        <source>Prolongation automatique quand le temps est écoulé</source>
        <translation>Automatische verlenging als de tijd om is</translation>
    </message>
    <message>
        <source>&lt;fieldset class=&quot;joueurs-choisis&quot;&gt;&lt;legend&gt;Joueurs&lt;/legend&gt;
</source>
        <translation>&lt;fieldset class=&quot;joueurs-choisis&quot;&gt;&lt;legend&gt;Spelers&lt;/legend&gt;
</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;vide&quot;&gt;Aucun joueur : &lt;a href=&quot;/organisation/joueurs&quot;&gt;ajoutez-en ou importez une liste&lt;/a&gt;.&lt;/p&gt;
</source>
        <translation>&lt;p class=&quot;vide&quot;&gt;Geen spelers: &lt;a href=&quot;/organisation/joueurs&quot;&gt;voeg er toe of importeer een lijst&lt;/a&gt;.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;fieldset&gt;&lt;legend&gt;Export pour la fédération (facultatif)&lt;/legend&gt;
</source>
        <translation>&lt;fieldset&gt;&lt;legend&gt;Export voor de bond (optioneel)&lt;/legend&gt;
</translation>
    </message>
    <message>
        <source>Mode de jeu (vide : la discipline)</source>
        <translation>Spelvorm (leeg: de spelsoort)</translation>
    </message>
    <message>
        <source>Enregistrer les réglages</source>
        <translation>Instellingen opslaan</translation>
    </message>
    <message>
        <source>Créer la compétition</source>
        <translation>Competitie aanmaken</translation>
    </message>
    <message>
        <source>Compétition — organisation</source>
        <translation>Competitie — organisatie</translation>
    </message>
    <message>
        <source>Réglages&lt;/a&gt; · &lt;a href=&quot;/competitions/%1&quot;&gt;Page publique&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/tv&quot;&gt;Écran de salle&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/impression&quot;&gt;Impression&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/export.csv&quot;&gt;Export CSV&lt;/a&gt;&lt;/p&gt;
</source>
        <translation>Instellingen&lt;/a&gt; · &lt;a href=&quot;/competitions/%1&quot;&gt;Openbare pagina&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/tv&quot;&gt;Zaalscherm&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/impression&quot;&gt;Afdrukken&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/export.csv&quot;&gt;CSV-export&lt;/a&gt;&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Tirer le tableau</source>
        <translation>Eindronde loten</translation>
    </message>
    <message>
        <source>Tirer les poules</source>
        <translation>Poules loten</translation>
    </message>
    <message>
        <source>Refaire le tirage</source>
        <translation>Opnieuw loten</translation>
    </message>
    <message>
        <source>Lancer le tableau final</source>
        <translation>Eindronde starten</translation>
    </message>
    <message>
        <source> &lt;strong&gt;(abandon)&lt;/strong&gt;</source>
        <translation> &lt;strong&gt;(opgegeven)&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>Abandon</source>
        <translation>Opgave</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Joueurs (%1)&lt;/h2&gt;
&lt;ul class=&quot;inscrits&quot;&gt;
</source>
        <translation>&lt;h2&gt;Spelers (%1)&lt;/h2&gt;
&lt;ul class=&quot;inscrits&quot;&gt;
</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Matchs&lt;/h2&gt;
</source>
        <translation>&lt;h2&gt;Partijen&lt;/h2&gt;
</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Car.</translation>
    </message>
    <message>
        <source>Reprises</source>
        <translation>Beurten</translation>
    </message>
    <message>
        <source>Meilleure série</source>
        <translation>Hoogste serie</translation>
    </message>
    <message>
        <source>&lt;fieldset class=&quot;departage&quot;&gt;&lt;legend&gt;En cas d&apos;égalité : reprises supplémentaires&lt;/legend&gt;
</source>
        <translation>&lt;fieldset class=&quot;departage&quot;&gt;&lt;legend&gt;Bij gelijkspel: extra beurten&lt;/legend&gt;
</translation>
    </message>
    <message>
        <source>Reprises jouées</source>
        <translation>Gespeelde beurten</translation>
    </message>
    <message>
        <source>Points joueur 1</source>
        <translation>Caramboles speler 1</translation>
    </message>
    <message>
        <source>Points joueur 2</source>
        <translation>Caramboles speler 2</translation>
    </message>
    <message>
        <source>En cas d&apos;égalité, vainqueur désigné par l&apos;arbitre</source>
        <translation>Bij gelijkspel, winnaar aangewezen door de scheidsrechter</translation>
    </message>
    <message>
        <source>&lt;section class=&quot;saisie&quot; id=&quot;saisie-%1&quot;&gt;&lt;h3&gt;Match %1 · </source>
        <translation>&lt;section class=&quot;saisie&quot; id=&quot;saisie-%1&quot;&gt;&lt;h3&gt;Partij %1 · </translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tafel</translation>
    </message>
    <message>
        <source>Date du match</source>
        <translation>Datum van de partij</translation>
    </message>
    <message>
        <source>Corriger le résultat</source>
        <translation>Uitslag corrigeren</translation>
    </message>
    <message>
        <source>Enregistrer le résultat</source>
        <translation>Uitslag opslaan</translation>
    </message>
    <message>
        <source>Valider le résultat</source>
        <translation>Uitslag bevestigen</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Saisie des résultats (feuilles papier)&lt;/h2&gt;
</source>
        <translation>&lt;h2&gt;Uitslagen invoeren (papieren bladen)&lt;/h2&gt;
</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td data-label=&quot;Quand&quot;&gt;</source>
        <translation>&lt;tr&gt;&lt;td data-label=&quot;Wanneer&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Qui&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Wie&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Adresse&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Adres&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Action&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Actie&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Détail&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Detail&quot;&gt;</translation>
    </message>
    <message>
        <source>Journal des actions</source>
        <translation>Logboek van de acties</translation>
    </message>
    <message>
        <source>&lt;main&gt;
&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes&quot; id=&quot;journal&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot;&gt;Quand&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Qui&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Adresse&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Action&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Détail&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</source>
        <translation>&lt;main&gt;
&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes&quot; id=&quot;journal&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot;&gt;Wanneer&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Wie&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Adres&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Actie&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Detail&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</translation>
    </message>
    <message>
        <source>Journal — organisation</source>
        <translation>Logboek — organisatie</translation>
    </message>
</context>
<context>
    <name>CompetitionStore</name>
    <message>
        <source>la compétition a été modifiée entre-temps (par un autre organisateur ?) : rechargez la page et recommencez</source>
        <translation>de competitie is intussen gewijzigd (door een andere organisator?): laad de pagina opnieuw en probeer het nog eens</translation>
    </message>
    <message>
        <source>validation refusée par la base</source>
        <translation>vastleggen geweigerd door de database</translation>
    </message>
    <message>
        <source>transaction refusée</source>
        <translation>transactie geweigerd</translation>
    </message>
    <message>
        <source>enregistrement des moyennes refusé</source>
        <translation>opslaan van de moyennes geweigerd</translation>
    </message>
    <message>
        <source>impossible de créer la table des versions</source>
        <translation>kan de versietabel niet aanmaken</translation>
    </message>
    <message>
        <source>mise à jour de la base refusée</source>
        <translation>bijwerken van de database geweigerd</translation>
    </message>
    <message>
        <source>version de la base illisible</source>
        <translation>versie van de database onleesbaar</translation>
    </message>
    <message>
        <source>la base est d&apos;une version plus récente (%1) que ce programme (%2) : mettez zelvano-club à jour</source>
        <translation>de database heeft een nieuwere versie (%1) dan dit programma (%2): werk zelvano-club bij</translation>
    </message>
    <message>
        <source>mise à jour de la base (version %1) refusée</source>
        <translation>bijwerken van de database (versie %1) geweigerd</translation>
    </message>
    <message>
        <source>enregistrement du mot de passe refusé</source>
        <translation>opslaan van het wachtwoord geweigerd</translation>
    </message>
    <message>
        <source>enregistrement de l&apos;organisateur refusé</source>
        <translation>opslaan van de organisator geweigerd</translation>
    </message>
    <message>
        <source>fin des sessions refusée</source>
        <translation>beëindigen van de sessies geweigerd</translation>
    </message>
    <message>
        <source>lecture des organisateurs refusée</source>
        <translation>lezen van de organisatoren geweigerd</translation>
    </message>
    <message>
        <source>ouverture de la session refusée</source>
        <translation>openen van de sessie geweigerd</translation>
    </message>
    <message>
        <source>lecture de la session refusée</source>
        <translation>lezen van de sessie geweigerd</translation>
    </message>
    <message>
        <source>fin de la session refusée</source>
        <translation>beëindigen van de sessie geweigerd</translation>
    </message>
    <message>
        <source>écriture du journal refusée</source>
        <translation>schrijven in het logboek geweigerd</translation>
    </message>
    <message>
        <source>lecture du journal refusée</source>
        <translation>lezen van het logboek geweigerd</translation>
    </message>
    <message>
        <source>lecture des joueurs refusée</source>
        <translation>lezen van de spelers geweigerd</translation>
    </message>
    <message>
        <source>lecture des moyennes refusée</source>
        <translation>lezen van de moyennes geweigerd</translation>
    </message>
    <message>
        <source>lecture du joueur refusée</source>
        <translation>lezen van de speler geweigerd</translation>
    </message>
    <message>
        <source>enregistrement du joueur refusé</source>
        <translation>opslaan van de speler geweigerd</translation>
    </message>
    <message>
        <source>enregistrement du joueur refusé : pas d&apos;identifiant rendu</source>
        <translation>opslaan van de speler geweigerd: geen nummer teruggegeven</translation>
    </message>
    <message>
        <source>joueur introuvable</source>
        <translation>speler niet gevonden</translation>
    </message>
    <message>
        <source>lecture des compétitions refusée</source>
        <translation>lezen van de competities geweigerd</translation>
    </message>
    <message>
        <source>création de la compétition refusée</source>
        <translation>aanmaken van de competitie geweigerd</translation>
    </message>
    <message>
        <source>compétition introuvable après sa création</source>
        <translation>competitie niet gevonden na het aanmaken</translation>
    </message>
    <message>
        <source>lecture de la compétition refusée</source>
        <translation>lezen van de competitie geweigerd</translation>
    </message>
    <message>
        <source>enregistrement de la compétition refusé</source>
        <translation>opslaan van de competitie geweigerd</translation>
    </message>
    <message>
        <source>résultat d&apos;un match inconnu (%1)</source>
        <translation>uitslag van een onbekende partij (%1)</translation>
    </message>
    <message>
        <source>compétition introuvable</source>
        <translation>competitie niet gevonden</translation>
    </message>
    <message>
        <source>lecture du match refusée</source>
        <translation>lezen van de partij geweigerd</translation>
    </message>
    <message>
        <source>match de compétition inconnu (%1)</source>
        <translation>onbekende competitiepartij (%1)</translation>
    </message>
    <message>
        <source>lecture de la feuille refusée</source>
        <translation>lezen van het blad geweigerd</translation>
    </message>
    <message>
        <source>feuille introuvable après son enregistrement</source>
        <translation>blad niet gevonden na het opslaan</translation>
    </message>
</context>
<context>
    <name>DbFrameSink</name>
    <message>
        <source>rien (trame incomplète, %1 lignes reçues, non enregistrée)</source>
        <translation>niets (onvolledig frame, %1 regels ontvangen, niet opgeslagen)</translation>
    </message>
</context>
<context>
    <name>Draw</name>
    <message>
        <source>Des résultats sont déjà enregistrés : le tirage ne peut plus changer.</source>
        <translation>Er zijn al uitslagen opgeslagen: de loting kan niet meer veranderen.</translation>
    </message>
    <message>
        <source>Il faut au moins deux joueurs pour une compétition.</source>
        <translation>Een competitie heeft minstens twee spelers nodig.</translation>
    </message>
    <message>
        <source>Deux joueurs ont le même identifiant (%1).</source>
        <translation>Twee spelers hebben hetzelfde nummer (%1).</translation>
    </message>
</context>
<context>
    <name>FrameSpool</name>
    <message>
        <source>le dossier d&apos;attente %1 est un fichier</source>
        <translation>de wachtmap %1 is een bestand</translation>
    </message>
    <message>
        <source>impossible de créer le dossier d&apos;attente %1 : %2</source>
        <translation>kan de wachtmap %1 niet aanmaken: %2</translation>
    </message>
    <message>
        <source>impossible d&apos;écrire dans le dossier d&apos;attente %1 : %2</source>
        <translation>kan niet schrijven in de wachtmap %1: %2</translation>
    </message>
    <message>
        <source>écriture impossible dans le fichier d&apos;attente %1 : %2</source>
        <translation>schrijven in het wachtbestand %1 onmogelijk: %2</translation>
    </message>
    <message>
        <source>impossible de créer le fichier d&apos;attente %1 : %2</source>
        <translation>kan het wachtbestand %1 niet aanmaken: %2</translation>
    </message>
    <message>
        <source>aucun nom libre dans le dossier d&apos;attente %1</source>
        <translation>geen vrije naam in de wachtmap %1</translation>
    </message>
    <message>
        <source>fichier d&apos;attente %1 illisible, laissé en place : %2</source>
        <translation>wachtbestand %1 onleesbaar, laten staan: %2</translation>
    </message>
    <message>
        <source>fichier d&apos;attente %1 d&apos;un format inconnu, laissé en place</source>
        <translation>wachtbestand %1 met onbekende opmaak, laten staan</translation>
    </message>
    <message>
        <source>feuilles du fichier d&apos;attente %1 non enregistrées, laissé en place : %2</source>
        <translation>bladen van wachtbestand %1 niet opgeslagen, laten staan: %2</translation>
    </message>
</context>
<context>
    <name>Handicap</name>
    <message>
        <source>Ligne %1 du tableau de handicap : la discipline manque.</source>
        <translation>Regel %1 van de handicaptabel: de spelsoort ontbreekt.</translation>
    </message>
    <message>
        <source>Ligne %1 du tableau de handicap : la moyenne doit être comprise entre 0 et 999,999.</source>
        <translation>Regel %1 van de handicaptabel: de moyenne moet tussen 0 en 999,999 liggen.</translation>
    </message>
    <message>
        <source>Ligne %1 du tableau de handicap : la distance doit être comprise entre 1 et %2 points.</source>
        <translation>Regel %1 van de handicaptabel: te maken moet tussen 1 en %2 caramboles liggen.</translation>
    </message>
    <message>
        <source>Ligne %1 du tableau de handicap : la limite doit être comprise entre 0 (aucune) et %2 reprises.</source>
        <translation>Regel %1 van de handicaptabel: de limiet moet tussen 0 (geen) en %2 beurten liggen.</translation>
    </message>
    <message>
        <source>Lignes %1 et %2 du tableau de handicap : même discipline et même moyenne de départ (%3).</source>
        <translation>Regels %1 en %2 van de handicaptabel: zelfde spelsoort en zelfde beginmoyenne (%3).</translation>
    </message>
</context>
<context>
    <name>HttpFront</name>
    <message>
        <source>Requête trop lente : elle doit arriver en entier en </source>
        <translation>Verzoek te traag: het moet volledig aankomen binnen </translation>
    </message>
    <message>
        <source>Adresse trop longue</source>
        <translation>Adres te lang</translation>
    </message>
    <message>
        <source>En-têtes de la requête trop longs</source>
        <translation>Headers van het verzoek te lang</translation>
    </message>
    <message>
        <source>Requête illisible</source>
        <translation>Onleesbaar verzoek</translation>
    </message>
    <message>
        <source>Version de HTTP non prise en charge</source>
        <translation>HTTP-versie niet ondersteund</translation>
    </message>
    <message>
        <source>En-tête illisible</source>
        <translation>Onleesbare header</translation>
    </message>
    <message>
        <source>Longueur de contenu illisible</source>
        <translation>Onleesbare inhoudslengte</translation>
    </message>
    <message>
        <source>Adresse refusée</source>
        <translation>Adres geweigerd</translation>
    </message>
    <message>
        <source>Longueur du contenu requise (Content-Length)</source>
        <translation>Inhoudslengte vereist (Content-Length)</translation>
    </message>
    <message>
        <source>Envoi trop gros : %1 Kio au plus</source>
        <translation>Verzending te groot: hoogstens %1 KiB</translation>
    </message>
    <message>
        <source>Serveur occupé : réessayez dans un instant</source>
        <translation>Server bezet: probeer het zo opnieuw</translation>
    </message>
</context>
<context>
    <name>Knockout</name>
    <message>
        <source>Il reste 1 match de poule à jouer.</source>
        <translation>Er moet nog 1 poulepartij gespeeld worden.</translation>
    </message>
    <message>
        <source>Il reste %1 matchs de poule à jouer.</source>
        <translation>Er moeten nog %1 poulepartijen gespeeld worden.</translation>
    </message>
    <message>
        <source>Cette compétition n&apos;a pas de phase finale après des poules.</source>
        <translation>Deze competitie heeft geen eindronde na poules.</translation>
    </message>
    <message>
        <source>La phase finale est déjà tirée.</source>
        <translation>De eindronde is al geloot.</translation>
    </message>
    <message>
        <source>Il faut au moins deux qualifiés pour une phase finale.</source>
        <translation>Een eindronde heeft minstens twee geplaatste spelers nodig.</translation>
    </message>
    <message>
        <source>Un match de la phase finale a déjà un résultat : le tirage ne peut plus être annulé.</source>
        <translation>Een partij van de eindronde heeft al een uitslag: de loting kan niet meer ongedaan worden.</translation>
    </message>
</context>
<context>
    <name>LiveHub</name>
    <message>
        <source>Chemin inconnu</source>
        <translation>Onbekend pad</translation>
    </message>
    <message>
        <source>Trop de connexions sans présentation depuis cette adresse</source>
        <translation>Te veel verbindingen zonder aanmelding vanaf dit adres</translation>
    </message>
    <message>
        <source>Pas de présentation reçue</source>
        <translation>Geen aanmelding ontvangen</translation>
    </message>
    <message>
        <source>Message binaire refusé</source>
        <translation>Binair bericht geweigerd</translation>
    </message>
    <message>
        <source>table refusée depuis %1 : %2</source>
        <translation>tafel geweigerd vanaf %1: %2</translation>
    </message>
    <message>
        <source>Message trop long</source>
        <translation>Bericht te lang</translation>
    </message>
    <message>
        <source>Message illisible (objet JSON attendu)</source>
        <translation>Onleesbaar bericht (JSON-object verwacht)</translation>
    </message>
    <message>
        <source>Présentation attendue</source>
        <translation>Aanmelding verwacht</translation>
    </message>
    <message>
        <source>Instantané trop long (%1 octets, %2 au plus)</source>
        <translation>Momentopname te lang (%1 bytes, hoogstens %2)</translation>
    </message>
    <message>
        <source>Trop d&apos;essais de clé depuis cette adresse : réessayez dans %1 s</source>
        <translation>Te veel sleutelpogingen vanaf dit adres: probeer opnieuw over %1 s</translation>
    </message>
    <message>
        <source>Clé du club incorrecte</source>
        <translation>Clubsleutel onjuist</translation>
    </message>
    <message>
        <source>Nom de table vide</source>
        <translation>Tafelnaam leeg</translation>
    </message>
    <message>
        <source>Nom de table trop long</source>
        <translation>Tafelnaam te lang</translation>
    </message>
    <message>
        <source>Table déjà en direct</source>
        <translation>Tafel al live</translation>
    </message>
    <message>
        <source>Trop de tables en direct (%1 au plus)</source>
        <translation>Te veel tafels live (hoogstens %1)</translation>
    </message>
    <message>
        <source>table « %1 » en direct depuis %2</source>
        <translation>tafel „%1” live vanaf %2</translation>
    </message>
    <message>
        <source>table « %1 » hors ligne</source>
        <translation>tafel „%1” offline</translation>
    </message>
    <message>
        <source>Trop de spectateurs depuis cette adresse</source>
        <translation>Te veel kijkers vanaf dit adres</translation>
    </message>
    <message>
        <source>Trop de spectateurs connectés</source>
        <translation>Te veel kijkers verbonden</translation>
    </message>
    <message>
        <source>table « %1 » hors ligne (instance muette)</source>
        <translation>tafel „%1” offline (instantie zwijgt)</translation>
    </message>
    <message>
        <source>table « %1 » muette depuis %2 s</source>
        <translation>tafel „%1” stil sinds %2 s</translation>
    </message>
    <message>
        <source>écoute des notifications PostgreSQL refusée</source>
        <translation>luisteren naar PostgreSQL-meldingen geweigerd</translation>
    </message>
    <message>
        <source>instantané trop long pour être partagé (%1 octets)</source>
        <translation>momentopname te lang om te delen (%1 bytes)</translation>
    </message>
    <message>
        <source>partage de l&apos;instantané refusé par PostgreSQL</source>
        <translation>delen van de momentopname geweigerd door PostgreSQL</translation>
    </message>
</context>
<context>
    <name>Organiser</name>
    <message>
        <source>Le nom est obligatoire.</source>
        <translation>De naam is verplicht.</translation>
    </message>
    <message>
        <source>Un champ est trop long (nom, prénom et club : 100 caractères, licence : 30).</source>
        <translation>Een veld is te lang (naam, voornaam en club: 100 tekens, licentie: 30).</translation>
    </message>
    <message>
        <source>Moyenne en %1 « %2 » illisible : attendu par ex. 2,345.</source>
        <translation>Moyenne in %1 „%2” onleesbaar: verwacht bijv. 2,345.</translation>
    </message>
    <message>
        <source>Discipline inconnue.</source>
        <translation>Onbekende spelsoort.</translation>
    </message>
    <message>
        <source>Format inconnu.</source>
        <translation>Onbekende opzet.</translation>
    </message>
    <message>
        <source>Joueurs par poule : de 3 à 8.</source>
        <translation>Spelers per poule: 3 tot 8.</translation>
    </message>
    <message>
        <source>Qualifiés par poule : 1 ou 2.</source>
        <translation>Door per poule: 1 of 2.</translation>
    </message>
    <message>
        <source>Départage inconnu.</source>
        <translation>Onbekende beslissing.</translation>
    </message>
    <message>
        <source>Choix des forfaits inconnu.</source>
        <translation>Onbekende keuze voor forfaits.</translation>
    </message>
    <message>
        <source>Nom de table trop long (60 caractères au plus) : « %1… ».</source>
        <translation>Tafelnaam te lang (hoogstens 60 tekens): „%1…”.</translation>
    </message>
    <message>
        <source>La table « %1 » est nommée deux fois.</source>
        <translation>Tafel „%1” staat er twee keer.</translation>
    </message>
    <message>
        <source>64 tables au plus.</source>
        <translation>Hoogstens 64 tafels.</translation>
    </message>
    <message>
        <source>Distance : un nombre de 0 à %1.</source>
        <translation>Te maken: een getal van 0 tot %1.</translation>
    </message>
    <message>
        <source>Limite de reprises : un nombre de 0 à %1.</source>
        <translation>Beurtenlimiet: een getal van 0 tot %1.</translation>
    </message>
    <message>
        <source>Secondes par coup : de 0 à 3600.</source>
        <translation>Seconden per stoot: 0 tot 3600.</translation>
    </message>
    <message>
        <source>Alerte du temps de coup : de 0 à 3600 secondes.</source>
        <translation>Waarschuwing stoottijd: 0 tot 3600 seconden.</translation>
    </message>
    <message>
        <source>Prolongations : de 0 à 99.</source>
        <translation>Verlengingen: 0 tot 99.</translation>
    </message>
    <message>
        <source>Barème, ligne %1 : « %2 » : attendu « moyenne ; distance ; reprises », par ex. « 1,500 ; 60 ; 30 ».</source>
        <translation>Handicaptabel, regel %1: „%2”: verwacht „moyenne ; te maken ; beurten”, bijv. „1,500 ; 60 ; 30”.</translation>
    </message>
    <message>
        <source>Méthode non prise en charge</source>
        <translation>Methode niet ondersteund</translation>
    </message>
    <message>
        <source>Session d&apos;organisateur requise : connectez-vous d&apos;abord (/organisation/connexion).</source>
        <translation>Organisatorsessie vereist: meld u eerst aan (/organisation/connexion).</translation>
    </message>
    <message>
        <source>Ces pages sont en lecture seule</source>
        <translation>Deze pagina&apos;s zijn alleen-lezen</translation>
    </message>
    <message>
        <source>Compétition introuvable</source>
        <translation>Competitie niet gevonden</translation>
    </message>
    <message>
        <source>Durée de rotation incorrecte : de 3 à 600 secondes</source>
        <translation>Wisseltijd onjuist: 3 tot 600 seconden</translation>
    </message>
    <message>
        <source>Page introuvable</source>
        <translation>Pagina niet gevonden</translation>
    </message>
    <message>
        <source>Trop de tentatives de connexion manquées depuis cette adresse : réessayez dans %1 s.</source>
        <translation>Te veel mislukte aanmeldpogingen vanaf dit adres: probeer opnieuw over %1 s.</translation>
    </message>
    <message>
        <source>Formulaire illisible.</source>
        <translation>Onleesbaar formulier.</translation>
    </message>
    <message>
        <source>Formulaire expiré ou venu d&apos;ailleurs : rechargez la page de connexion.</source>
        <translation>Formulier verlopen of van elders: laad de aanmeldpagina opnieuw.</translation>
    </message>
    <message>
        <source>Nom ou mot de passe incorrect.</source>
        <translation>Naam of wachtwoord onjuist.</translation>
    </message>
    <message>
        <source>Joueur enregistré.</source>
        <translation>Speler opgeslagen.</translation>
    </message>
    <message>
        <source>Compétition enregistrée.</source>
        <translation>Competitie opgeslagen.</translation>
    </message>
    <message>
        <source>Tirage fait.</source>
        <translation>Loting gedaan.</translation>
    </message>
    <message>
        <source>Tableau final tiré.</source>
        <translation>Eindronde geloot.</translation>
    </message>
    <message>
        <source>Abandon enregistré.</source>
        <translation>Opgave opgeslagen.</translation>
    </message>
    <message>
        <source>Résultat enregistré.</source>
        <translation>Uitslag opgeslagen.</translation>
    </message>
    <message>
        <source>Résultat validé.</source>
        <translation>Uitslag bevestigd.</translation>
    </message>
    <message>
        <source>%1 joueur(s) importé(s) ou mis à jour.</source>
        <translation>%1 speler(s) geïmporteerd of bijgewerkt.</translation>
    </message>
    <message>
        <source>Envoi illisible.</source>
        <translation>Onleesbare verzending.</translation>
    </message>
    <message>
        <source>Formulaire illisible : type de contenu non pris en charge.</source>
        <translation>Onleesbaar formulier: inhoudstype niet ondersteund.</translation>
    </message>
    <message>
        <source>Jeton de formulaire absent ou incorrect : rechargez la page et recommencez.</source>
        <translation>Formuliertoken ontbreekt of is onjuist: laad de pagina opnieuw en probeer het nog eens.</translation>
    </message>
    <message>
        <source>Aucun fichier envoyé.</source>
        <translation>Geen bestand verzonden.</translation>
    </message>
    <message>
        <source>Joueur introuvable</source>
        <translation>Speler niet gevonden</translation>
    </message>
    <message>
        <source>Joueur inconnu dans la liste.</source>
        <translation>Onbekende speler in de lijst.</translation>
    </message>
    <message>
        <source>Joueur inconnu dans cette compétition.</source>
        <translation>Onbekende speler in deze competitie.</translation>
    </message>
    <message>
        <source>Match inconnu dans cette compétition.</source>
        <translation>Onbekende partij in deze competitie.</translation>
    </message>
    <message>
        <source>Ce match n&apos;a pas de résultat à valider.</source>
        <translation>Deze partij heeft geen uitslag om te bevestigen.</translation>
    </message>
    <message>
        <source>Les joueurs de ce match ne sont pas encore connus.</source>
        <translation>De spelers van deze partij zijn nog niet bekend.</translation>
    </message>
    <message>
        <source>Match %1 : points, reprises et séries sont des nombres entiers positifs.</source>
        <translation>Partij %1: caramboles, beurten en series zijn positieve gehele getallen.</translation>
    </message>
    <message>
        <source>Vainqueur désigné incorrect.</source>
        <translation>Aangewezen winnaar onjuist.</translation>
    </message>
    <message>
        <source>Table inconnue dans cette compétition.</source>
        <translation>Onbekende tafel in deze competitie.</translation>
    </message>
    <message>
        <source>Match %1 : </source>
        <translation>Partij %1: </translation>
    </message>
    <message>
        <source>Date du match incorrecte : attendu AAAA-MM-JJ.</source>
        <translation>Datum van de partij onjuist: verwacht JJJJ-MM-DD.</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Tables en direct</source>
        <translation>Tafels live</translation>
    </message>
    <message>
        <source>Matchs</source>
        <translation>Partijen</translation>
    </message>
    <message>
        <source>Joueurs</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Compétitions</source>
        <translation>Competities</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>&lt;header&gt;&lt;h1&gt;Tables en direct&lt;/h1&gt;%1&lt;/header&gt;
&lt;main&gt;
&lt;p class=&quot;etat-direct&quot; data-etat&gt;Connexion au direct…&lt;/p&gt;
&lt;div id=&quot;tables&quot; class=&quot;tables&quot; data-live=&quot;all&quot;&gt;
&lt;p class=&quot;vide&quot;&gt;Aucune table ne diffuse pour le moment.&lt;/p&gt;
&lt;/div&gt;
&lt;/main&gt;</source>
        <translation>&lt;header&gt;&lt;h1&gt;Tafels live&lt;/h1&gt;%1&lt;/header&gt;
&lt;main&gt;
&lt;p class=&quot;etat-direct&quot; data-etat&gt;Verbinden met live…&lt;/p&gt;
&lt;div id=&quot;tables&quot; class=&quot;tables&quot; data-live=&quot;all&quot;&gt;
&lt;p class=&quot;vide&quot;&gt;Er zendt op dit moment geen tafel uit.&lt;/p&gt;
&lt;/div&gt;
&lt;/main&gt;</translation>
    </message>
    <message>
        <source>Tables en direct — club</source>
        <translation>Tafels live — club</translation>
    </message>
    <message>
        <source>&lt;main id=&quot;tables&quot; class=&quot;tables&quot; data-live=&quot;one&quot; data-table=&quot;%1&quot;&gt;
&lt;p class=&quot;vide&quot;&gt;%2 : en attente de la table…&lt;/p&gt;
&lt;/main&gt;
&lt;p class=&quot;etat-direct&quot; data-etat&gt;Connexion au direct…&lt;/p&gt;</source>
        <translation>&lt;main id=&quot;tables&quot; class=&quot;tables&quot; data-live=&quot;one&quot; data-table=&quot;%1&quot;&gt;
&lt;p class=&quot;vide&quot;&gt;%2: wachten op de tafel…&lt;/p&gt;
&lt;/main&gt;
&lt;p class=&quot;etat-direct&quot; data-etat&gt;Verbinden met live…&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td data-label=&quot;Date&quot;&gt;&lt;a href=&quot;/matches/%1&quot;&gt;%2&lt;/a&gt;&lt;/td&gt;&lt;td data-label=&quot;Table&quot;&gt;%3&lt;/td&gt;&lt;td data-label=&quot;Joueur 1&quot;&gt;&lt;a href=&quot;%4&quot;&gt;%5&lt;/a&gt;&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Points&quot;&gt;%6&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Points&quot;&gt;%7&lt;/td&gt;&lt;td data-label=&quot;Joueur 2&quot;&gt;&lt;a href=&quot;%8&quot;&gt;%9&lt;/a&gt;&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Reprises&quot;&gt;%10&lt;/td&gt;&lt;/tr&gt;
</source>
        <translation>&lt;tr&gt;&lt;td data-label=&quot;Datum&quot;&gt;&lt;a href=&quot;/matches/%1&quot;&gt;%2&lt;/a&gt;&lt;/td&gt;&lt;td data-label=&quot;Tafel&quot;&gt;%3&lt;/td&gt;&lt;td data-label=&quot;Speler 1&quot;&gt;&lt;a href=&quot;%4&quot;&gt;%5&lt;/a&gt;&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Car.&quot;&gt;%6&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Car.&quot;&gt;%7&lt;/td&gt;&lt;td data-label=&quot;Speler 2&quot;&gt;&lt;a href=&quot;%8&quot;&gt;%9&lt;/a&gt;&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Beurten&quot;&gt;%10&lt;/td&gt;&lt;/tr&gt;
</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;vide&quot;&gt;Aucune feuille ne correspond.&lt;/p&gt;</source>
        <translation>&lt;p class=&quot;vide&quot;&gt;Geen enkel blad komt overeen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 feuille(s)%2.&lt;/p&gt;
&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes matchs&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot;&gt;Date&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Table&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Joueur 1&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Points&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Points&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Joueur 2&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Reprises&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
%3&lt;/tbody&gt;&lt;/table&gt;&lt;/div&gt;</source>
        <translation>&lt;p&gt;%1 blad(en)%2.&lt;/p&gt;
&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes matchs&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot;&gt;Datum&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Tafel&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Speler 1&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Car.&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Car.&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Speler 2&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Beurten&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
%3&lt;/tbody&gt;&lt;/table&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source> (les plus récentes)</source>
        <translation> (de meest recente)</translation>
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
        <translation>&lt;header&gt;&lt;h1&gt;Opgeslagen partijen&lt;/h1&gt;%1&lt;/header&gt;
&lt;main&gt;
&lt;form method=&quot;get&quot; action=&quot;/matches&quot; class=&quot;recherche&quot;&gt;
&lt;label&gt;Speler &lt;input type=&quot;search&quot; name=&quot;joueur&quot; value=&quot;%2&quot;&gt;&lt;/label&gt;
&lt;label&gt;Datum &lt;input type=&quot;date&quot; name=&quot;date&quot; value=&quot;%3&quot;&gt;&lt;/label&gt;
&lt;button type=&quot;submit&quot;&gt;Zoeken&lt;/button&gt;
&lt;/form&gt;
%4
&lt;/main&gt;</translation>
    </message>
    <message>
        <source>Matchs enregistrés — club</source>
        <translation>Opgeslagen partijen — club</translation>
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
&lt;p&gt;Gespeeld op %3%4; ontvangen op %5.&lt;/p&gt;
&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste feuille&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot; rowspan=&quot;2&quot;&gt;Beurt&lt;/th&gt;&lt;th scope=&quot;colgroup&quot; colspan=&quot;2&quot;&gt;&lt;a href=&quot;%6&quot;&gt;%7&lt;/a&gt;&lt;/th&gt;&lt;th scope=&quot;colgroup&quot; colspan=&quot;2&quot;&gt;&lt;a href=&quot;%8&quot;&gt;%9&lt;/a&gt;&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Serie&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Totaal&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Serie&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Totaal&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
%10&lt;/tbody&gt;
&lt;tfoot&gt;&lt;tr&gt;&lt;th scope=&quot;row&quot;&gt;Totaal&lt;/th&gt;&lt;td class=&quot;n&quot; colspan=&quot;2&quot;&gt;%11&lt;/td&gt;&lt;td class=&quot;n&quot; colspan=&quot;2&quot;&gt;%12&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;th scope=&quot;row&quot;&gt;Moyenne&lt;/th&gt;&lt;td class=&quot;n&quot; colspan=&quot;2&quot;&gt;%13&lt;/td&gt;&lt;td class=&quot;n&quot; colspan=&quot;2&quot;&gt;%14&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;th scope=&quot;row&quot;&gt;Hoogste serie&lt;/th&gt;&lt;td class=&quot;n&quot; colspan=&quot;2&quot;&gt;%15&lt;/td&gt;&lt;td class=&quot;n&quot; colspan=&quot;2&quot;&gt;%16&lt;/td&gt;&lt;/tr&gt;&lt;/tfoot&gt;
&lt;/table&gt;&lt;/div&gt;
&lt;/main&gt;</translation>
    </message>
    <message>
        <source> sur %1</source>
        <translation> op %1</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; &lt;span class=&quot;discret&quot;&gt;(%3 match%4)&lt;/span&gt;&lt;/li&gt;
</source>
        <translation>&lt;li&gt;&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; &lt;span class=&quot;discret&quot;&gt;(%3 partij%4)&lt;/span&gt;&lt;/li&gt;
</translation>
    </message>
    <message>
        <source>s</source>
        <comment>pluriel de « match »</comment>
        <translation>en</translation>
    </message>
    <message>
        <source>&lt;header&gt;&lt;h1&gt;Joueurs&lt;/h1&gt;%1&lt;/header&gt;
&lt;main&gt;
%2
&lt;/main&gt;</source>
        <translation>&lt;header&gt;&lt;h1&gt;Spelers&lt;/h1&gt;%1&lt;/header&gt;
&lt;main&gt;
%2
&lt;/main&gt;</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;vide&quot;&gt;Aucun match enregistré.&lt;/p&gt;</source>
        <translation>&lt;p class=&quot;vide&quot;&gt;Geen partijen opgeslagen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Joueurs — club</source>
        <translation>Spelers — club</translation>
    </message>
    <message>
        <source>&lt;svg class=&quot;graphe&quot; viewBox=&quot;0 0 %1 %2&quot; role=&quot;img&quot; aria-labelledby=&quot;graphe-titre&quot; xmlns=&quot;http://www.w3.org/2000/svg&quot;&gt;
&lt;title id=&quot;graphe-titre&quot;&gt;Moyenne par match de %3&lt;/title&gt;
</source>
        <translation>&lt;svg class=&quot;graphe&quot; viewBox=&quot;0 0 %1 %2&quot; role=&quot;img&quot; aria-labelledby=&quot;graphe-titre&quot; xmlns=&quot;http://www.w3.org/2000/svg&quot;&gt;
&lt;title id=&quot;graphe-titre&quot;&gt;Moyenne per partij van %3&lt;/title&gt;
</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td data-label=&quot;Date&quot;&gt;&lt;a href=&quot;/matches/%1&quot;&gt;%2&lt;/a&gt;&lt;/td&gt;&lt;td data-label=&quot;Adversaire&quot;&gt;&lt;a href=&quot;%3&quot;&gt;%4&lt;/a&gt;&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Score&quot;&gt;%5&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Reprises&quot;&gt;%6&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Moyenne&quot;&gt;%7&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Meilleure série&quot;&gt;%8&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Points de match&quot;&gt;%9&lt;/td&gt;&lt;/tr&gt;
</source>
        <translation>&lt;tr&gt;&lt;td data-label=&quot;Datum&quot;&gt;&lt;a href=&quot;/matches/%1&quot;&gt;%2&lt;/a&gt;&lt;/td&gt;&lt;td data-label=&quot;Tegenstander&quot;&gt;&lt;a href=&quot;%3&quot;&gt;%4&lt;/a&gt;&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Score&quot;&gt;%5&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Beurten&quot;&gt;%6&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Moyenne&quot;&gt;%7&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Hoogste serie&quot;&gt;%8&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Matchpunten&quot;&gt;%9&lt;/td&gt;&lt;/tr&gt;
</translation>
    </message>
    <message>
        <source> — joueur</source>
        <translation> — speler</translation>
    </message>
    <message>
        <source>&lt;header&gt;&lt;h1&gt;%1&lt;/h1&gt;%2&lt;/header&gt;
&lt;main&gt;
&lt;p role=&quot;alert&quot;&gt;%3 (erreur %4).&lt;/p&gt;
&lt;p&gt;&lt;a href=&quot;/&quot;&gt;Retour aux tables en direct&lt;/a&gt;&lt;/p&gt;
&lt;/main&gt;</source>
        <translation>&lt;header&gt;&lt;h1&gt;%1&lt;/h1&gt;%2&lt;/header&gt;
&lt;main&gt;
&lt;p role=&quot;alert&quot;&gt;%3 (fout %4).&lt;/p&gt;
&lt;p&gt;&lt;a href=&quot;/&quot;&gt;Terug naar de tafels live&lt;/a&gt;&lt;/p&gt;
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
&lt;div&gt;&lt;dt&gt;Partijen&lt;/dt&gt;&lt;dd data-stat=&quot;matchs&quot;&gt;%3&lt;/dd&gt;&lt;/div&gt;
&lt;div&gt;&lt;dt&gt;Car.&lt;/dt&gt;&lt;dd data-stat=&quot;points&quot;&gt;%4&lt;/dd&gt;&lt;/div&gt;
&lt;div&gt;&lt;dt&gt;Beurten&lt;/dt&gt;&lt;dd data-stat=&quot;reprises&quot;&gt;%5&lt;/dd&gt;&lt;/div&gt;
&lt;div&gt;&lt;dt&gt;Alg. moyenne&lt;/dt&gt;&lt;dd data-stat=&quot;moyenne&quot;&gt;%6&lt;/dd&gt;&lt;/div&gt;
&lt;div&gt;&lt;dt&gt;Hoogste serie&lt;/dt&gt;&lt;dd data-stat=&quot;serie&quot;&gt;%7&lt;/dd&gt;&lt;/div&gt;
&lt;div&gt;&lt;dt&gt;Matchpunten&lt;/dt&gt;&lt;dd data-stat=&quot;pointsmatch&quot;&gt;%8&lt;/dd&gt;&lt;/div&gt;
&lt;div&gt;&lt;dt&gt;Gewonnen, gelijk, verloren&lt;/dt&gt;&lt;dd data-stat=&quot;bilan&quot;&gt;%9 – %10 – %11&lt;/dd&gt;&lt;/div&gt;
&lt;/dl&gt;
&lt;section&gt;
&lt;h2&gt;Moyenne per partij&lt;/h2&gt;
%12
&lt;/section&gt;
&lt;section&gt;
&lt;h2&gt;Partijen&lt;/h2&gt;
&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot;&gt;Datum&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Tegenstander&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Score&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Beurten&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Moyenne&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Hoogste serie&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Matchpunten&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
%13&lt;/tbody&gt;&lt;/table&gt;&lt;/div&gt;
&lt;p class=&quot;discret&quot;&gt;Matchpunten: 2 voor winst, 1 voor gelijkspel, 0 voor verlies (volgens de regels van de partij als de tafel ze met het blad heeft gestuurd, anders wint het hoogste totaal).&lt;/p&gt;
&lt;/section&gt;
&lt;/main&gt;</translation>
    </message>
</context>
<context>
    <name>PlayerImport</name>
    <message>
        <source>Le fichier est vide.</source>
        <translation>Het bestand is leeg.</translation>
    </message>
    <message>
        <source>Ligne 1 : guillemet non refermé.</source>
        <translation>Regel 1: aanhalingsteken niet gesloten.</translation>
    </message>
    <message>
        <source>Ligne 1 : colonne « %1 » : discipline inconnue (connues : %2).</source>
        <translation>Regel 1: kolom „%1”: onbekende spelsoort (bekend: %2).</translation>
    </message>
    <message>
        <source>Ligne 1 : la première ligne doit nommer les colonnes, dont « Nom » (par ex. Nom;Prénom;Licence;Club;Moyenne Libre).</source>
        <translation>Regel 1: de eerste regel moet de kolommen noemen, waaronder „Nom” (bijv. Nom;Prénom;Licence;Club;Moyenne Libre).</translation>
    </message>
    <message>
        <source>Ligne %1 : </source>
        <translation>Regel %1: </translation>
    </message>
    <message>
        <source>guillemet non refermé.</source>
        <translation>aanhalingsteken niet gesloten.</translation>
    </message>
    <message>
        <source>%1 champs pour %2 colonnes (séparateur « %3 » dans un champ sans guillemets ?).</source>
        <translation>%1 velden voor %2 kolommen (scheidingsteken „%3” in een veld zonder aanhalingstekens?).</translation>
    </message>
    <message>
        <source>le nom est vide.</source>
        <translation>de naam is leeg.</translation>
    </message>
    <message>
        <source>un champ est trop long (nom, prénom et club : 100 caractères, licence : 30).</source>
        <translation>een veld is te lang (naam, voornaam en club: 100 tekens, licentie: 30).</translation>
    </message>
    <message>
        <source>moyenne en %1 « %2 » illisible (attendu par ex. 2,345 ou 2.345).</source>
        <translation>moyenne in %1 „%2” onleesbaar (verwacht bijv. 2,345 of 2.345).</translation>
    </message>
    <message>
        <source>Rien n&apos;a été importé. </source>
        <translation>Er is niets geïmporteerd. </translation>
    </message>
    <message>
        <source> … et %1 autres lignes fautives.</source>
        <translation> … en nog %1 foute regels.</translation>
    </message>
    <message>
        <source>Aucun joueur dans le fichier.</source>
        <translation>Geen spelers in het bestand.</translation>
    </message>
</context>
<context>
    <name>SheetRules</name>
    <message>
        <source>Match nul à élimination directe : l&apos;arbitre doit désigner le vainqueur.</source>
        <translation>Gelijkspel in een knock-outpartij: de scheidsrechter moet de winnaar aanwijzen.</translation>
    </message>
    <message>
        <source>Match nul à élimination directe : les reprises supplémentaires ne départagent pas encore les joueurs.</source>
        <translation>Gelijkspel in een knock-outpartij: de extra beurten beslissen nog niet tussen de spelers.</translation>
    </message>
    <message>
        <source>Ce match n&apos;a ni distance ni limite de reprises : son résultat ne peut pas être classé.</source>
        <translation>Deze partij heeft geen te maken caramboles en geen beurtenlimiet: de uitslag kan niet in de stand.</translation>
    </message>
    <message>
        <source>Le match n&apos;est pas terminé.</source>
        <translation>De partij is niet afgelopen.</translation>
    </message>
    <message>
        <source>Le score du joueur %1 n&apos;est pas valable (points, reprises ou série).</source>
        <translation>De score van speler %1 is ongeldig (caramboles, beurten of serie).</translation>
    </message>
    <message>
        <source>Le joueur %1 a plus de points (%2) que sa distance (%3).</source>
        <translation>Speler %1 heeft meer caramboles (%2) dan te maken (%3).</translation>
    </message>
    <message>
        <source>Les reprises ne vont pas ensemble : le joueur 2 a joué autant de reprises que le joueur 1, ou une de moins quand le joueur 1 a fini sans reprise d&apos;égalisation.</source>
        <translation>De beurten kloppen niet: speler 2 speelt evenveel beurten als speler 1, of één minder als speler 1 uitmaakte zonder nabeurt.</translation>
    </message>
    <message>
        <source>Le joueur 2 n&apos;a joué aucune reprise : il ne peut pas avoir de points.</source>
        <translation>Speler 2 heeft geen beurt gespeeld: hij kan geen caramboles hebben.</translation>
    </message>
    <message>
        <source>Ce score n&apos;est pas celui d&apos;un match terminé avec ces règles (distance, limite, reprise d&apos;égalisation).</source>
        <translation>Deze score is niet die van een afgelopen partij met deze regels (te maken, limiet, nabeurt).</translation>
    </message>
</context>
<context>
    <name>TableStore</name>
    <message>
        <source>proposé à %1</source>
        <translation>aangeboden aan %1</translation>
    </message>
    <message>
        <source>en cours</source>
        <translation>bezig</translation>
    </message>
    <message>
        <source>refusé par %1</source>
        <translation>geweigerd door %1</translation>
    </message>
    <message>
        <source>terminé</source>
        <translation>afgelopen</translation>
    </message>
</context>
<context>
    <name>club.js</name>
    <message>
        <source>Joueur</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Meilleure série</source>
        <translation>Hoogste serie</translation>
    </message>
    <message>
        <source>Dernière série</source>
        <translation>Laatste serie</translation>
    </message>
    <message>
        <source>Temps</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Te maken</translation>
    </message>
    <message>
        <source>Reste</source>
        <translation>Nog</translation>
    </message>
    <message>
        <source>au jeu</source>
        <translation>aan stoot</translation>
    </message>
    <message>
        <source>Reprises</source>
        <translation>Beurten</translation>
    </message>
    <message>
        <source>Série en cours</source>
        <translation>Lopende serie</translation>
    </message>
    <message>
        <source>Moyenne générale</source>
        <translation>Alg. moyenne</translation>
    </message>
    <message>
        <source>Temps de la série</source>
        <translation>Tijd van de serie</translation>
    </message>
    <message>
        <source>Temps de coup</source>
        <translation>Stoottijd</translation>
    </message>
    <message>
        <source>Prolongations</source>
        <translation>Verlengingen</translation>
    </message>
    <message>
        <source>Discipline</source>
        <translation>Spelsoort</translation>
    </message>
    <message>
        <source>Limite de reprises</source>
        <translation>Beurtenlimiet</translation>
    </message>
    <message>
        <source>points de match</source>
        <translation>matchpunten</translation>
    </message>
    <message>
        <source>Reprise d&apos;égalisation</source>
        <translation>Nabeurt</translation>
    </message>
    <message>
        <source>Rep.</source>
        <translation>Brt.</translation>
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
        <translation>volledig scherm</translation>
    </message>
    <message>
        <source>Direct connecté</source>
        <translation>Live verbonden</translation>
    </message>
    <message>
        <source>Direct interrompu, nouvelle tentative…</source>
        <translation>Live onderbroken, nieuwe poging…</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>langue inconnue : %1 (fr, nl, de ou en)</source>
        <translation>onbekende taal: %1 (fr, nl, de of en)</translation>
    </message>
    <message>
        <source>nom d&apos;organisateur incorrect : 1 à 100 caractères, sans espace au début ni à la fin</source>
        <translation>onjuiste organisatornaam: 1 tot 100 tekens, zonder spatie aan het begin of het eind</translation>
    </message>
    <message>
        <source>nom d&apos;organisateur incorrect : caractère de contrôle</source>
        <translation>onjuiste organisatornaam: stuurteken</translation>
    </message>
    <message>
        <source>libsodium ne démarre pas (source d&apos;aléa indisponible)</source>
        <translation>libsodium start niet (geen bron van willekeur)</translation>
    </message>
    <message>
        <source>Mot de passe : </source>
        <translation>Wachtwoord: </translation>
    </message>
    <message>
        <source>aucun mot de passe lu sur l&apos;entrée standard</source>
        <translation>geen wachtwoord gelezen op de standaardinvoer</translation>
    </message>
    <message>
        <source>Encore une fois : </source>
        <translation>Nog een keer: </translation>
    </message>
    <message>
        <source>les deux mots de passe diffèrent : rien n&apos;est changé</source>
        <translation>de twee wachtwoorden verschillen: er is niets gewijzigd</translation>
    </message>
    <message>
        <source>organisateur « %1 » créé dans %2</source>
        <translation>organisator „%1” aangemaakt in %2</translation>
    </message>
    <message>
        <source>mot de passe de l&apos;organisateur « %1 » changé dans %2 (ses sessions ouvertes sont fermées)</source>
        <translation>wachtwoord van organisator „%1” gewijzigd in %2 (de open sessies zijn gesloten)</translation>
    </message>
    <message>
        <source>Serveur du club : feuilles reçues sur le port des feuilles, tables en direct et historique des joueurs dans le navigateur.</source>
        <translation>Clubserver: wedstrijdbladen ontvangen op de bladenpoort, tafels live en spelershistorie in de browser.</translation>
    </message>
    <message>
        <source>Affiche cette aide.</source>
        <translation>Toont deze hulp.</translation>
    </message>
    <message>
        <source>Adresse d&apos;écoute (0.0.0.0 par défaut).</source>
        <translation>Luisteradres (standaard 0.0.0.0).</translation>
    </message>
    <message>
        <source>adresse</source>
        <comment>nom de valeur d&apos;une option</comment>
        <translation>adres</translation>
    </message>
    <message>
        <source>Port des pages et du direct (8080).</source>
        <translation>Poort van de pagina&apos;s en live (8080).</translation>
    </message>
    <message>
        <source>Port des feuilles envoyées (50000).</source>
        <translation>Poort van de verzonden bladen (50000).</translation>
    </message>
    <message>
        <source>Base : un fichier SQLite, ou postgresql://utilisateur:motdepasse@hôte[:port]/base (zelvano-club.sqlite dans le dossier de données par défaut).</source>
        <translation>Database: een SQLite-bestand, of postgresql://gebruiker:wachtwoord@host[:poort]/database (standaard zelvano-club.sqlite in de gegevensmap).</translation>
    </message>
    <message>
        <source>base</source>
        <comment>nom de valeur d&apos;une option</comment>
        <translation>database</translation>
    </message>
    <message>
        <source>Dossier de la base SQLite (dossier courant par défaut).</source>
        <translation>Map van de SQLite-database (standaard de huidige map).</translation>
    </message>
    <message>
        <source>dossier</source>
        <comment>nom de valeur d&apos;une option</comment>
        <translation>map</translation>
    </message>
    <message>
        <source>Fichier de la clé du club demandée aux tableaux qui diffusent (sans ce fichier, toute clé est acceptée).</source>
        <translation>Bestand met de clubsleutel die uitzendende scoreborden moeten geven (zonder dit bestand wordt elke sleutel aanvaard).</translation>
    </message>
    <message>
        <source>fichier</source>
        <comment>nom de valeur d&apos;une option</comment>
        <translation>bestand</translation>
    </message>
    <message>
        <source>Dossier où chaque trame reçue attend d&apos;être enregistrée dans la base (par défaut : le fichier SQLite suivi de -spool ; avec PostgreSQL, zelvano-club-spool dans le dossier de données).</source>
        <translation>Map waarin elk ontvangen frame wacht tot het in de database is opgeslagen (standaard: het SQLite-bestand gevolgd door -spool; met PostgreSQL zelvano-club-spool in de gegevensmap).</translation>
    </message>
    <message>
        <source>À l&apos;arrêt (SIGTERM, SIGINT), délai en ms laissé aux trames en cours pour être reçues et enregistrées (10000).</source>
        <translation>Bij het stoppen (SIGTERM, SIGINT): tijd in ms voor lopende frames om ontvangen en opgeslagen te worden (10000).</translation>
    </message>
    <message>
        <source>N&apos;écrit que les erreurs.</source>
        <translation>Schrijft alleen de fouten.</translation>
    </message>
    <message>
        <source>Charge un fichier historique (FeuilleMatch.txt) dans la base, puis s&apos;arrête.</source>
        <translation>Laadt een historiekbestand (FeuilleMatch.txt) in de database en stopt dan.</translation>
    </message>
    <message>
        <source>Crée l&apos;organisateur NOM ou change son mot de passe (demandé deux fois sans écho ; hors d&apos;un terminal, lu sur la première ligne de l&apos;entrée standard), puis s&apos;arrête.</source>
        <translation>Maakt organisator NAAM aan of wijzigt het wachtwoord (twee keer gevraagd zonder echo; buiten een terminal gelezen op de eerste regel van de standaardinvoer) en stopt dan.</translation>
    </message>
    <message>
        <source>NOM</source>
        <comment>nom de valeur d&apos;une option</comment>
        <translation>NAAM</translation>
    </message>
    <message>
        <source>Langue des pages, des messages et de la console : fr (par défaut), nl, de ou en. Sans elle, chaque page suit la langue du navigateur ou le choix du visiteur.</source>
        <translation>Taal van de pagina&apos;s, de meldingen en de console: fr (standaard), nl, de of en. Zonder deze optie volgt elke pagina de taal van de browser of de keuze van de bezoeker.</translation>
    </message>
    <message>
        <source>code</source>
        <comment>nom de valeur d&apos;une option</comment>
        <translation>code</translation>
    </message>
    <message>
        <source>option inconnue : </source>
        <translation>onbekende optie: </translation>
    </message>
    <message>
        <source> (--help pour la liste)</source>
        <translation> (--help voor de lijst)</translation>
    </message>
    <message>
        <source>une option attend une valeur après elle (--help pour la liste)</source>
        <translation>een optie verwacht een waarde erna (--help voor de lijst)</translation>
    </message>
    <message>
        <source>Utilisation :</source>
        <translation>Gebruik:</translation>
    </message>
    <message>
        <source>Options :</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>argument inattendu : %1</source>
        <translation>onverwacht argument: %1</translation>
    </message>
    <message>
        <source>adresse d&apos;écoute incorrecte : %1</source>
        <translation>onjuist luisteradres: %1</translation>
    </message>
    <message>
        <source>port des pages incorrect : %1</source>
        <translation>onjuiste poort van de pagina&apos;s: %1</translation>
    </message>
    <message>
        <source>port des feuilles incorrect : %1</source>
        <translation>onjuiste bladenpoort: %1</translation>
    </message>
    <message>
        <source>le dossier de données %1 n&apos;existe pas</source>
        <translation>de gegevensmap %1 bestaat niet</translation>
    </message>
    <message>
        <source>délai d&apos;arrêt incorrect : %1</source>
        <translation>onjuiste stoptijd: %1</translation>
    </message>
    <message>
        <source>impossible de lire le fichier de clé %1 : %2</source>
        <translation>kan het sleutelbestand %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>lecture refusée</source>
        <translation>lezen geweigerd</translation>
    </message>
    <message>
        <source>fichier absent</source>
        <translation>bestand ontbreekt</translation>
    </message>
    <message>
        <source>la première ligne du fichier de clé %1 est vide</source>
        <translation>de eerste regel van het sleutelbestand %1 is leeg</translation>
    </message>
    <message>
        <source>%1 : %2 feuilles lues, %3 enregistrées, %4 déjà connues%5%6</source>
        <translation>%1: %2 bladen gelezen, %3 opgeslagen, %4 al bekend%5%6</translation>
    </message>
    <message>
        <source> en échec (</source>
        <translation> mislukt (</translation>
    </message>
    <message>
        <source>, %1 lignes illisibles ignorées</source>
        <translation>, %1 onleesbare regels overgeslagen</translation>
    </message>
    <message>
        <source>arrêt demandé : plus de nouvelle feuille, celles en cours de réception sont enregistrées avant l&apos;arrêt</source>
        <translation>stop gevraagd: geen nieuwe bladen meer, de bladen die binnenkomen worden voor het stoppen opgeslagen</translation>
    </message>
    <message>
        <source>arrêté</source>
        <translation>gestopt</translation>
    </message>
</context>
</TS>

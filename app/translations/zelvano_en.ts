<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>Dialogs</name>
    <message>
        <source>Avertissement</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>Le disque est plein.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Le quota du disque est atteint.</source>
        <translation>The disk quota is reached.</translation>
    </message>
    <message>
        <source>Accès refusé.</source>
        <translation>Access denied.</translation>
    </message>
    <message>
        <source>Le support est en lecture seule.</source>
        <translation>The medium is read-only.</translation>
    </message>
    <message>
        <source>Un dossier porte ce nom.</source>
        <translation>A folder has this name.</translation>
    </message>
    <message>
        <source>Le dossier n&apos;existe pas.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>Le chemin ne mène pas à un dossier.</source>
        <translation>The path does not lead to a folder.</translation>
    </message>
    <message>
        <source>Erreur d&apos;entrée-sortie du disque.</source>
        <translation>Disk input/output error.</translation>
    </message>
    <message>
        <source>Le nom du fichier est trop long.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>Trop de fichiers ouverts.</source>
        <translation>Too many open files.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Impossible d&apos;écrire dans %1</source>
        <translation>Cannot write to %1</translation>
    </message>
</context>
<context>
    <name>InningsGridModel</name>
    <message>
        <source>Reprise</source>
        <translation>Inning</translation>
    </message>
    <message>
        <source>Pts1</source>
        <translation>Pts1</translation>
    </message>
    <message>
        <source>Pts2</source>
        <translation>Pts2</translation>
    </message>
</context>
<context>
    <name>InningsTable</name>
    <message>
        <source>Le fichier &quot;%1&quot; n&apos;est pas une sauvegarde de feuille de match valide. %2</source>
        <translation>The file &quot;%1&quot; is not a valid match sheet backup. %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;effectuer cette opération sur un ensemble de données fermé</source>
        <translation>This operation cannot be done on a closed dataset</translation>
    </message>
    <message>
        <source>L&apos;ensemble de données n&apos;est pas en mode édition ou insertion</source>
        <translation>The dataset is not in edit or insert mode</translation>
    </message>
    <message>
        <source>Index de champ hors limites (%1)</source>
        <translation>Field index out of range (%1)</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier &quot;%1&quot;. %2</source>
        <translation>Cannot open the file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier &quot;%1&quot;. %2</source>
        <translation>Cannot read the file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Impossible de créer le fichier &quot;%1&quot;. %2</source>
        <translation>Cannot create the file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;effectuer cette opération sur un ensemble de données vide</source>
        <translation>This operation cannot be done on an empty dataset</translation>
    </message>
</context>
<context>
    <name>LivePublisher</name>
    <message>
        <source>connexion refusée</source>
        <translation>connection refused</translation>
    </message>
    <message>
        <source>adresse introuvable</source>
        <translation>address not found</translation>
    </message>
    <message>
        <source>connexion fermée par le serveur</source>
        <translation>connection closed by the server</translation>
    </message>
    <message>
        <source>délai dépassé</source>
        <translation>timed out</translation>
    </message>
    <message>
        <source>réseau indisponible</source>
        <translation>network unavailable</translation>
    </message>
    <message>
        <source>erreur réseau</source>
        <translation>network error</translation>
    </message>
    <message>
        <source>adresse du serveur club vide</source>
        <translation>club server address empty</translation>
    </message>
    <message>
        <source>nom de la table vide</source>
        <translation>table name empty</translation>
    </message>
    <message>
        <source>port du serveur club incorrect</source>
        <translation>club server port incorrect</translation>
    </message>
    <message>
        <source>adresse du serveur club incorrecte : « %1 »</source>
        <translation>club server address incorrect: “%1”</translation>
    </message>
    <message>
        <source>Diffusion en direct arrêtée</source>
        <translation>Live broadcast stopped</translation>
    </message>
    <message>
        <source>Diffusion en direct impossible : %1</source>
        <translation>Live broadcast impossible: %1</translation>
    </message>
    <message>
        <source>Connexion au serveur club %1:%2…</source>
        <translation>Connecting to the club server %1:%2…</translation>
    </message>
    <message>
        <source>En direct sur le serveur club %1:%2 (table « %3 »)</source>
        <translation>Live on the club server %1:%2 (table “%3”)</translation>
    </message>
    <message>
        <source>Refusé par le serveur club : %1</source>
        <translation>Refused by the club server: %1</translation>
    </message>
    <message>
        <source>Serveur club %1:%2 injoignable : %3. Nouvel essai automatique.</source>
        <translation>Club server %1:%2 unreachable: %3. Retrying automatically.</translation>
    </message>
    <message>
        <source>raison non précisée</source>
        <translation>no reason given</translation>
    </message>
    <message>
        <source>Clé du club incorrecte</source>
        <translation>Club key incorrect</translation>
    </message>
    <message>
        <source>message d&apos;accueil refusé</source>
        <translation>greeting refused</translation>
    </message>
    <message>
        <source>connexion perdue</source>
        <translation>connection lost</translation>
    </message>
</context>
<context>
    <name>MatchRules</name>
    <message>
        <source>Le match s&apos;est terminé à la reprise %1 : la reprise %2 ne peut plus être modifiée.</source>
        <translation>The match ended at inning %1: inning %2 can no longer be changed.</translation>
    </message>
    <message>
        <source>Le match s&apos;est terminé à la reprise %1, sur la série %2 (sans reprise d&apos;égalisation) : %3 ne joue plus cette reprise.</source>
        <translation>The match ended at inning %1, on the run %2 (no equalizing inning): %3 no longer plays this inning.</translation>
    </message>
    <message>
        <source>La distance %1 est %2 : %3 la dépasse de %4.</source>
        <translation>The distance %1 is %2: %3 goes over it by %4.</translation>
    </message>
</context>
<context>
    <name>MatchSession</name>
    <message>
        <source>Le fichier a été conservé sous le nom :
%1</source>
        <translation>The file was kept under the name:
%1</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas pu être mis de côté ; copiez-le avant de saisir une série.</source>
        <translation>The file could not be set aside; copy it before entering a run.</translation>
    </message>
    <message>
        <source>La feuille du match en cours ne peut pas être relue.
%1
%2
Une nouvelle feuille est ouverte.</source>
        <translation>The sheet of the match in progress cannot be read.
%1
%2
A new sheet is open.</translation>
    </message>
    <message>
        <source>
Le match continue : chaque point reste en mémoire et sera enregistré dès qu&apos;une sauvegarde réussira.</source>
        <translation>
The match goes on: every point stays in memory and will be saved as soon as a save succeeds.</translation>
    </message>
</context>
<context>
    <name>MatchText</name>
    <message>
        <source>de %1</source>
        <translation>of %1</translation>
    </message>
    <message>
        <source>Victoire de %1</source>
        <translation>%1 wins</translation>
    </message>
    <message>
        <source>Match en cours</source>
        <translation>Match in progress</translation>
    </message>
    <message>
        <source>Match nul</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Match terminé</source>
        <translation>Match over</translation>
    </message>
    <message>
        <source>Série impossible : reste %1</source>
        <translation>Run not possible: %1 left</translation>
    </message>
    <message>
        <source>Match nul : reprises supplémentaires</source>
        <translation>Draw: further innings</translation>
    </message>
    <message>
        <source>Match nul : l&apos;arbitre désigne le vainqueur</source>
        <translation>Draw: the referee designates the winner</translation>
    </message>
    <message>
        <source> (reprises supplémentaires)</source>
        <translation> (further innings)</translation>
    </message>
    <message>
        <source> (décision de l&apos;arbitre)</source>
        <translation> (referee&apos;s decision)</translation>
    </message>
</context>
<context>
    <name>NetSend</name>
    <message>
        <source>le serveur ne lit plus les données depuis %1 secondes</source>
        <translation>the server has read no data for %1 seconds</translation>
    </message>
    <message>
        <source>le serveur a fermé la connexion</source>
        <translation>the server closed the connection</translation>
    </message>
    <message>
        <source>le réseau est coupé ou le serveur ne répond plus</source>
        <translation>the network is down or the server no longer answers</translation>
    </message>
    <message>
        <source>Serveur &quot;%1&quot; introuvable.</source>
        <translation>Server &quot;%1&quot; not found.</translation>
    </message>
    <message>
        <source>Connexion refusée par %1:%2 (aucun serveur à l&apos;écoute ?).</source>
        <translation>Connection refused by %1:%2 (no server listening?).</translation>
    </message>
    <message>
        <source>Aucune réponse de %1:%2 après %3 secondes.</source>
        <translation>No answer from %1:%2 after %3 seconds.</translation>
    </message>
    <message>
        <source>Envoi impossible vers %1:%2 : %3</source>
        <translation>Cannot send to %1:%2: %3</translation>
    </message>
    <message>
        <source>La connexion avec %1:%2 a été interrompue pendant l&apos;envoi : %3</source>
        <translation>The connection with %1:%2 was broken while sending: %3</translation>
    </message>
    <message>
        <source>Le serveur %1:%2 a reçu les feuilles mais n&apos;a pas pu les enregistrer (la raison est dans son journal).</source>
        <translation>The server %1:%2 received the sheets but could not store them (the reason is in its log).</translation>
    </message>
    <message>
        <source>%1 avant d&apos;avoir confirmé l&apos;enregistrement</source>
        <translation>%1 before confirming the sheets were stored</translation>
    </message>
</context>
<context>
    <name>SheetText</name>
    <message>
        <source>Le fichier historique :<byte value="xd"/>
%1<byte value="xd"/>
contient %2 lignes<byte value="xd"/>
après la compétition en cours faites en une copie et supprimez le de l&apos;emplacement actuel</source>
        <translation>The history file:<byte value="xd"/>
%1<byte value="xd"/>
holds %2 lines<byte value="xd"/>
after the current competition make a copy of it and delete it from where it is</translation>
    </message>
    <message>
        <source>Ligne %1 : l&apos;en-tête doit donner les noms des deux joueurs et la date, séparés par des tabulations.</source>
        <translation>Line %1: the header must give both players’ names and the date, separated by tabs.</translation>
    </message>
    <message>
        <source>Ligne %1 : une reprise doit donner les points des deux joueurs séparés par une tabulation.</source>
        <translation>Line %1: an inning must give both players’ points separated by a tab.</translation>
    </message>
    <message>
        <source>Ligne %1 : &apos;%2&apos; n&apos;est pas une valeur entière correcte.</source>
        <translation>Line %1: &apos;%2&apos; is not a valid whole number.</translation>
    </message>
</context>
<context>
    <name>SpeechSynth</name>
    <message>
        <source> Le tableau continue sans la voix.</source>
        <translation> The scoreboard goes on without the voice.</translation>
    </message>
    <message>
        <source>La voix « %1 » est absente des données d&apos;espeak-ng (paquet espeak-ng-data).</source>
        <translation>The voice “%1” is missing from espeak-ng’s data (package espeak-ng-data).</translation>
    </message>
    <message>
        <source>La voix « %1 » ne peut pas être chargée (erreur %2 d&apos;espeak-ng).</source>
        <translation>The voice “%1” cannot be loaded (espeak-ng error %2).</translation>
    </message>
    <message>
        <source>La voix est indisponible : les données du moteur de synthèse vocale espeak-ng sont introuvables (paquet espeak-ng-data).</source>
        <translation>The voice is unavailable: the data of the espeak-ng speech engine cannot be found (package espeak-ng-data).</translation>
    </message>
    <message>
        <source>La voix est indisponible : le moteur de synthèse vocale espeak-ng n&apos;a pas démarré (erreur %1).</source>
        <translation>The voice is unavailable: the espeak-ng speech engine did not start (error %1).</translation>
    </message>
    <message>
        <source>La synthèse vocale a échoué (erreur %1 d&apos;espeak-ng).</source>
        <translation>Speech synthesis failed (espeak-ng error %1).</translation>
    </message>
</context>
<context>
    <name>TMainFrm</name>
    <message>
        <source>Ce n&apos;est pas un dossier.</source>
        <translation>This is not a folder.</translation>
    </message>
    <message>
        <source>Le dossier partagé &quot;%1&quot; existe mais ce compte ne peut pas y écrire. %2
La feuille, l&apos;historique et les réglages sont enregistrés à la place dans :
%3
Ce n&apos;est pas la feuille partagée : donnez à ce compte le droit d&apos;écrire dans &quot;%1&quot; pour la retrouver.</source>
        <translation>The shared folder &quot;%1&quot; exists but this account cannot write to it. %2
The sheet, the history and the settings are saved instead in:
%3
This is not the shared sheet: give this account the right to write to &quot;%1&quot; to find it again.</translation>
    </message>
    <message>
        <source>Backup : </source>
        <translation>Backup: </translation>
    </message>
    <message>
        <source>Sauvegarde impossible : </source>
        <translation>Cannot save: </translation>
    </message>
    <message>
        <source>Supprimer la reprise %1 ?</source>
        <translation>Delete inning %1?</translation>
    </message>
    <message>
        <source>Effacer les données actuelles ?</source>
        <translation>Clear the current data?</translation>
    </message>
    <message>
        <source>Saisir le nom du joueur</source>
        <translation>Enter the player&apos;s name</translation>
    </message>
    <message>
        <source>Nom :</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Plus 1 (%1)</source>
        <translation>Plus 1 (%1)</translation>
    </message>
    <message>
        <source>Moins 1 (%1)</source>
        <translation>Minus 1 (%1)</translation>
    </message>
    <message>
        <source>OK (%1)</source>
        <translation>OK (%1)</translation>
    </message>
    <message>
        <source>Chrono (%1)</source>
        <translation>Timer (%1)</translation>
    </message>
    <message>
        <source>Prolongation (%1)</source>
        <translation>Extension (%1)</translation>
    </message>
    <message>
        <source>Vous devez sélectionner une action et une touche de code non nul sur la télécommande</source>
        <translation>Select an action and a remote control key whose code is not zero</translation>
    </message>
    <message>
        <source>Langue :</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Club :</source>
        <translation>Club:</translation>
    </message>
    <message>
        <source>Serveur :</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>adresse du serveur club</source>
        <translation>club server address</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Table :</source>
        <translation>Table:</translation>
    </message>
    <message>
        <source>Billard 1</source>
        <translation>Table 1</translation>
    </message>
    <message>
        <source>Clé du club :</source>
        <translation>Club key:</translation>
    </message>
    <message>
        <source>Diffusion en direct</source>
        <translation>Live broadcast</translation>
    </message>
    <message>
        <source>Le port du serveur club doit être un nombre entier de 1 à 65535 : « %1 » ne convient pas.
Le port %2 reste en service.</source>
        <translation>The club server port must be a whole number from 1 to 65535: “%1” is not valid.
Port %2 stays in use.</translation>
    </message>
    <message>
        <source>● En direct</source>
        <translation>● Live</translation>
    </message>
    <message>
        <source>● Connexion…</source>
        <translation>● Connecting…</translation>
    </message>
    <message>
        <source>● Direct refusé</source>
        <translation>● Live refused</translation>
    </message>
    <message>
        <source>● Hors ligne</source>
        <translation>● Offline</translation>
    </message>
    <message>
        <source>● Direct arrêté</source>
        <translation>● Live stopped</translation>
    </message>
    <message>
        <source>Match :</source>
        <translation>Match:</translation>
    </message>
    <message>
        <source>Discipline :</source>
        <translation>Discipline:</translation>
    </message>
    <message>
        <source>Distance joueur 1 :</source>
        <translation>Distance player 1:</translation>
    </message>
    <message>
        <source>aucune</source>
        <translation>none</translation>
    </message>
    <message>
        <source> pts</source>
        <translation> pts</translation>
    </message>
    <message>
        <source>Distance joueur 2 :</source>
        <translation>Distance player 2:</translation>
    </message>
    <message>
        <source>Limite de reprises :</source>
        <translation>Innings limit:</translation>
    </message>
    <message>
        <source>Reprise d&apos;égalisation</source>
        <translation>Equalizing inning</translation>
    </message>
    <message>
        <source>Temps par coup :</source>
        <translation>Shot clock:</translation>
    </message>
    <message>
        <source>aucun</source>
        <translation>none</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Alerte à :</source>
        <translation>Warning at:</translation>
    </message>
    <message>
        <source> s restantes</source>
        <translation> s left</translation>
    </message>
    <message>
        <source>Prolongations par joueur :</source>
        <translation>Extensions per player:</translation>
    </message>
    <message>
        <source>Sons du temps par coup</source>
        <translation>Shot clock sounds</translation>
    </message>
    <message>
        <source>Prolongation automatique</source>
        <translation>Automatic extension</translation>
    </message>
    <message>
        <source>À 0 s, une prolongation est prise d&apos;office pour le joueur qui en a encore une</source>
        <translation>At 0 s, an extension is taken automatically for a player who still has one</translation>
    </message>
    <message>
        <source>reste %1</source>
        <translation>%1 left</translation>
    </message>
    <message>
        <source>Points de match : %1 – %2</source>
        <translation>Match points: %1 – %2</translation>
    </message>
    <message>
        <source>Moyennes : %1 – %2</source>
        <translation>Averages: %1 – %2</translation>
    </message>
    <message>
        <source>Reprises : %1</source>
        <translation>Innings: %1</translation>
    </message>
    <message>
        <source>prolongations : %1</source>
        <translation>extensions: %1</translation>
    </message>
    <message>
        <source>Plus de prolongation</source>
        <translation>No extension left</translation>
    </message>
    <message>
        <source>Prolongation déjà accordée</source>
        <translation>Extension already granted</translation>
    </message>
    <message>
        <source>Temps écoulé</source>
        <translation>Time&apos;s up</translation>
    </message>
    <message>
        <source>la série %1 à la reprise %2</source>
        <translation>the run %1 at inning %2</translation>
    </message>
    <message>
        <source>la reprise %1</source>
        <translation>inning %1</translation>
    </message>
    <message>
        <source>les reprises %1 à %2</source>
        <translation>innings %1 to %2</translation>
    </message>
    <message>
        <source>Le match se termine maintenant à la reprise %1.
Ce qui a été saisi après la fin (%2) ne compte pas dans le résultat.
Le supprimer de la feuille ?</source>
        <translation>The match now ends at inning %1.
What was entered after the end (%2) does not count in the result.
Delete it from the sheet?</translation>
    </message>
    <message>
        <source> et </source>
        <translation> and </translation>
    </message>
    <message>
        <source>La feuille en cours est vide</source>
        <translation>The current sheet is empty</translation>
    </message>
    <message>
        <source>Feuille en cours vide</source>
        <translation>Current sheet empty</translation>
    </message>
    <message>
        <source>Aucune archive disponible</source>
        <translation>No archive available</translation>
    </message>
    <message>
        <source>Feuilles enregistrées par le serveur</source>
        <translation>Sheets stored by the server</translation>
    </message>
    <message>
        <source>Remettre à zéro le chrono en cours</source>
        <translation>Reset the running timer</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Utilitaires</source>
        <translation>Utilities</translation>
    </message>
    <message>
        <source>Nouveau match</source>
        <translation>New match</translation>
    </message>
    <message>
        <source>Nouveau match (F2)</source>
        <translation>New match (F2)</translation>
    </message>
    <message>
        <source>Imprimer la feuille</source>
        <translation>Print the sheet</translation>
    </message>
    <message>
        <source>Chronométrer les séries et afficher les temps cumulés</source>
        <translation>Time the runs and show the total times</translation>
    </message>
    <message>
        <source>Chronométrer les séries</source>
        <translation>Time the runs</translation>
    </message>
    <message>
        <source>Tableau de score</source>
        <translation>Scoreboard</translation>
    </message>
    <message>
        <source>Afficher ou masquer la moyenne générale</source>
        <translation>Show or hide the overall average</translation>
    </message>
    <message>
        <source>Modifier le nom du joueur</source>
        <translation>Change the player&apos;s name</translation>
    </message>
    <message>
        <source>Modifier le temps cumulé</source>
        <translation>Change the total time</translation>
    </message>
    <message>
        <source>Mettre le chrono en pause (*)</source>
        <translation>Pause the timer (*)</translation>
    </message>
    <message>
        <source>Relancer le chrono (*)</source>
        <translation>Restart the timer (*)</translation>
    </message>
    <message>
        <source>Moins 1 (-)</source>
        <translation>Minus 1 (-)</translation>
    </message>
    <message>
        <source>Plus 1 (+)</source>
        <translation>Plus 1 (+)</translation>
    </message>
    <message>
        <source>Valider la série (Entrée)</source>
        <translation>Confirm the run (Enter)</translation>
    </message>
    <message>
        <source>supprimer reprise</source>
        <translation>delete inning</translation>
    </message>
    <message>
        <source>Télécommande :</source>
        <translation>Remote control:</translation>
    </message>
    <message>
        <source>Action (code)</source>
        <translation>Action (code)</translation>
    </message>
    <message>
        <source>Test touche</source>
        <translation>Key test</translation>
    </message>
    <message>
        <source>plus 1</source>
        <translation>plus 1</translation>
    </message>
    <message>
        <source>moins 1</source>
        <translation>minus 1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Chrono</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Affecter touche</source>
        <translation>Assign key</translation>
    </message>
    <message>
        <source>Envoi feuille sur réseau wifi</source>
        <translation>Send the sheet over Wi-Fi</translation>
    </message>
    <message>
        <source>Host serveur :</source>
        <translation>Server host:</translation>
    </message>
    <message>
        <source>Port écoute :</source>
        <translation>Listening port:</translation>
    </message>
    <message>
        <source>feuille en cours</source>
        <translation>current sheet</translation>
    </message>
    <message>
        <source>archives</source>
        <translation>archives</translation>
    </message>
    <message>
        <source>Envoyer ...</source>
        <translation>Send ...</translation>
    </message>
    <message>
        <source>Voix :</source>
        <translation>Voice:</translation>
    </message>
    <message>
        <source>Voix</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>L&apos;arbitre annonce à voix haute la série, le score, le joueur à jouer, l&apos;alerte du temps par coup et le résultat</source>
        <translation>The referee announces aloud the run, the score, the player to play, the shot clock warning and the result</translation>
    </message>
    <message>
        <source>Langue de la voix :</source>
        <translation>Voice language:</translation>
    </message>
    <message>
        <source>Volume :</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Vitesse :</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source> mots/min</source>
        <translation> words/min</translation>
    </message>
    <message>
        <source>Libre</source>
        <translation>Straight rail</translation>
    </message>
    <message>
        <source>Bande</source>
        <translation>One-cushion</translation>
    </message>
    <message>
        <source>Cadre 47/2</source>
        <translation>Balkline 47/2</translation>
    </message>
    <message>
        <source>Cadre 71/2</source>
        <translation>Balkline 71/2</translation>
    </message>
    <message>
        <source>3 bandes</source>
        <translation>Three-cushion</translation>
    </message>
    <message>
        <source>Personnalisé</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Matchs attribués par le club</source>
        <translation>Matches assigned by the club</translation>
    </message>
    <message>
        <source>Le fichier des résultats pour le club (%1) ne peut pas être écrit : %2</source>
        <translation>The club&apos;s results file (%1) cannot be written: %2</translation>
    </message>
    <message>
        <source>Match retiré par l&apos;organisateur</source>
        <translation>Match withdrawn by the organiser</translation>
    </message>
    <message>
        <source>Résultat refusé par le serveur du club : %1</source>
        <translation>Result refused by the club server: %1</translation>
    </message>
    <message>
        <source>Match suivant : %1 – %2</source>
        <translation>Next match: %1 – %2</translation>
    </message>
    <message>
        <source>F2 : commencer ce match · Échap : refuser</source>
        <translation>F2: start this match · Esc: refuse</translation>
    </message>
    <message>
        <source>Match nul : qui gagne ?</source>
        <translation>Draw: who wins?</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>%1 / %2 points</source>
        <translation>%1 / %2 points</translation>
    </message>
    <message>
        <source>%1 reprises</source>
        <translation>%1 innings</translation>
    </message>
</context>
</TS>

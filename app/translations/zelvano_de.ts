<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
<context>
    <name>Dialogs</name>
    <message>
        <source>Avertissement</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>Le disque est plein.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Le quota du disque est atteint.</source>
        <translation>Das Speicherkontingent ist erreicht.</translation>
    </message>
    <message>
        <source>Accès refusé.</source>
        <translation>Zugriff verweigert.</translation>
    </message>
    <message>
        <source>Le support est en lecture seule.</source>
        <translation>Der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Un dossier porte ce nom.</source>
        <translation>Ein Ordner trägt diesen Namen.</translation>
    </message>
    <message>
        <source>Le dossier n&apos;existe pas.</source>
        <translation>Der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>Le chemin ne mène pas à un dossier.</source>
        <translation>Der Pfad führt nicht zu einem Ordner.</translation>
    </message>
    <message>
        <source>Erreur d&apos;entrée-sortie du disque.</source>
        <translation>Ein-/Ausgabefehler des Datenträgers.</translation>
    </message>
    <message>
        <source>Le nom du fichier est trop long.</source>
        <translation>Der Dateiname ist zu lang.</translation>
    </message>
    <message>
        <source>Trop de fichiers ouverts.</source>
        <translation>Zu viele geöffnete Dateien.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Impossible d&apos;écrire dans %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>InningsGridModel</name>
    <message>
        <source>Reprise</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Pts1</source>
        <translation>Pkt1</translation>
    </message>
    <message>
        <source>Pts2</source>
        <translation>Pkt2</translation>
    </message>
</context>
<context>
    <name>InningsTable</name>
    <message>
        <source>Le fichier &quot;%1&quot; n&apos;est pas une sauvegarde de feuille de match valide. %2</source>
        <translation>Die Datei &quot;%1&quot; ist keine gültige Sicherung eines Spielberichts. %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;effectuer cette opération sur un ensemble de données fermé</source>
        <translation>Dieser Vorgang ist bei einer geschlossenen Datenmenge nicht möglich</translation>
    </message>
    <message>
        <source>L&apos;ensemble de données n&apos;est pas en mode édition ou insertion</source>
        <translation>Die Datenmenge ist nicht im Bearbeitungs- oder Einfügemodus</translation>
    </message>
    <message>
        <source>Index de champ hors limites (%1)</source>
        <translation>Feldindex außerhalb des Bereichs (%1)</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier &quot;%1&quot;. %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier &quot;%1&quot;. %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>Impossible de créer le fichier &quot;%1&quot;. %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;effectuer cette opération sur un ensemble de données vide</source>
        <translation>Dieser Vorgang ist bei einer leeren Datenmenge nicht möglich</translation>
    </message>
</context>
<context>
    <name>LivePublisher</name>
    <message>
        <source>connexion refusée</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>adresse introuvable</source>
        <translation>Adresse nicht gefunden</translation>
    </message>
    <message>
        <source>connexion fermée par le serveur</source>
        <translation>Verbindung vom Server geschlossen</translation>
    </message>
    <message>
        <source>délai dépassé</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>réseau indisponible</source>
        <translation>Netzwerk nicht verfügbar</translation>
    </message>
    <message>
        <source>erreur réseau</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>adresse du serveur club vide</source>
        <translation>Adresse des Vereinsservers leer</translation>
    </message>
    <message>
        <source>nom de la table vide</source>
        <translation>Name des Billards leer</translation>
    </message>
    <message>
        <source>port du serveur club incorrect</source>
        <translation>Port des Vereinsservers ungültig</translation>
    </message>
    <message>
        <source>adresse du serveur club incorrecte : « %1 »</source>
        <translation>Adresse des Vereinsservers ungültig: „%1“</translation>
    </message>
    <message>
        <source>Diffusion en direct arrêtée</source>
        <translation>Live-Übertragung beendet</translation>
    </message>
    <message>
        <source>Diffusion en direct impossible : %1</source>
        <translation>Live-Übertragung unmöglich: %1</translation>
    </message>
    <message>
        <source>Connexion au serveur club %1:%2…</source>
        <translation>Verbindung zum Vereinsserver %1:%2…</translation>
    </message>
    <message>
        <source>En direct sur le serveur club %1:%2 (table « %3 »)</source>
        <translation>Live auf dem Vereinsserver %1:%2 (Billard „%3“)</translation>
    </message>
    <message>
        <source>Refusé par le serveur club : %1</source>
        <translation>Vom Vereinsserver abgelehnt: %1</translation>
    </message>
    <message>
        <source>Serveur club %1:%2 injoignable : %3. Nouvel essai automatique.</source>
        <translation>Vereinsserver %1:%2 nicht erreichbar: %3. Automatischer neuer Versuch.</translation>
    </message>
    <message>
        <source>raison non précisée</source>
        <translation>kein Grund angegeben</translation>
    </message>
    <message>
        <source>Clé du club incorrecte</source>
        <translation>Vereinsschlüssel falsch</translation>
    </message>
    <message>
        <source>message d&apos;accueil refusé</source>
        <translation>Begrüßungsnachricht abgelehnt</translation>
    </message>
    <message>
        <source>connexion perdue</source>
        <translation>Verbindung verloren</translation>
    </message>
</context>
<context>
    <name>MatchRules</name>
    <message>
        <source>Le match s&apos;est terminé à la reprise %1 : la reprise %2 ne peut plus être modifiée.</source>
        <translation>Die Partie endete in Aufnahme %1: Aufnahme %2 kann nicht mehr geändert werden.</translation>
    </message>
    <message>
        <source>Le match s&apos;est terminé à la reprise %1, sur la série %2 (sans reprise d&apos;égalisation) : %3 ne joue plus cette reprise.</source>
        <translation>Die Partie endete in Aufnahme %1 mit der Serie %2 (ohne Nachstoß): %3 spielt diese Aufnahme nicht mehr.</translation>
    </message>
    <message>
        <source>La distance %1 est %2 : %3 la dépasse de %4.</source>
        <translation>Die Distanz %1 ist %2: %3 überschreitet sie um %4.</translation>
    </message>
</context>
<context>
    <name>MatchSession</name>
    <message>
        <source>Le fichier a été conservé sous le nom :
%1</source>
        <translation>Die Datei wurde aufbewahrt unter dem Namen:
%1</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas pu être mis de côté ; copiez-le avant de saisir une série.</source>
        <translation>Die Datei konnte nicht beiseitegelegt werden; kopieren Sie sie, bevor Sie eine Serie eingeben.</translation>
    </message>
    <message>
        <source>La feuille du match en cours ne peut pas être relue.
%1
%2
Une nouvelle feuille est ouverte.</source>
        <translation>Der Spielbericht der laufenden Partie kann nicht gelesen werden.
%1
%2
Ein neuer Spielbericht ist geöffnet.</translation>
    </message>
    <message>
        <source>
Le match continue : chaque point reste en mémoire et sera enregistré dès qu&apos;une sauvegarde réussira.</source>
        <translation>
Die Partie geht weiter: Jeder Punkt bleibt im Speicher und wird gespeichert, sobald eine Sicherung gelingt.</translation>
    </message>
</context>
<context>
    <name>MatchText</name>
    <message>
        <source>de %1</source>
        <translation>von %1</translation>
    </message>
    <message>
        <source>Victoire de %1</source>
        <translation>Sieg für %1</translation>
    </message>
    <message>
        <source>Match en cours</source>
        <translation>Partie läuft</translation>
    </message>
    <message>
        <source>Match nul</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Match terminé</source>
        <translation>Partie beendet</translation>
    </message>
    <message>
        <source>Série impossible : reste %1</source>
        <translation>Serie unmöglich: noch %1</translation>
    </message>
    <message>
        <source>Match nul : reprises supplémentaires</source>
        <translation>Unentschieden: weitere Aufnahmen</translation>
    </message>
    <message>
        <source>Match nul : l&apos;arbitre désigne le vainqueur</source>
        <translation>Unentschieden: der Schiedsrichter bestimmt den Sieger</translation>
    </message>
    <message>
        <source> (reprises supplémentaires)</source>
        <translation> (weitere Aufnahmen)</translation>
    </message>
    <message>
        <source> (décision de l&apos;arbitre)</source>
        <translation> (Entscheidung des Schiedsrichters)</translation>
    </message>
</context>
<context>
    <name>NetSend</name>
    <message>
        <source>le serveur ne lit plus les données depuis %1 secondes</source>
        <translation>der Server liest seit %1 Sekunden keine Daten mehr</translation>
    </message>
    <message>
        <source>le serveur a fermé la connexion</source>
        <translation>der Server hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>le réseau est coupé ou le serveur ne répond plus</source>
        <translation>das Netzwerk ist unterbrochen oder der Server antwortet nicht mehr</translation>
    </message>
    <message>
        <source>Serveur &quot;%1&quot; introuvable.</source>
        <translation>Server &quot;%1&quot; nicht gefunden.</translation>
    </message>
    <message>
        <source>Connexion refusée par %1:%2 (aucun serveur à l&apos;écoute ?).</source>
        <translation>Verbindung von %1:%2 abgelehnt (kein Server empfangsbereit?).</translation>
    </message>
    <message>
        <source>Aucune réponse de %1:%2 après %3 secondes.</source>
        <translation>Keine Antwort von %1:%2 nach %3 Sekunden.</translation>
    </message>
    <message>
        <source>Envoi impossible vers %1:%2 : %3</source>
        <translation>Senden an %1:%2 unmöglich: %3</translation>
    </message>
    <message>
        <source>La connexion avec %1:%2 a été interrompue pendant l&apos;envoi : %3</source>
        <translation>Die Verbindung mit %1:%2 wurde beim Senden unterbrochen: %3</translation>
    </message>
    <message>
        <source>Le serveur %1:%2 a reçu les feuilles mais n&apos;a pas pu les enregistrer (la raison est dans son journal).</source>
        <translation>Der Server %1:%2 hat die Spielberichte erhalten, konnte sie aber nicht speichern (der Grund steht in seinem Protokoll).</translation>
    </message>
    <message>
        <source>%1 avant d&apos;avoir confirmé l&apos;enregistrement</source>
        <translation>%1, bevor das Speichern bestätigt wurde</translation>
    </message>
</context>
<context>
    <name>SheetText</name>
    <message>
        <source>Le fichier historique :<byte value="xd"/>
%1<byte value="xd"/>
contient %2 lignes<byte value="xd"/>
après la compétition en cours faites en une copie et supprimez le de l&apos;emplacement actuel</source>
        <translation>Die Verlaufsdatei:<byte value="xd"/>
%1<byte value="xd"/>
enthält %2 Zeilen<byte value="xd"/>
kopieren Sie sie nach dem laufenden Wettbewerb und löschen Sie sie am jetzigen Ort</translation>
    </message>
    <message>
        <source>Ligne %1 : l&apos;en-tête doit donner les noms des deux joueurs et la date, séparés par des tabulations.</source>
        <translation>Zeile %1: Die Kopfzeile muss die Namen beider Spieler und das Datum enthalten, durch Tabulatoren getrennt.</translation>
    </message>
    <message>
        <source>Ligne %1 : une reprise doit donner les points des deux joueurs séparés par une tabulation.</source>
        <translation>Zeile %1: Eine Aufnahme muss die Punkte beider Spieler enthalten, durch einen Tabulator getrennt.</translation>
    </message>
    <message>
        <source>Ligne %1 : &apos;%2&apos; n&apos;est pas une valeur entière correcte.</source>
        <translation>Zeile %1: &apos;%2&apos; ist keine gültige ganze Zahl.</translation>
    </message>
</context>
<context>
    <name>SpeechSynth</name>
    <message>
        <source> Le tableau continue sans la voix.</source>
        <translation> Die Anzeigetafel läuft ohne Stimme weiter.</translation>
    </message>
    <message>
        <source>La voix « %1 » est absente des données d&apos;espeak-ng (paquet espeak-ng-data).</source>
        <translation>Die Stimme „%1“ fehlt in den Daten von espeak-ng (Paket espeak-ng-data).</translation>
    </message>
    <message>
        <source>La voix « %1 » ne peut pas être chargée (erreur %2 d&apos;espeak-ng).</source>
        <translation>Die Stimme „%1“ kann nicht geladen werden (espeak-ng-Fehler %2).</translation>
    </message>
    <message>
        <source>La voix est indisponible : les données du moteur de synthèse vocale espeak-ng sont introuvables (paquet espeak-ng-data).</source>
        <translation>Die Stimme ist nicht verfügbar: Die Daten der Sprachausgabe espeak-ng wurden nicht gefunden (Paket espeak-ng-data).</translation>
    </message>
    <message>
        <source>La voix est indisponible : le moteur de synthèse vocale espeak-ng n&apos;a pas démarré (erreur %1).</source>
        <translation>Die Stimme ist nicht verfügbar: Die Sprachausgabe espeak-ng ist nicht gestartet (Fehler %1).</translation>
    </message>
    <message>
        <source>La synthèse vocale a échoué (erreur %1 d&apos;espeak-ng).</source>
        <translation>Die Sprachausgabe ist fehlgeschlagen (espeak-ng-Fehler %1).</translation>
    </message>
</context>
<context>
    <name>TMainFrm</name>
    <message>
        <source>Ce n&apos;est pas un dossier.</source>
        <translation>Das ist kein Ordner.</translation>
    </message>
    <message>
        <source>Le dossier partagé &quot;%1&quot; existe mais ce compte ne peut pas y écrire. %2
La feuille, l&apos;historique et les réglages sont enregistrés à la place dans :
%3
Ce n&apos;est pas la feuille partagée : donnez à ce compte le droit d&apos;écrire dans &quot;%1&quot; pour la retrouver.</source>
        <translation>Der gemeinsame Ordner &quot;%1&quot; existiert, aber dieses Konto kann nicht darin schreiben. %2
Spielbericht, Verlauf und Einstellungen werden stattdessen gespeichert in:
%3
Das ist nicht der gemeinsame Spielbericht: Geben Sie diesem Konto Schreibrechte in &quot;%1&quot;, um ihn wiederzufinden.</translation>
    </message>
    <message>
        <source>Backup : </source>
        <translation>Sicherung: </translation>
    </message>
    <message>
        <source>Sauvegarde impossible : </source>
        <translation>Speichern unmöglich: </translation>
    </message>
    <message>
        <source>Supprimer la reprise %1 ?</source>
        <translation>Aufnahme %1 löschen?</translation>
    </message>
    <message>
        <source>Effacer les données actuelles ?</source>
        <translation>Die aktuellen Daten löschen?</translation>
    </message>
    <message>
        <source>Saisir le nom du joueur</source>
        <translation>Namen des Spielers eingeben</translation>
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
        <translation>Stoppuhr (%1)</translation>
    </message>
    <message>
        <source>Prolongation (%1)</source>
        <translation>Verlängerung (%1)</translation>
    </message>
    <message>
        <source>Vous devez sélectionner une action et une touche de code non nul sur la télécommande</source>
        <translation>Wählen Sie eine Aktion und eine Taste der Fernbedienung mit einem Code ungleich null</translation>
    </message>
    <message>
        <source>Langue :</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Club :</source>
        <translation>Verein:</translation>
    </message>
    <message>
        <source>Serveur :</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>adresse du serveur club</source>
        <translation>Adresse des Vereinsservers</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Table :</source>
        <translation>Billard:</translation>
    </message>
    <message>
        <source>Billard 1</source>
        <translation>Billard 1</translation>
    </message>
    <message>
        <source>Clé du club :</source>
        <translation>Vereinsschlüssel:</translation>
    </message>
    <message>
        <source>Diffusion en direct</source>
        <translation>Live-Übertragung</translation>
    </message>
    <message>
        <source>Le port du serveur club doit être un nombre entier de 1 à 65535 : « %1 » ne convient pas.
Le port %2 reste en service.</source>
        <translation>Der Port des Vereinsservers muss eine ganze Zahl von 1 bis 65535 sein: „%1“ ist nicht gültig.
Port %2 bleibt in Betrieb.</translation>
    </message>
    <message>
        <source>● En direct</source>
        <translation>● Live</translation>
    </message>
    <message>
        <source>● Connexion…</source>
        <translation>● Verbinden…</translation>
    </message>
    <message>
        <source>● Direct refusé</source>
        <translation>● Live abgelehnt</translation>
    </message>
    <message>
        <source>● Hors ligne</source>
        <translation>● Offline</translation>
    </message>
    <message>
        <source>● Direct arrêté</source>
        <translation>● Live beendet</translation>
    </message>
    <message>
        <source>Match :</source>
        <translation>Partie:</translation>
    </message>
    <message>
        <source>Discipline :</source>
        <translation>Disziplin:</translation>
    </message>
    <message>
        <source>Distance joueur 1 :</source>
        <translation>Distanz Spieler 1:</translation>
    </message>
    <message>
        <source>aucune</source>
        <translation>keine</translation>
    </message>
    <message>
        <source> pts</source>
        <translation> Pkt.</translation>
    </message>
    <message>
        <source>Distance joueur 2 :</source>
        <translation>Distanz Spieler 2:</translation>
    </message>
    <message>
        <source>Limite de reprises :</source>
        <translation>Aufnahmebegrenzung:</translation>
    </message>
    <message>
        <source>Reprise d&apos;égalisation</source>
        <translation>Nachstoß</translation>
    </message>
    <message>
        <source>Temps par coup :</source>
        <translation>Zeit pro Stoß:</translation>
    </message>
    <message>
        <source>aucun</source>
        <translation>keine</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Alerte à :</source>
        <translation>Warnung bei:</translation>
    </message>
    <message>
        <source> s restantes</source>
        <translation> s verbleibend</translation>
    </message>
    <message>
        <source>Prolongations par joueur :</source>
        <translation>Verlängerungen pro Spieler:</translation>
    </message>
    <message>
        <source>Sons du temps par coup</source>
        <translation>Töne der Stoßzeit</translation>
    </message>
    <message>
        <source>Prolongation automatique</source>
        <translation>Automatische Verlängerung</translation>
    </message>
    <message>
        <source>À 0 s, une prolongation est prise d&apos;office pour le joueur qui en a encore une</source>
        <translation>Bei 0 s wird für den Spieler, der noch eine hat, automatisch eine Verlängerung genommen</translation>
    </message>
    <message>
        <source>reste %1</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>Points de match : %1 – %2</source>
        <translation>Matchpunkte: %1 – %2</translation>
    </message>
    <message>
        <source>Moyennes : %1 – %2</source>
        <translation>Durchschnitte: %1 – %2</translation>
    </message>
    <message>
        <source>Reprises : %1</source>
        <translation>Aufnahmen: %1</translation>
    </message>
    <message>
        <source>prolongations : %1</source>
        <translation>Verlängerungen: %1</translation>
    </message>
    <message>
        <source>Plus de prolongation</source>
        <translation>Keine Verlängerung mehr</translation>
    </message>
    <message>
        <source>Prolongation déjà accordée</source>
        <translation>Verlängerung schon gewährt</translation>
    </message>
    <message>
        <source>Temps écoulé</source>
        <translation>Zeit abgelaufen</translation>
    </message>
    <message>
        <source>la série %1 à la reprise %2</source>
        <translation>die Serie %1 in Aufnahme %2</translation>
    </message>
    <message>
        <source>la reprise %1</source>
        <translation>Aufnahme %1</translation>
    </message>
    <message>
        <source>les reprises %1 à %2</source>
        <translation>die Aufnahmen %1 bis %2</translation>
    </message>
    <message>
        <source>Le match se termine maintenant à la reprise %1.
Ce qui a été saisi après la fin (%2) ne compte pas dans le résultat.
Le supprimer de la feuille ?</source>
        <translation>Die Partie endet jetzt in Aufnahme %1.
Was nach dem Ende eingegeben wurde (%2), zählt nicht zum Ergebnis.
Dies aus dem Spielbericht löschen?</translation>
    </message>
    <message>
        <source> et </source>
        <translation> und </translation>
    </message>
    <message>
        <source>La feuille en cours est vide</source>
        <translation>Der aktuelle Spielbericht ist leer</translation>
    </message>
    <message>
        <source>Feuille en cours vide</source>
        <translation>Aktueller Spielbericht leer</translation>
    </message>
    <message>
        <source>Aucune archive disponible</source>
        <translation>Kein Archiv vorhanden</translation>
    </message>
    <message>
        <source>Feuilles enregistrées par le serveur</source>
        <translation>Spielberichte vom Server gespeichert</translation>
    </message>
    <message>
        <source>Remettre à zéro le chrono en cours</source>
        <translation>Die laufende Stoppuhr auf null setzen</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Utilitaires</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Nouveau match</source>
        <translation>Neue Partie</translation>
    </message>
    <message>
        <source>Nouveau match (F2)</source>
        <translation>Neue Partie (F2)</translation>
    </message>
    <message>
        <source>Imprimer la feuille</source>
        <translation>Spielbericht drucken</translation>
    </message>
    <message>
        <source>Chronométrer les séries et afficher les temps cumulés</source>
        <translation>Serien stoppen und Gesamtzeiten anzeigen</translation>
    </message>
    <message>
        <source>Chronométrer les séries</source>
        <translation>Serien stoppen</translation>
    </message>
    <message>
        <source>Tableau de score</source>
        <translation>Anzeigetafel</translation>
    </message>
    <message>
        <source>Afficher ou masquer la moyenne générale</source>
        <translation>Generaldurchschnitt ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Modifier le nom du joueur</source>
        <translation>Namen des Spielers ändern</translation>
    </message>
    <message>
        <source>Modifier le temps cumulé</source>
        <translation>Gesamtzeit ändern</translation>
    </message>
    <message>
        <source>Mettre le chrono en pause (*)</source>
        <translation>Stoppuhr anhalten (*)</translation>
    </message>
    <message>
        <source>Relancer le chrono (*)</source>
        <translation>Stoppuhr fortsetzen (*)</translation>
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
        <translation>Serie bestätigen (Eingabe)</translation>
    </message>
    <message>
        <source>supprimer reprise</source>
        <translation>Aufnahme löschen</translation>
    </message>
    <message>
        <source>Télécommande :</source>
        <translation>Fernbedienung:</translation>
    </message>
    <message>
        <source>Action (code)</source>
        <translation>Aktion (Code)</translation>
    </message>
    <message>
        <source>Test touche</source>
        <translation>Tastentest</translation>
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
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>Affecter touche</source>
        <translation>Taste zuweisen</translation>
    </message>
    <message>
        <source>Envoi feuille sur réseau wifi</source>
        <translation>Spielbericht über WLAN senden</translation>
    </message>
    <message>
        <source>Host serveur :</source>
        <translation>Server-Host:</translation>
    </message>
    <message>
        <source>Port écoute :</source>
        <translation>Empfangsport:</translation>
    </message>
    <message>
        <source>feuille en cours</source>
        <translation>aktueller Bericht</translation>
    </message>
    <message>
        <source>archives</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Envoyer ...</source>
        <translation>Senden ...</translation>
    </message>
    <message>
        <source>Voix :</source>
        <translation>Stimme:</translation>
    </message>
    <message>
        <source>Voix</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <source>L&apos;arbitre annonce à voix haute la série, le score, le joueur à jouer, l&apos;alerte du temps par coup et le résultat</source>
        <translation>Der Schiedsrichter sagt laut die Serie, den Stand, den Spieler am Stoß, die Warnung der Stoßzeit und das Ergebnis an</translation>
    </message>
    <message>
        <source>Langue de la voix :</source>
        <translation>Sprache der Stimme:</translation>
    </message>
    <message>
        <source>Volume :</source>
        <translation>Lautstärke:</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Vitesse :</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source> mots/min</source>
        <translation> Wörter/min</translation>
    </message>
    <message>
        <source>Libre</source>
        <translation>Freie Partie</translation>
    </message>
    <message>
        <source>Bande</source>
        <translation>Einband</translation>
    </message>
    <message>
        <source>Cadre 47/2</source>
        <translation>Cadre 47/2</translation>
    </message>
    <message>
        <source>Cadre 71/2</source>
        <translation>Cadre 71/2</translation>
    </message>
    <message>
        <source>3 bandes</source>
        <translation>Dreiband</translation>
    </message>
    <message>
        <source>Personnalisé</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Matchs attribués par le club</source>
        <translation>Vom Verein zugewiesene Partien</translation>
    </message>
    <message>
        <source>Le fichier des résultats pour le club (%1) ne peut pas être écrit : %2</source>
        <translation>Die Ergebnisdatei für den Verein (%1) kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Match retiré par l&apos;organisateur</source>
        <translation>Partie vom Organisator zurückgezogen</translation>
    </message>
    <message>
        <source>Résultat refusé par le serveur du club : %1</source>
        <translation>Ergebnis vom Vereinsserver abgelehnt: %1</translation>
    </message>
    <message>
        <source>Match suivant : %1 – %2</source>
        <translation>Nächste Partie: %1 – %2</translation>
    </message>
    <message>
        <source>F2 : commencer ce match · Échap : refuser</source>
        <translation>F2: diese Partie beginnen · Esc: ablehnen</translation>
    </message>
    <message>
        <source>Match nul : qui gagne ?</source>
        <translation>Unentschieden: wer gewinnt?</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>%1 / %2 points</source>
        <translation>%1 / %2 Punkte</translation>
    </message>
    <message>
        <source>%1 reprises</source>
        <translation>%1 Aufnahmen</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
<context>
    <name>Auth</name>
    <message>
        <source>mémoire insuffisante pour protéger le mot de passe</source>
        <translation>nicht genug Speicher, um das Passwort zu schützen</translation>
    </message>
    <message>
        <source>mot de passe trop court : 8 caractères au moins</source>
        <translation>Passwort zu kurz: mindestens 8 Zeichen</translation>
    </message>
    <message>
        <source>mot de passe trop long : 1024 octets au plus</source>
        <translation>Passwort zu lang: höchstens 1024 Bytes</translation>
    </message>
</context>
<context>
    <name>BoundOptions</name>
    <message>
        <source>Temps accordé à une requête HTTP, de son premier octet à sa réponse envoyée, en secondes (15).</source>
        <translation>Zeit für eine HTTP-Anfrage, vom ersten Byte bis zur gesendeten Antwort, in Sekunden (15).</translation>
    </message>
    <message>
        <source>Temps accordé à un tableau pour se présenter après sa connexion au direct, en secondes (5).</source>
        <translation>Zeit für eine Anzeigetafel, sich nach ihrer Verbindung zum Live anzumelden, in Sekunden (5).</translation>
    </message>
    <message>
        <source>Délai après lequel une table hors ligne disparaît des pages, en secondes (3600).</source>
        <translation>Frist, nach der ein Offline-Tisch von den Seiten verschwindet, in Sekunden (3600).</translation>
    </message>
    <message>
        <source> » n&apos;est pas un nombre de secondes (plus de 0, au plus une semaine)</source>
        <translation> » ist keine Zahl von Sekunden (über 0, höchstens eine Woche)</translation>
    </message>
    <message>
        <source> » n&apos;est pas un nombre entier de </source>
        <translation> » ist keine ganze Zahl von </translation>
    </message>
    <message>
        <source> à </source>
        <comment>de N à M</comment>
        <translation> bis </translation>
    </message>
    <message>
        <source>secondes</source>
        <translation>sekunden</translation>
    </message>
    <message>
        <source>Tables connues à la fois, en direct ou hors ligne (200).</source>
        <translation>Gleichzeitig bekannte Tische, live oder offline (200).</translation>
    </message>
    <message>
        <source>nombre</source>
        <translation>anzahl</translation>
    </message>
    <message>
        <source>Mémoire pour ce qui attend d&apos;être envoyé aux navigateurs, en Mio (32).</source>
        <translation>Speicher für das, was auf den Versand an die Browser wartet, in MiB (32).</translation>
    </message>
    <message>
        <source>Mio</source>
        <translation>MiB</translation>
    </message>
    <message>
        <source>Délai après lequel le match proposé à une table hors ligne est retiré et proposé ailleurs, en secondes (120).</source>
        <translation>Zeit, nach der die einem Tisch ohne Verbindung angebotene Partie zurückgezogen und anderswo angeboten wird, in Sekunden (120).</translation>
    </message>
</context>
<context>
    <name>ClubServer</name>
    <message>
        <source>Fichier introuvable</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Fichier intégré illisible</source>
        <translation>Eingebaute Datei unlesbar</translation>
    </message>
    <message>
        <source>%1 feuille(s) de la table « </source>
        <translation>%1 Blatt/Blätter von Tisch « </translation>
    </message>
    <message>
        <source> » complétée(s) par les noms diffusés</source>
        <translation> » mit den übertragenen Namen ergänzt</translation>
    </message>
    <message>
        <source>zelvano-club à l&apos;écoute : pages http://%1:%2/, feuilles port %3, base %4%5</source>
        <translation>zelvano-club hört zu: Seiten http://%1:%2/, Spielblätter Port %3, Datenbank %4%5</translation>
    </message>
    <message>
        <source>, sans clé de club</source>
        <translation>, ohne Clubschlüssel</translation>
    </message>
    <message>
        <source>, clé de club demandée</source>
        <translation>, Clubschlüssel verlangt</translation>
    </message>
    <message>
        <source>repris du dossier d&apos;attente : %1 depuis %2</source>
        <translation>aus dem Warteordner übernommen: %1 von %2</translation>
    </message>
    <message>
        <source>%1 trames incomplètes d&apos;un arrêt précédent abandonnées</source>
        <translation>%1 unvollständige Frames eines früheren Halts verworfen</translation>
    </message>
    <message>
        <source>%1 feuilles enregistrées%5, %2 déjà connues%3%4</source>
        <translation>%1 Blätter gespeichert%5, %2 schon bekannt%3%4</translation>
    </message>
    <message>
        <source> (table « </source>
        <translation> (Tisch « </translation>
    </message>
    <message>
        <source>, %1 lignes illisibles ignorées</source>
        <translation>, %1 unlesbare Zeilen übersprungen</translation>
    </message>
    <message>
        <source>%1 feuilles sur %2 non enregistrées : %3</source>
        <translation>%1 von %2 Blättern nicht gespeichert: %3</translation>
    </message>
    <message>
        <source>Langue inconnue</source>
        <translation>Unbekannte Sprache</translation>
    </message>
    <message>
        <source>Adresse refusée</source>
        <translation>Adresse abgelehnt</translation>
    </message>
    <message>
        <source>Ces pages sont en lecture seule</source>
        <translation>Diese Seiten sind schreibgeschützt</translation>
    </message>
    <message>
        <source>Date « %1 » incorrecte : attendu AAAA-MM-JJ (ou AAAA-MM, AAAA)</source>
        <translation>Datum „%1“ falsch: erwartet JJJJ-MM-TT (oder JJJJ-MM, JJJJ)</translation>
    </message>
    <message>
        <source>Feuille introuvable</source>
        <translation>Spielblatt nicht gefunden</translation>
    </message>
    <message>
        <source>Aucun match enregistré pour « %1 »</source>
        <translation>Keine Partie gespeichert für „%1“</translation>
    </message>
    <message>
        <source>Joueur inconnu</source>
        <translation>Unbekannter Spieler</translation>
    </message>
    <message>
        <source>Adresse inconnue</source>
        <translation>Unbekannte Adresse</translation>
    </message>
    <message>
        <source>Page introuvable</source>
        <translation>Seite nicht gefunden</translation>
    </message>
</context>
<context>
    <name>ClubStore</name>
    <message>
        <source>erreur inconnue</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>adresse PostgreSQL incorrecte : %1 (attendu postgresql://utilisateur:motdepasse@hôte[:port]/base)</source>
        <translation>falsche PostgreSQL-Adresse: %1 (erwartet postgresql://benutzer:passwort@host[:port]/datenbank)</translation>
    </message>
    <message>
        <source>adresse PostgreSQL sans nom de base : %1</source>
        <translation>PostgreSQL-Adresse ohne Datenbankname: %1</translation>
    </message>
    <message>
        <source>le pilote Qt SQL %1 n&apos;est pas installé</source>
        <translation>der Qt-SQL-Treiber %1 ist nicht installiert</translation>
    </message>
    <message>
        <source>impossible d&apos;ouvrir la base %1</source>
        <translation>Datenbank %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>réglage de la base refusé</source>
        <translation>Einstellung der Datenbank abgelehnt</translation>
    </message>
    <message>
        <source>impossible de créer les tables</source>
        <translation>Tabellen können nicht angelegt werden</translation>
    </message>
    <message>
        <source>la base %1 ne peut pas être écrite</source>
        <translation>Datenbank %1 kann nicht beschrieben werden</translation>
    </message>
    <message>
        <source>la base %1 est illisible</source>
        <translation>Datenbank %1 ist unlesbar</translation>
    </message>
    <message>
        <source>transaction refusée</source>
        <translation>Transaktion abgelehnt</translation>
    </message>
    <message>
        <source>enregistrement de la feuille refusé</source>
        <translation>Speichern des Blatts abgelehnt</translation>
    </message>
    <message>
        <source>validation des noms refusée</source>
        <translation>Festschreiben der Namen abgelehnt</translation>
    </message>
    <message>
        <source>enregistrement des reprises refusé</source>
        <translation>Speichern der Aufnahmen abgelehnt</translation>
    </message>
    <message>
        <source>validation de la feuille refusée</source>
        <translation>Festschreiben des Blatts abgelehnt</translation>
    </message>
    <message>
        <source>enregistrement des feuilles refusé</source>
        <translation>Speichern der Blätter abgelehnt</translation>
    </message>
    <message>
        <source>enregistrement des feuilles refusé : identifiant inattendu</source>
        <translation>Speichern der Blätter abgelehnt: unerwartete Kennung</translation>
    </message>
    <message>
        <source>mise à jour des noms refusée</source>
        <translation>Aktualisieren der Namen abgelehnt</translation>
    </message>
    <message>
        <source>validation refusée</source>
        <translation>Festschreiben abgelehnt</translation>
    </message>
    <message>
        <source>lecture des feuilles refusée</source>
        <translation>Lesen der Blätter abgelehnt</translation>
    </message>
    <message>
        <source>lecture de la feuille refusée</source>
        <translation>Lesen des Blatts abgelehnt</translation>
    </message>
    <message>
        <source>lecture des reprises refusée</source>
        <translation>Lesen der Aufnahmen abgelehnt</translation>
    </message>
    <message>
        <source>lecture des joueurs refusée</source>
        <translation>Lesen der Spieler abgelehnt</translation>
    </message>
    <message>
        <source>lecture du joueur refusée</source>
        <translation>Lesen des Spielers abgelehnt</translation>
    </message>
</context>
<context>
    <name>Competition</name>
    <message>
        <source>Choisissez la discipline de la compétition.</source>
        <translation>Wählen Sie die Disziplin des Turniers.</translation>
    </message>
    <message>
        <source>La distance doit être comprise entre 0 (aucune) et %1 points.</source>
        <translation>Die Distanz muss zwischen 0 (keine) und %1 Punkten liegen.</translation>
    </message>
    <message>
        <source>La limite doit être comprise entre 0 (aucune) et %1 reprises.</source>
        <translation>Die Begrenzung muss zwischen 0 (keine) und %1 Aufnahmen liegen.</translation>
    </message>
    <message>
        <source>Le tableau de handicap n&apos;a aucune ligne pour la discipline « %1 ».</source>
        <translation>Die Handicaptabelle hat keine Zeile für die Disziplin „%1“.</translation>
    </message>
    <message>
        <source>Donnez une distance ou une limite de reprises : sans l&apos;une ni l&apos;autre, un match ne finit pas.</source>
        <translation>Geben Sie eine Distanz oder eine Aufnahmebegrenzung an: ohne beides endet eine Partie nicht.</translation>
    </message>
    <message>
        <source>Le temps par coup et l&apos;alerte doivent être compris entre 0 et 3600 secondes.</source>
        <translation>Stoßzeit und Warnung müssen zwischen 0 und 3600 Sekunden liegen.</translation>
    </message>
    <message>
        <source>Les prolongations doivent être comprises entre 0 et 99.</source>
        <translation>Die Verlängerungen müssen zwischen 0 und 99 liegen.</translation>
    </message>
    <message>
        <source>Les poules comptent de 3 à 8 joueurs.</source>
        <translation>Eine Gruppe hat 3 bis 8 Spieler.</translation>
    </message>
    <message>
        <source>Un ou deux joueurs par poule passent en phase finale.</source>
        <translation>Ein oder zwei Spieler pro Gruppe kommen in die Finalrunde.</translation>
    </message>
    <message>
        <source>La phase finale est tirée : annulez son tirage pour changer un match de poule.</source>
        <translation>Die Finalrunde ist ausgelost: heben Sie ihre Auslosung auf, um eine Gruppenpartie zu ändern.</translation>
    </message>
    <message>
        <source>Le match suivant a déjà un résultat : annulez-le d&apos;abord.</source>
        <translation>Die nächste Partie hat schon ein Ergebnis: heben Sie es zuerst auf.</translation>
    </message>
    <message>
        <source>Ce match n&apos;existe pas dans la compétition.</source>
        <translation>Diese Partie gibt es im Turnier nicht.</translation>
    </message>
    <message>
        <source>Les joueurs de ce match ne sont pas encore connus.</source>
        <translation>Die Spieler dieser Partie stehen noch nicht fest.</translation>
    </message>
    <message>
        <source>Ce match ne se joue pas : un des joueurs est exempt.</source>
        <translation>Diese Partie wird nicht gespielt: ein Spieler hat ein Freilos.</translation>
    </message>
    <message>
        <source>Le résultat du joueur %1 n&apos;est pas valable (points, reprises, série ou distance).</source>
        <translation>Das Ergebnis von Spieler %1 ist ungültig (Punkte, Aufnahmen, Serie oder Distanz).</translation>
    </message>
    <message>
        <source>Le nombre de reprises du résultat n&apos;est pas valable.</source>
        <translation>Die Zahl der Aufnahmen des Ergebnisses ist ungültig.</translation>
    </message>
    <message>
        <source>Le vainqueur du résultat n&apos;est pas valable.</source>
        <translation>Der Sieger des Ergebnisses ist ungültig.</translation>
    </message>
    <message>
        <source>Un match à élimination directe ne peut pas finir nul : il faut un vainqueur.</source>
        <translation>Eine K.-o.-Partie kann nicht unentschieden enden: es braucht einen Sieger.</translation>
    </message>
    <message>
        <source>Les points de match du résultat ne suivent pas son vainqueur.</source>
        <translation>Die Matchpunkte des Ergebnisses passen nicht zum Sieger.</translation>
    </message>
    <message>
        <source>Seul un match à élimination directe se départage après un nul.</source>
        <translation>Nur eine K.-o.-Partie wird nach einem Unentschieden entschieden.</translation>
    </message>
    <message>
        <source>Le départage par reprises supplémentaires doit compter au moins une reprise.</source>
        <translation>Ein Stechen mit Zusatzaufnahmen hat mindestens eine Aufnahme.</translation>
    </message>
    <message>
        <source>Ce match n&apos;a pas de résultat.</source>
        <translation>Diese Partie hat kein Ergebnis.</translation>
    </message>
    <message>
        <source>Ce joueur n&apos;est pas inscrit à la compétition.</source>
        <translation>Dieser Spieler ist nicht im Turnier gemeldet.</translation>
    </message>
    <message>
        <source>Ce joueur a déjà abandonné la compétition.</source>
        <translation>Dieser Spieler hat das Turnier schon aufgegeben.</translation>
    </message>
    <message>
        <source>Match pour la 3e place</source>
        <translation>Partie um Platz 3</translation>
    </message>
    <message>
        <source>Finale</source>
        <translation>Finale</translation>
    </message>
    <message>
        <source>Demi-finales</source>
        <translation>Halbfinale</translation>
    </message>
    <message>
        <source>Quarts de finale</source>
        <translation>Viertelfinale</translation>
    </message>
    <message>
        <source>Huitièmes de finale</source>
        <translation>Achtelfinale</translation>
    </message>
    <message>
        <source>Seizièmes de finale</source>
        <translation>Sechzehntelfinale</translation>
    </message>
    <message>
        <source>Trente-deuxièmes de finale</source>
        <translation>Zweiunddreißigstelfinale</translation>
    </message>
    <message>
        <source>Tour %1</source>
        <translation>Runde %1</translation>
    </message>
</context>
<context>
    <name>CompetitionPages</name>
    <message>
        <source>Poule unique</source>
        <translation>Eine Gruppe</translation>
    </message>
    <message>
        <source>Poules puis tableau final</source>
        <translation>Gruppen, dann Finalrunde</translation>
    </message>
    <message>
        <source>Tableau final seul</source>
        <translation>Nur Finalrunde</translation>
    </message>
    <message>
        <source>Poule</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Poule </source>
        <translation>Gruppe </translation>
    </message>
    <message>
        <source>&lt;span class=&quot;discret&quot;&gt;Vainqueur du match %1&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;discret&quot;&gt;Sieger von Partie %1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;discret&quot;&gt;Perdant du match %1&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;discret&quot;&gt;Verlierer von Partie %1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;discret&quot;&gt;Exempt&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;discret&quot;&gt;Freilos&lt;/span&gt;</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>À jouer</source>
        <translation>Zu spielen</translation>
    </message>
    <message>
        <source>Joué</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Forfait</source>
        <translation>Kampflos</translation>
    </message>
    <message>
        <source>Qualifié d&apos;office</source>
        <translation>Kampflos weiter</translation>
    </message>
    <message>
        <source>Annulé</source>
        <translation>Annulliert</translation>
    </message>
    <message>
        <source> points</source>
        <translation> Punkte</translation>
    </message>
    <message>
        <source> reprises</source>
        <translation> Aufnahmen</translation>
    </message>
    <message>
        <source> en </source>
        <translation> in </translation>
    </message>
    <message>
        <source> rep.</source>
        <translation> Aufn.</translation>
    </message>
    <message>
        <source> (départagé aux reprises supplémentaires : %1 – %2 en %3)</source>
        <translation> (entschieden durch Zusatzaufnahmen: %1 – %2 in %3)</translation>
    </message>
    <message>
        <source> (vainqueur désigné par l&apos;arbitre)</source>
        <translation> (Sieger vom Schiedsrichter bestimmt)</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td class=&quot;n&quot; data-label=&quot;Rang&quot;&gt;</source>
        <translation>&lt;tr&gt;&lt;td class=&quot;n&quot; data-label=&quot;Platz&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Joueur&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Spieler&quot;&gt;</translation>
    </message>
    <message>
        <source> &lt;span class=&quot;discret&quot;&gt;(forfait)&lt;/span&gt;</source>
        <translation> &lt;span class=&quot;discret&quot;&gt;(kampflos)&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;td data-label=&quot;Club&quot;&gt;</source>
        <translation>&lt;td data-label=&quot;Verein&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;td class=&quot;n&quot; data-label=&quot;Matchs&quot;&gt;</source>
        <translation>&lt;td class=&quot;n&quot; data-label=&quot;Partien&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Points&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Punkte&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Reprises&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Aufnahmen&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Moyenne générale&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;GD&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Meilleure série&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Höchstserie&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td class=&quot;n pm&quot; data-label=&quot;Points de match&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td class=&quot;n pm&quot; data-label=&quot;Matchpunkte&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/caption&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Rang&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Joueur&lt;/th&gt;</source>
        <translation>&lt;/caption&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Platz&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Spieler&lt;/th&gt;</translation>
    </message>
    <message>
        <source>&lt;th scope=&quot;col&quot;&gt;Club&lt;/th&gt;</source>
        <translation>&lt;th scope=&quot;col&quot;&gt;Verein&lt;/th&gt;</translation>
    </message>
    <message>
        <source>&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Matchs&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Points&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Reprises&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Moyenne générale&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Meilleure série&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Points de match&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</source>
        <translation>&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Partien&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Punkte&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Aufnahmen&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;GD&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Höchstserie&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Matchpunkte&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</translation>
    </message>
    <message>
        <source>Classement de la poule</source>
        <translation>Gruppentabelle</translation>
    </message>
    <message>
        <source>Classement final</source>
        <translation>Endstand</translation>
    </message>
    <message>
        <source>Classement provisoire</source>
        <translation>Zwischenstand</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;vide&quot;&gt;Le tirage n&apos;est pas encore fait.&lt;/p&gt;
</source>
        <translation>&lt;p class=&quot;vide&quot;&gt;Die Auslosung ist noch nicht gemacht.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source> &lt;span class=&quot;a-valider&quot;&gt;à valider&lt;/span&gt;</source>
        <translation> &lt;span class=&quot;a-valider&quot;&gt;zu bestätigen&lt;/span&gt;</translation>
    </message>
    <message>
        <source> &lt;a href=&quot;/matches/%1&quot;&gt;feuille&lt;/a&gt;</source>
        <translation> &lt;a href=&quot;/matches/%1&quot;&gt;Blatt&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;tr id=&quot;match-%1&quot; data-state=&quot;%2&quot;&gt;&lt;td class=&quot;n&quot; data-label=&quot;N°&quot;&gt;%1&lt;/td&gt;</source>
        <translation>&lt;tr id=&quot;match-%1&quot; data-state=&quot;%2&quot;&gt;&lt;td class=&quot;n&quot; data-label=&quot;Nr.&quot;&gt;%1&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;td data-label=&quot;Phase&quot;&gt;</source>
        <translation>&lt;td data-label=&quot;Phase&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;td data-label=&quot;Joueur 1&quot;</source>
        <translation>&lt;td data-label=&quot;Spieler 1&quot;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Joueur 2&quot;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Spieler 2&quot;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Distance&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Distanz&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Table&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Tisch&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;État&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Stand&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Résultat&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Ergebnis&quot;&gt;</translation>
    </message>
    <message>
        <source> &lt;a href=&quot;#saisie-%1&quot;&gt;saisir&lt;/a&gt;</source>
        <translation> &lt;a href=&quot;#saisie-%1&quot;&gt;eingeben&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes ordre&quot;&gt;
&lt;caption&gt;Ordre de jeu&lt;/caption&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;N°&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Phase&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Joueur 1&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Joueur 2&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Distance&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Table&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;État&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Résultat&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</source>
        <translation>&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes ordre&quot;&gt;
&lt;caption&gt;Spielfolge&lt;/caption&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Nr.&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Phase&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Spieler 1&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Spieler 2&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Distanz&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Tisch&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Stand&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Ergebnis&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</translation>
    </message>
    <message>
        <source>distances par moyenne (handicap)</source>
        <translation>Distanzen nach Durchschnitt (Handicap)</translation>
    </message>
    <message>
        <source>tables : </source>
        <translation>Tische: </translation>
    </message>
    <message>
        <source>&quot;&gt;
&lt;p class=&quot;vide&quot;&gt;Aucune table de la compétition ne diffuse pour le moment.&lt;/p&gt;
&lt;/div&gt;
</source>
        <translation>&quot;&gt;
&lt;p class=&quot;vide&quot;&gt;Zurzeit sendet kein Tisch des Turniers.&lt;/p&gt;
&lt;/div&gt;
</translation>
    </message>
    <message>
        <source>Compétition %1</source>
        <translation>Turnier %1</translation>
    </message>
    <message>
        <source>Compétitions</source>
        <translation>Turniere</translation>
    </message>
    <message>
        <source>Joueurs</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Pages publiques</source>
        <translation>Öffentliche Seiten</translation>
    </message>
    <message>
        <source>&lt;/span&gt; &lt;button type=&quot;submit&quot;&gt;Se déconnecter&lt;/button&gt;&lt;/form&gt;&lt;/header&gt;
</source>
        <translation>&lt;/span&gt; &lt;button type=&quot;submit&quot;&gt;Abmelden&lt;/button&gt;&lt;/form&gt;&lt;/header&gt;
</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td data-label=&quot;Compétition&quot;&gt;&lt;a href=&quot;/competitions/%1&quot;&gt;</source>
        <translation>&lt;tr&gt;&lt;td data-label=&quot;Turnier&quot;&gt;&lt;a href=&quot;/competitions/%1&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/a&gt;&lt;/td&gt;&lt;td data-label=&quot;Discipline&quot;&gt;</source>
        <translation>&lt;/a&gt;&lt;/td&gt;&lt;td data-label=&quot;Disziplin&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Format&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Modus&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Joueurs&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Spieler&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Matchs joués&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Gespielte Partien&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;header&gt;&lt;h1&gt;Compétitions&lt;/h1&gt;</source>
        <translation>&lt;header&gt;&lt;h1&gt;Turniere&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;vide&quot;&gt;Aucune compétition pour le moment.&lt;/p&gt;
</source>
        <translation>&lt;p class=&quot;vide&quot;&gt;Noch keine Turniere.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot;&gt;Compétition&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Discipline&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Format&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Joueurs&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Matchs joués&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</source>
        <translation>&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot;&gt;Turnier&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Disziplin&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Modus&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Spieler&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Gespielte Partien&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;a href=&quot;/organisation/&quot;&gt;Organisation (connexion)&lt;/a&gt;&lt;/p&gt;
&lt;/main&gt;</source>
        <translation>&lt;p&gt;&lt;a href=&quot;/organisation/&quot;&gt;Organisation (Anmeldung)&lt;/a&gt;&lt;/p&gt;
&lt;/main&gt;</translation>
    </message>
    <message>
        <source>Compétitions — club</source>
        <translation>Turniere — Verein</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;/competitions/%1/tv&quot;&gt;Écran de salle&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/impression&quot;&gt;Impression&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/export.csv&quot;&gt;Export CSV (fédération)&lt;/a&gt;&lt;/p&gt;
</source>
        <translation>&lt;a href=&quot;/competitions/%1/tv&quot;&gt;Saalbildschirm&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/impression&quot;&gt;Drucken&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/export.csv&quot;&gt;CSV-Export (Verband)&lt;/a&gt;&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;etat-direct&quot; data-etat&gt;Connexion au direct…&lt;/p&gt;
</source>
        <translation>&lt;p class=&quot;etat-direct&quot; data-etat&gt;Verbindung zum Live…&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&gt;&lt;h2&gt;Tables en direct&lt;/h2&gt;
</source>
        <translation>&gt;&lt;h2&gt;Live-Tische&lt;/h2&gt;
</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Poules&lt;/h2&gt;
</source>
        <translation>&lt;h2&gt;Gruppen&lt;/h2&gt;
</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Classement&lt;/h2&gt;
</source>
        <translation>&lt;h2&gt;Tabelle&lt;/h2&gt;
</translation>
    </message>
    <message>
        <source>&lt;/div&gt;
&lt;h2&gt;Matchs&lt;/h2&gt;
&lt;div data-part=&quot;ordre&quot;&gt;
</source>
        <translation>&lt;/div&gt;
&lt;h2&gt;Partien&lt;/h2&gt;
&lt;div data-part=&quot;ordre&quot;&gt;
</translation>
    </message>
    <message>
        <source>Classement</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>&lt;/h2&gt;
&lt;p class=&quot;vide&quot;&gt;Le tirage n&apos;est pas encore fait.&lt;/p&gt;&lt;/section&gt;
</source>
        <translation>&lt;/h2&gt;
&lt;p class=&quot;vide&quot;&gt;Die Auslosung ist noch nicht gemacht.&lt;/p&gt;&lt;/section&gt;
</translation>
    </message>
    <message>
        <source> — tables&lt;/h2&gt;
</source>
        <translation> — Tische&lt;/h2&gt;
</translation>
    </message>
    <message>
        <source>&lt;/section&gt;
&lt;/main&gt;
&lt;p class=&quot;etat-direct&quot; data-etat&gt;Connexion au direct…&lt;/p&gt;</source>
        <translation>&lt;/section&gt;
&lt;/main&gt;
&lt;p class=&quot;etat-direct&quot; data-etat&gt;Verbindung zum Live…&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;table class=&quot;liste imprime&quot;&gt;&lt;thead&gt;&lt;tr&gt;&lt;th class=&quot;n&quot;&gt;N°&lt;/th&gt;&lt;th&gt;Phase&lt;/th&gt;&lt;th&gt;Joueur 1&lt;/th&gt;&lt;th&gt;Joueur 2&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;Pts 1&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;Rep. 1&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;PM 1&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;Pts 2&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;Rep. 2&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;PM 2&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;&lt;tbody&gt;
</source>
        <translation>&lt;table class=&quot;liste imprime&quot;&gt;&lt;thead&gt;&lt;tr&gt;&lt;th class=&quot;n&quot;&gt;Nr.&lt;/th&gt;&lt;th&gt;Phase&lt;/th&gt;&lt;th&gt;Spieler 1&lt;/th&gt;&lt;th&gt;Spieler 2&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;Pkt. 1&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;Aufn. 1&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;MP 1&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;Pkt. 2&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;Aufn. 2&lt;/th&gt;&lt;th class=&quot;n&quot;&gt;MP 2&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;&lt;tbody&gt;
</translation>
    </message>
    <message>
        <source>&lt;/h1&gt;&lt;h2&gt;Tableau final&lt;/h2&gt;
</source>
        <translation>&lt;/h1&gt;&lt;h2&gt;Finalrunde&lt;/h2&gt;
</translation>
    </message>
    <message>
        <source>&lt;/h1&gt;&lt;p&gt;Le tirage n&apos;est pas encore fait.&lt;/p&gt;&lt;/section&gt;
</source>
        <translation>&lt;/h1&gt;&lt;p&gt;Die Auslosung ist noch nicht gemacht.&lt;/p&gt;&lt;/section&gt;
</translation>
    </message>
    <message>
        <source> — impression</source>
        <translation> — Druck</translation>
    </message>
    <message>
        <source>&lt;header&gt;&lt;h1&gt;Connexion de l&apos;organisateur&lt;/h1&gt;</source>
        <translation>&lt;header&gt;&lt;h1&gt;Anmeldung der Organisation&lt;/h1&gt;</translation>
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
        <translation>&lt;label&gt;Passwort &lt;input type=&quot;password&quot; name=&quot;motdepasse&quot; autocomplete=&quot;current-password&quot; required&gt;&lt;/label&gt;
&lt;button type=&quot;submit&quot;&gt;Anmelden&lt;/button&gt;
&lt;/form&gt;
&lt;p class=&quot;discret&quot;&gt;Ein Konto für die Organisation wird auf dem Server angelegt: &lt;code&gt;zelvano-club --organisateur NAME&lt;/code&gt;.&lt;/p&gt;
&lt;/main&gt;</translation>
    </message>
    <message>
        <source>Connexion — organisation</source>
        <translation>Anmeldung — Organisation</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td data-label=&quot;Compétition&quot;&gt;&lt;a href=&quot;/organisation/competitions/%1&quot;&gt;</source>
        <translation>&lt;tr&gt;&lt;td data-label=&quot;Turnier&quot;&gt;&lt;a href=&quot;/organisation/competitions/%1&quot;&gt;</translation>
    </message>
    <message>
        <source>Organisation</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>&lt;main&gt;
&lt;p&gt;&lt;a class=&quot;bouton&quot; href=&quot;/organisation/competitions/nouvelle&quot;&gt;Nouvelle compétition&lt;/a&gt;&lt;/p&gt;
</source>
        <translation>&lt;main&gt;
&lt;p&gt;&lt;a class=&quot;bouton&quot; href=&quot;/organisation/competitions/nouvelle&quot;&gt;Neues Turnier&lt;/a&gt;&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Prénom</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>Moyenne </source>
        <translation>Durchschnitt </translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td data-label=&quot;Joueur&quot;&gt;&lt;a href=&quot;/organisation/joueurs/%1&quot;&gt;</source>
        <translation>&lt;tr&gt;&lt;td data-label=&quot;Spieler&quot;&gt;&lt;a href=&quot;/organisation/joueurs/%1&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/a&gt;&lt;/td&gt;&lt;td data-label=&quot;Licence&quot;&gt;</source>
        <translation>&lt;/a&gt;&lt;/td&gt;&lt;td data-label=&quot;Lizenz&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Club&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Verein&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Moyennes&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Durchschnitte&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;vide&quot;&gt;Aucun joueur enregistré.&lt;/p&gt;
</source>
        <translation>&lt;p class=&quot;vide&quot;&gt;Keine Spieler gespeichert.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes&quot; id=&quot;liste-joueurs&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot;&gt;Joueur&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Licence&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Club&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Moyennes&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</source>
        <translation>&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes&quot; id=&quot;liste-joueurs&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot;&gt;Spieler&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Lizenz&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Verein&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Durchschnitte&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Ajouter un joueur&lt;/h2&gt;
&lt;form method=&quot;post&quot; action=&quot;/organisation/joueurs&quot; class=&quot;formulaire&quot;&gt;
</source>
        <translation>&lt;h2&gt;Spieler hinzufügen&lt;/h2&gt;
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
        <translation>&lt;button type=&quot;submit&quot;&gt;Hinzufügen&lt;/button&gt;
&lt;/form&gt;
&lt;h2&gt;Liste importieren&lt;/h2&gt;
&lt;p&gt;Eine CSV-Datei (Trennzeichen „;“ oder „,“, UTF-8 oder Windows-1252), deren erste Zeile die Spalten benennt (mit ihren französischen Namen): &lt;code&gt;Nom;Prénom;Licence;Club;Moyenne Libre;Moyenne Cadre 47/2;…&lt;/code&gt; (eine Spalte „Moyenne“ pro Disziplin, Dezimalkomma oder -punkt). Ohne Spalte „Prénom“ wird der Name als „NACHNAME Vorname“ geschrieben. Ein Spieler mit bekannter Lizenz wird aktualisiert. Eine einzige fehlerhafte Zeile, und nichts wird importiert.&lt;/p&gt;
&lt;form method=&quot;post&quot; action=&quot;/organisation/joueurs/import&quot; enctype=&quot;multipart/form-data&quot; class=&quot;formulaire&quot;&gt;
</translation>
    </message>
    <message>
        <source>&lt;label&gt;Fichier &lt;input type=&quot;file&quot; name=&quot;fichier&quot; accept=&quot;.csv,text/csv,text/plain&quot; required&gt;&lt;/label&gt;
&lt;button type=&quot;submit&quot;&gt;Importer&lt;/button&gt;
&lt;/form&gt;
&lt;/main&gt;</source>
        <translation>&lt;label&gt;Datei &lt;input type=&quot;file&quot; name=&quot;fichier&quot; accept=&quot;.csv,text/csv,text/plain&quot; required&gt;&lt;/label&gt;
&lt;button type=&quot;submit&quot;&gt;Importieren&lt;/button&gt;
&lt;/form&gt;
&lt;/main&gt;</translation>
    </message>
    <message>
        <source>Joueurs — organisation</source>
        <translation>Spieler — Organisation</translation>
    </message>
    <message>
        <source>&lt;button type=&quot;submit&quot;&gt;Enregistrer&lt;/button&gt;
&lt;/form&gt;
&lt;p&gt;&lt;a href=&quot;/organisation/joueurs&quot;&gt;Retour aux joueurs&lt;/a&gt;&lt;/p&gt;
&lt;/main&gt;</source>
        <translation>&lt;button type=&quot;submit&quot;&gt;Speichern&lt;/button&gt;
&lt;/form&gt;
&lt;p&gt;&lt;a href=&quot;/organisation/joueurs&quot;&gt;Zurück zu den Spielern&lt;/a&gt;&lt;/p&gt;
&lt;/main&gt;</translation>
    </message>
    <message>
        <source> — organisation</source>
        <translation> — Organisation</translation>
    </message>
    <message>
        <source>Réglages de la compétition</source>
        <translation>Einstellungen des Turniers</translation>
    </message>
    <message>
        <source>Nouvelle compétition</source>
        <translation>Neues Turnier</translation>
    </message>
    <message>
        <source>&lt;fieldset&gt;&lt;legend&gt;La compétition&lt;/legend&gt;
</source>
        <translation>&lt;fieldset&gt;&lt;legend&gt;Das Turnier&lt;/legend&gt;
</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Discipline</source>
        <translation>Disziplin</translation>
    </message>
    <message>
        <source>&lt;p&gt;Format : </source>
        <translation>&lt;p&gt;Modus: </translation>
    </message>
    <message>
        <source>, poules de </source>
        <translation>, Gruppen zu </translation>
    </message>
    <message>
        <source> (fixés par le tirage)&lt;/p&gt;
</source>
        <translation> (durch die Auslosung festgelegt)&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Joueurs par poule</source>
        <translation>Spieler pro Gruppe</translation>
    </message>
    <message>
        <source>Qualifiés par poule</source>
        <translation>Weiter pro Gruppe</translation>
    </message>
    <message>
        <source>Match pour la 3e place</source>
        <translation>Partie um Platz 3</translation>
    </message>
    <message>
        <source>Égalité dans le tableau final</source>
        <translation>Unentschieden in der Finalrunde</translation>
    </message>
    <message>
        <source>Reprises supplémentaires</source>
        <translation>Zusatzaufnahmen</translation>
    </message>
    <message>
        <source>Vainqueur désigné par l&apos;arbitre</source>
        <translation>Sieger vom Schiedsrichter bestimmt</translation>
    </message>
    <message>
        <source>Matchs d&apos;un joueur qui abandonne</source>
        <translation>Partien eines Spielers, der aufgibt</translation>
    </message>
    <message>
        <source>Comptés forfaits (2 points à l&apos;adversaire)</source>
        <translation>Als kampflos gewertet (2 Punkte für den Gegner)</translation>
    </message>
    <message>
        <source>Annulés (retirés du classement)</source>
        <translation>Annulliert (aus der Tabelle genommen)</translation>
    </message>
    <message>
        <source>&lt;label&gt;Tables (une par ligne, telles qu&apos;elles diffusent) &lt;textarea name=&quot;tables&quot; rows=&quot;3&quot;&gt;</source>
        <translation>&lt;label&gt;Tische (einer pro Zeile, so wie sie senden) &lt;textarea name=&quot;tables&quot; rows=&quot;3&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;fieldset&gt;&lt;legend&gt;Distance et reprises&lt;/legend&gt;
</source>
        <translation>&lt;fieldset&gt;&lt;legend&gt;Distanz und Aufnahmen&lt;/legend&gt;
</translation>
    </message>
    <message>
        <source>Distance (points)</source>
        <translation>Distanz (Punkte)</translation>
    </message>
    <message>
        <source>Limite de reprises (0 : aucune)</source>
        <translation>Aufnahmebegrenzung (0: keine)</translation>
    </message>
    <message>
        <source>Reprise d&apos;égalisation</source>
        <translation>Nachstoß</translation>
    </message>
    <message>
        <source>Handicap : distance et limite de chacun selon sa moyenne de référence</source>
        <translation>Handicap: Distanz und Begrenzung jedes Spielers nach seinem Referenzdurchschnitt</translation>
    </message>
    <message>
        <source>&lt;label&gt;Barème du handicap pour la discipline (une ligne par palier : &lt;code&gt;moyenne à partir de ; distance ; reprises&lt;/code&gt;, par ex. &lt;code&gt;0,000 ; 40 ; 30&lt;/code&gt;) &lt;textarea name=&quot;bareme&quot; rows=&quot;5&quot;&gt;</source>
        <translation>&lt;label&gt;Handicaptabelle für die Disziplin (eine Zeile pro Stufe: &lt;code&gt;Durchschnitt ab ; Distanz ; Aufnahmen&lt;/code&gt;, z. B. &lt;code&gt;0,000 ; 40 ; 30&lt;/code&gt;) &lt;textarea name=&quot;bareme&quot; rows=&quot;5&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;fieldset&gt;&lt;legend&gt;Temps de coup&lt;/legend&gt;
</source>
        <translation>&lt;fieldset&gt;&lt;legend&gt;Stoßzeit&lt;/legend&gt;
</translation>
    </message>
    <message>
        <source>Secondes par coup (0 : sans)</source>
        <translation>Sekunden pro Stoß (0: ohne)</translation>
    </message>
    <message>
        <source>Alerte à (secondes restantes)</source>
        <translation>Warnung bei (verbleibende Sekunden)</translation>
    </message>
    <message>
        <source>Prolongations par joueur</source>
        <translation>Verlängerungen pro Spieler</translation>
    </message>
    <message>
        <source>Prolongation automatique quand le temps est écoulé</source>
        <translation>Automatische Verlängerung, wenn die Zeit abgelaufen ist</translation>
    </message>
    <message>
        <source>&lt;fieldset class=&quot;joueurs-choisis&quot;&gt;&lt;legend&gt;Joueurs&lt;/legend&gt;
</source>
        <translation>&lt;fieldset class=&quot;joueurs-choisis&quot;&gt;&lt;legend&gt;Spieler&lt;/legend&gt;
</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;vide&quot;&gt;Aucun joueur : &lt;a href=&quot;/organisation/joueurs&quot;&gt;ajoutez-en ou importez une liste&lt;/a&gt;.&lt;/p&gt;
</source>
        <translation>&lt;p class=&quot;vide&quot;&gt;Keine Spieler: &lt;a href=&quot;/organisation/joueurs&quot;&gt;fügen Sie welche hinzu oder importieren Sie eine Liste&lt;/a&gt;.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;fieldset&gt;&lt;legend&gt;Export pour la fédération (facultatif)&lt;/legend&gt;
</source>
        <translation>&lt;fieldset&gt;&lt;legend&gt;Export für den Verband (optional)&lt;/legend&gt;
</translation>
    </message>
    <message>
        <source>Mode de jeu (vide : la discipline)</source>
        <translation>Spielart (leer: die Disziplin)</translation>
    </message>
    <message>
        <source>Enregistrer les réglages</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Créer la compétition</source>
        <translation>Turnier anlegen</translation>
    </message>
    <message>
        <source>Compétition — organisation</source>
        <translation>Turnier — Organisation</translation>
    </message>
    <message>
        <source>Réglages&lt;/a&gt; · &lt;a href=&quot;/competitions/%1&quot;&gt;Page publique&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/tv&quot;&gt;Écran de salle&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/impression&quot;&gt;Impression&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/export.csv&quot;&gt;Export CSV&lt;/a&gt;&lt;/p&gt;
</source>
        <translation>Einstellungen&lt;/a&gt; · &lt;a href=&quot;/competitions/%1&quot;&gt;Öffentliche Seite&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/tv&quot;&gt;Saalbildschirm&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/impression&quot;&gt;Drucken&lt;/a&gt; · &lt;a href=&quot;/competitions/%1/export.csv&quot;&gt;CSV-Export&lt;/a&gt;&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Tirer le tableau</source>
        <translation>Finalrunde auslosen</translation>
    </message>
    <message>
        <source>Tirer les poules</source>
        <translation>Gruppen auslosen</translation>
    </message>
    <message>
        <source>Refaire le tirage</source>
        <translation>Neu auslosen</translation>
    </message>
    <message>
        <source>Lancer le tableau final</source>
        <translation>Finalrunde starten</translation>
    </message>
    <message>
        <source> &lt;strong&gt;(abandon)&lt;/strong&gt;</source>
        <translation> &lt;strong&gt;(aufgegeben)&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>Abandon</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Joueurs (%1)&lt;/h2&gt;
&lt;ul class=&quot;inscrits&quot;&gt;
</source>
        <translation>&lt;h2&gt;Spieler (%1)&lt;/h2&gt;
&lt;ul class=&quot;inscrits&quot;&gt;
</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Matchs&lt;/h2&gt;
</source>
        <translation>&lt;h2&gt;Partien&lt;/h2&gt;
</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Reprises</source>
        <translation>Aufnahmen</translation>
    </message>
    <message>
        <source>Meilleure série</source>
        <translation>Höchstserie</translation>
    </message>
    <message>
        <source>&lt;fieldset class=&quot;departage&quot;&gt;&lt;legend&gt;En cas d&apos;égalité : reprises supplémentaires&lt;/legend&gt;
</source>
        <translation>&lt;fieldset class=&quot;departage&quot;&gt;&lt;legend&gt;Bei Unentschieden: Zusatzaufnahmen&lt;/legend&gt;
</translation>
    </message>
    <message>
        <source>Reprises jouées</source>
        <translation>Gespielte Aufnahmen</translation>
    </message>
    <message>
        <source>Points joueur 1</source>
        <translation>Punkte Spieler 1</translation>
    </message>
    <message>
        <source>Points joueur 2</source>
        <translation>Punkte Spieler 2</translation>
    </message>
    <message>
        <source>En cas d&apos;égalité, vainqueur désigné par l&apos;arbitre</source>
        <translation>Bei Unentschieden vom Schiedsrichter bestimmter Sieger</translation>
    </message>
    <message>
        <source>&lt;section class=&quot;saisie&quot; id=&quot;saisie-%1&quot;&gt;&lt;h3&gt;Match %1 · </source>
        <translation>&lt;section class=&quot;saisie&quot; id=&quot;saisie-%1&quot;&gt;&lt;h3&gt;Partie %1 · </translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Date du match</source>
        <translation>Datum der Partie</translation>
    </message>
    <message>
        <source>Corriger le résultat</source>
        <translation>Ergebnis korrigieren</translation>
    </message>
    <message>
        <source>Enregistrer le résultat</source>
        <translation>Ergebnis speichern</translation>
    </message>
    <message>
        <source>Valider le résultat</source>
        <translation>Ergebnis bestätigen</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Saisie des résultats (feuilles papier)&lt;/h2&gt;
</source>
        <translation>&lt;h2&gt;Ergebnisse eingeben (Papierblätter)&lt;/h2&gt;
</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td data-label=&quot;Quand&quot;&gt;</source>
        <translation>&lt;tr&gt;&lt;td data-label=&quot;Wann&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Qui&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Wer&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Adresse&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Adresse&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Action&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Aktion&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;td data-label=&quot;Détail&quot;&gt;</source>
        <translation>&lt;/td&gt;&lt;td data-label=&quot;Detail&quot;&gt;</translation>
    </message>
    <message>
        <source>Journal des actions</source>
        <translation>Protokoll der Aktionen</translation>
    </message>
    <message>
        <source>&lt;main&gt;
&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes&quot; id=&quot;journal&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot;&gt;Quand&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Qui&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Adresse&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Action&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Détail&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</source>
        <translation>&lt;main&gt;
&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes&quot; id=&quot;journal&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot;&gt;Wann&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Wer&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Adresse&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Aktion&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Detail&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
</translation>
    </message>
    <message>
        <source>Journal — organisation</source>
        <translation>Protokoll — Organisation</translation>
    </message>
</context>
<context>
    <name>CompetitionStore</name>
    <message>
        <source>la compétition a été modifiée entre-temps (par un autre organisateur ?) : rechargez la page et recommencez</source>
        <translation>das Turnier wurde inzwischen geändert (von einer anderen Organisation?): laden Sie die Seite neu und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>validation refusée par la base</source>
        <translation>Festschreiben von der Datenbank abgelehnt</translation>
    </message>
    <message>
        <source>transaction refusée</source>
        <translation>Transaktion abgelehnt</translation>
    </message>
    <message>
        <source>enregistrement des moyennes refusé</source>
        <translation>Speichern der Durchschnitte abgelehnt</translation>
    </message>
    <message>
        <source>impossible de créer la table des versions</source>
        <translation>Versionstabelle kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>mise à jour de la base refusée</source>
        <translation>Aktualisieren der Datenbank abgelehnt</translation>
    </message>
    <message>
        <source>version de la base illisible</source>
        <translation>Version der Datenbank unlesbar</translation>
    </message>
    <message>
        <source>la base est d&apos;une version plus récente (%1) que ce programme (%2) : mettez zelvano-club à jour</source>
        <translation>die Datenbank hat eine neuere Version (%1) als dieses Programm (%2): aktualisieren Sie zelvano-club</translation>
    </message>
    <message>
        <source>mise à jour de la base (version %1) refusée</source>
        <translation>Aktualisieren der Datenbank (Version %1) abgelehnt</translation>
    </message>
    <message>
        <source>enregistrement du mot de passe refusé</source>
        <translation>Speichern des Passworts abgelehnt</translation>
    </message>
    <message>
        <source>enregistrement de l&apos;organisateur refusé</source>
        <translation>Speichern der Organisation abgelehnt</translation>
    </message>
    <message>
        <source>fin des sessions refusée</source>
        <translation>Beenden der Sitzungen abgelehnt</translation>
    </message>
    <message>
        <source>lecture des organisateurs refusée</source>
        <translation>Lesen der Organisationskonten abgelehnt</translation>
    </message>
    <message>
        <source>ouverture de la session refusée</source>
        <translation>Öffnen der Sitzung abgelehnt</translation>
    </message>
    <message>
        <source>lecture de la session refusée</source>
        <translation>Lesen der Sitzung abgelehnt</translation>
    </message>
    <message>
        <source>fin de la session refusée</source>
        <translation>Beenden der Sitzung abgelehnt</translation>
    </message>
    <message>
        <source>écriture du journal refusée</source>
        <translation>Schreiben des Protokolls abgelehnt</translation>
    </message>
    <message>
        <source>lecture du journal refusée</source>
        <translation>Lesen des Protokolls abgelehnt</translation>
    </message>
    <message>
        <source>lecture des joueurs refusée</source>
        <translation>Lesen der Spieler abgelehnt</translation>
    </message>
    <message>
        <source>lecture des moyennes refusée</source>
        <translation>Lesen der Durchschnitte abgelehnt</translation>
    </message>
    <message>
        <source>lecture du joueur refusée</source>
        <translation>Lesen des Spielers abgelehnt</translation>
    </message>
    <message>
        <source>enregistrement du joueur refusé</source>
        <translation>Speichern des Spielers abgelehnt</translation>
    </message>
    <message>
        <source>enregistrement du joueur refusé : pas d&apos;identifiant rendu</source>
        <translation>Speichern des Spielers abgelehnt: keine Kennung zurückgegeben</translation>
    </message>
    <message>
        <source>joueur introuvable</source>
        <translation>Spieler nicht gefunden</translation>
    </message>
    <message>
        <source>lecture des compétitions refusée</source>
        <translation>Lesen der Turniere abgelehnt</translation>
    </message>
    <message>
        <source>création de la compétition refusée</source>
        <translation>Anlegen des Turniers abgelehnt</translation>
    </message>
    <message>
        <source>compétition introuvable après sa création</source>
        <translation>Turnier nach dem Anlegen nicht gefunden</translation>
    </message>
    <message>
        <source>lecture de la compétition refusée</source>
        <translation>Lesen des Turniers abgelehnt</translation>
    </message>
    <message>
        <source>enregistrement de la compétition refusé</source>
        <translation>Speichern des Turniers abgelehnt</translation>
    </message>
    <message>
        <source>résultat d&apos;un match inconnu (%1)</source>
        <translation>Ergebnis einer unbekannten Partie (%1)</translation>
    </message>
    <message>
        <source>compétition introuvable</source>
        <translation>Turnier nicht gefunden</translation>
    </message>
    <message>
        <source>lecture du match refusée</source>
        <translation>Lesen der Partie abgelehnt</translation>
    </message>
    <message>
        <source>match de compétition inconnu (%1)</source>
        <translation>unbekannte Turnierpartie (%1)</translation>
    </message>
    <message>
        <source>lecture de la feuille refusée</source>
        <translation>Lesen des Blatts abgelehnt</translation>
    </message>
    <message>
        <source>feuille introuvable après son enregistrement</source>
        <translation>Blatt nach dem Speichern nicht gefunden</translation>
    </message>
</context>
<context>
    <name>DbFrameSink</name>
    <message>
        <source>rien (trame incomplète, %1 lignes reçues, non enregistrée)</source>
        <translation>nichts (unvollständiger Frame, %1 Zeilen empfangen, nicht gespeichert)</translation>
    </message>
</context>
<context>
    <name>Draw</name>
    <message>
        <source>Des résultats sont déjà enregistrés : le tirage ne peut plus changer.</source>
        <translation>Es sind schon Ergebnisse gespeichert: die Auslosung kann sich nicht mehr ändern.</translation>
    </message>
    <message>
        <source>Il faut au moins deux joueurs pour une compétition.</source>
        <translation>Ein Turnier braucht mindestens zwei Spieler.</translation>
    </message>
    <message>
        <source>Deux joueurs ont le même identifiant (%1).</source>
        <translation>Zwei Spieler haben dieselbe Kennung (%1).</translation>
    </message>
</context>
<context>
    <name>FrameSpool</name>
    <message>
        <source>le dossier d&apos;attente %1 est un fichier</source>
        <translation>der Warteordner %1 ist eine Datei</translation>
    </message>
    <message>
        <source>impossible de créer le dossier d&apos;attente %1 : %2</source>
        <translation>Warteordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>impossible d&apos;écrire dans le dossier d&apos;attente %1 : %2</source>
        <translation>Schreiben in den Warteordner %1 unmöglich: %2</translation>
    </message>
    <message>
        <source>écriture impossible dans le fichier d&apos;attente %1 : %2</source>
        <translation>Schreiben in die Wartedatei %1 unmöglich: %2</translation>
    </message>
    <message>
        <source>impossible de créer le fichier d&apos;attente %1 : %2</source>
        <translation>Wartedatei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>aucun nom libre dans le dossier d&apos;attente %1</source>
        <translation>kein freier Name im Warteordner %1</translation>
    </message>
    <message>
        <source>fichier d&apos;attente %1 illisible, laissé en place : %2</source>
        <translation>Wartedatei %1 unlesbar, belassen: %2</translation>
    </message>
    <message>
        <source>fichier d&apos;attente %1 d&apos;un format inconnu, laissé en place</source>
        <translation>Wartedatei %1 mit unbekanntem Format, belassen</translation>
    </message>
    <message>
        <source>feuilles du fichier d&apos;attente %1 non enregistrées, laissé en place : %2</source>
        <translation>Blätter der Wartedatei %1 nicht gespeichert, belassen: %2</translation>
    </message>
</context>
<context>
    <name>Handicap</name>
    <message>
        <source>Ligne %1 du tableau de handicap : la discipline manque.</source>
        <translation>Zeile %1 der Handicaptabelle: die Disziplin fehlt.</translation>
    </message>
    <message>
        <source>Ligne %1 du tableau de handicap : la moyenne doit être comprise entre 0 et 999,999.</source>
        <translation>Zeile %1 der Handicaptabelle: der Durchschnitt muss zwischen 0 und 999,999 liegen.</translation>
    </message>
    <message>
        <source>Ligne %1 du tableau de handicap : la distance doit être comprise entre 1 et %2 points.</source>
        <translation>Zeile %1 der Handicaptabelle: die Distanz muss zwischen 1 und %2 Punkten liegen.</translation>
    </message>
    <message>
        <source>Ligne %1 du tableau de handicap : la limite doit être comprise entre 0 (aucune) et %2 reprises.</source>
        <translation>Zeile %1 der Handicaptabelle: die Begrenzung muss zwischen 0 (keine) und %2 Aufnahmen liegen.</translation>
    </message>
    <message>
        <source>Lignes %1 et %2 du tableau de handicap : même discipline et même moyenne de départ (%3).</source>
        <translation>Zeilen %1 und %2 der Handicaptabelle: gleiche Disziplin und gleicher Anfangsdurchschnitt (%3).</translation>
    </message>
</context>
<context>
    <name>HttpFront</name>
    <message>
        <source>Requête trop lente : elle doit arriver en entier en </source>
        <translation>Anfrage zu langsam: sie muss vollständig ankommen in </translation>
    </message>
    <message>
        <source>Adresse trop longue</source>
        <translation>Adresse zu lang</translation>
    </message>
    <message>
        <source>En-têtes de la requête trop longs</source>
        <translation>Kopfzeilen der Anfrage zu lang</translation>
    </message>
    <message>
        <source>Requête illisible</source>
        <translation>Unlesbare Anfrage</translation>
    </message>
    <message>
        <source>Version de HTTP non prise en charge</source>
        <translation>HTTP-Version nicht unterstützt</translation>
    </message>
    <message>
        <source>En-tête illisible</source>
        <translation>Unlesbare Kopfzeile</translation>
    </message>
    <message>
        <source>Longueur de contenu illisible</source>
        <translation>Unlesbare Inhaltslänge</translation>
    </message>
    <message>
        <source>Adresse refusée</source>
        <translation>Adresse abgelehnt</translation>
    </message>
    <message>
        <source>Longueur du contenu requise (Content-Length)</source>
        <translation>Inhaltslänge erforderlich (Content-Length)</translation>
    </message>
    <message>
        <source>Envoi trop gros : %1 Kio au plus</source>
        <translation>Sendung zu groß: höchstens %1 KiB</translation>
    </message>
    <message>
        <source>Serveur occupé : réessayez dans un instant</source>
        <translation>Server belegt: versuchen Sie es gleich noch einmal</translation>
    </message>
</context>
<context>
    <name>Knockout</name>
    <message>
        <source>Il reste 1 match de poule à jouer.</source>
        <translation>Es ist noch 1 Gruppenpartie zu spielen.</translation>
    </message>
    <message>
        <source>Il reste %1 matchs de poule à jouer.</source>
        <translation>Es sind noch %1 Gruppenpartien zu spielen.</translation>
    </message>
    <message>
        <source>Cette compétition n&apos;a pas de phase finale après des poules.</source>
        <translation>Dieses Turnier hat keine Finalrunde nach Gruppen.</translation>
    </message>
    <message>
        <source>La phase finale est déjà tirée.</source>
        <translation>Die Finalrunde ist schon ausgelost.</translation>
    </message>
    <message>
        <source>Il faut au moins deux qualifiés pour une phase finale.</source>
        <translation>Eine Finalrunde braucht mindestens zwei Qualifizierte.</translation>
    </message>
    <message>
        <source>Un match de la phase finale a déjà un résultat : le tirage ne peut plus être annulé.</source>
        <translation>Eine Partie der Finalrunde hat schon ein Ergebnis: die Auslosung kann nicht mehr aufgehoben werden.</translation>
    </message>
</context>
<context>
    <name>LiveHub</name>
    <message>
        <source>Chemin inconnu</source>
        <translation>Unbekannter Pfad</translation>
    </message>
    <message>
        <source>Trop de connexions sans présentation depuis cette adresse</source>
        <translation>Zu viele Verbindungen ohne Anmeldung von dieser Adresse</translation>
    </message>
    <message>
        <source>Pas de présentation reçue</source>
        <translation>Keine Anmeldung empfangen</translation>
    </message>
    <message>
        <source>Message binaire refusé</source>
        <translation>Binäre Nachricht abgelehnt</translation>
    </message>
    <message>
        <source>table refusée depuis %1 : %2</source>
        <translation>Tisch abgelehnt von %1: %2</translation>
    </message>
    <message>
        <source>Message trop long</source>
        <translation>Nachricht zu lang</translation>
    </message>
    <message>
        <source>Message illisible (objet JSON attendu)</source>
        <translation>Unlesbare Nachricht (JSON-Objekt erwartet)</translation>
    </message>
    <message>
        <source>Présentation attendue</source>
        <translation>Anmeldung erwartet</translation>
    </message>
    <message>
        <source>Instantané trop long (%1 octets, %2 au plus)</source>
        <translation>Momentaufnahme zu lang (%1 Bytes, höchstens %2)</translation>
    </message>
    <message>
        <source>Trop d&apos;essais de clé depuis cette adresse : réessayez dans %1 s</source>
        <translation>Zu viele Schlüsselversuche von dieser Adresse: erneut versuchen in %1 s</translation>
    </message>
    <message>
        <source>Clé du club incorrecte</source>
        <translation>Clubschlüssel falsch</translation>
    </message>
    <message>
        <source>Nom de table vide</source>
        <translation>Tischname leer</translation>
    </message>
    <message>
        <source>Nom de table trop long</source>
        <translation>Tischname zu lang</translation>
    </message>
    <message>
        <source>Table déjà en direct</source>
        <translation>Tisch schon live</translation>
    </message>
    <message>
        <source>Trop de tables en direct (%1 au plus)</source>
        <translation>Zu viele Tische live (höchstens %1)</translation>
    </message>
    <message>
        <source>table « %1 » en direct depuis %2</source>
        <translation>Tisch „%1“ live von %2</translation>
    </message>
    <message>
        <source>table « %1 » hors ligne</source>
        <translation>Tisch „%1“ offline</translation>
    </message>
    <message>
        <source>Trop de spectateurs depuis cette adresse</source>
        <translation>Zu viele Zuschauer von dieser Adresse</translation>
    </message>
    <message>
        <source>Trop de spectateurs connectés</source>
        <translation>Zu viele Zuschauer verbunden</translation>
    </message>
    <message>
        <source>table « %1 » hors ligne (instance muette)</source>
        <translation>Tisch „%1“ offline (Instanz stumm)</translation>
    </message>
    <message>
        <source>table « %1 » muette depuis %2 s</source>
        <translation>Tisch „%1“ stumm seit %2 s</translation>
    </message>
    <message>
        <source>écoute des notifications PostgreSQL refusée</source>
        <translation>Empfang von PostgreSQL-Benachrichtigungen abgelehnt</translation>
    </message>
    <message>
        <source>instantané trop long pour être partagé (%1 octets)</source>
        <translation>Momentaufnahme zu lang zum Teilen (%1 Bytes)</translation>
    </message>
    <message>
        <source>partage de l&apos;instantané refusé par PostgreSQL</source>
        <translation>Teilen der Momentaufnahme von PostgreSQL abgelehnt</translation>
    </message>
</context>
<context>
    <name>Organiser</name>
    <message>
        <source>Le nom est obligatoire.</source>
        <translation>Der Name ist Pflicht.</translation>
    </message>
    <message>
        <source>Un champ est trop long (nom, prénom et club : 100 caractères, licence : 30).</source>
        <translation>Ein Feld ist zu lang (Name, Vorname und Verein: 100 Zeichen, Lizenz: 30).</translation>
    </message>
    <message>
        <source>Moyenne en %1 « %2 » illisible : attendu par ex. 2,345.</source>
        <translation>Durchschnitt in %1 „%2“ unlesbar: erwartet z. B. 2,345.</translation>
    </message>
    <message>
        <source>Discipline inconnue.</source>
        <translation>Unbekannte Disziplin.</translation>
    </message>
    <message>
        <source>Format inconnu.</source>
        <translation>Unbekannter Modus.</translation>
    </message>
    <message>
        <source>Joueurs par poule : de 3 à 8.</source>
        <translation>Spieler pro Gruppe: 3 bis 8.</translation>
    </message>
    <message>
        <source>Qualifiés par poule : 1 ou 2.</source>
        <translation>Weiter pro Gruppe: 1 oder 2.</translation>
    </message>
    <message>
        <source>Départage inconnu.</source>
        <translation>Unbekanntes Stechen.</translation>
    </message>
    <message>
        <source>Choix des forfaits inconnu.</source>
        <translation>Unbekannte Wahl für Kampflos-Partien.</translation>
    </message>
    <message>
        <source>Nom de table trop long (60 caractères au plus) : « %1… ».</source>
        <translation>Tischname zu lang (höchstens 60 Zeichen): „%1…“.</translation>
    </message>
    <message>
        <source>La table « %1 » est nommée deux fois.</source>
        <translation>Tisch „%1“ ist zweimal genannt.</translation>
    </message>
    <message>
        <source>64 tables au plus.</source>
        <translation>Höchstens 64 Tische.</translation>
    </message>
    <message>
        <source>Distance : un nombre de 0 à %1.</source>
        <translation>Distanz: eine Zahl von 0 bis %1.</translation>
    </message>
    <message>
        <source>Limite de reprises : un nombre de 0 à %1.</source>
        <translation>Aufnahmebegrenzung: eine Zahl von 0 bis %1.</translation>
    </message>
    <message>
        <source>Secondes par coup : de 0 à 3600.</source>
        <translation>Sekunden pro Stoß: 0 bis 3600.</translation>
    </message>
    <message>
        <source>Alerte du temps de coup : de 0 à 3600 secondes.</source>
        <translation>Warnung der Stoßzeit: 0 bis 3600 Sekunden.</translation>
    </message>
    <message>
        <source>Prolongations : de 0 à 99.</source>
        <translation>Verlängerungen: 0 bis 99.</translation>
    </message>
    <message>
        <source>Barème, ligne %1 : « %2 » : attendu « moyenne ; distance ; reprises », par ex. « 1,500 ; 60 ; 30 ».</source>
        <translation>Handicaptabelle, Zeile %1: „%2“: erwartet „Durchschnitt ; Distanz ; Aufnahmen“, z. B. „1,500 ; 60 ; 30“.</translation>
    </message>
    <message>
        <source>Méthode non prise en charge</source>
        <translation>Methode nicht unterstützt</translation>
    </message>
    <message>
        <source>Session d&apos;organisateur requise : connectez-vous d&apos;abord (/organisation/connexion).</source>
        <translation>Sitzung der Organisation erforderlich: melden Sie sich zuerst an (/organisation/connexion).</translation>
    </message>
    <message>
        <source>Ces pages sont en lecture seule</source>
        <translation>Diese Seiten sind schreibgeschützt</translation>
    </message>
    <message>
        <source>Compétition introuvable</source>
        <translation>Turnier nicht gefunden</translation>
    </message>
    <message>
        <source>Durée de rotation incorrecte : de 3 à 600 secondes</source>
        <translation>Wechseldauer falsch: 3 bis 600 Sekunden</translation>
    </message>
    <message>
        <source>Page introuvable</source>
        <translation>Seite nicht gefunden</translation>
    </message>
    <message>
        <source>Trop de tentatives de connexion manquées depuis cette adresse : réessayez dans %1 s.</source>
        <translation>Zu viele fehlgeschlagene Anmeldeversuche von dieser Adresse: erneut versuchen in %1 s.</translation>
    </message>
    <message>
        <source>Formulaire illisible.</source>
        <translation>Unlesbares Formular.</translation>
    </message>
    <message>
        <source>Formulaire expiré ou venu d&apos;ailleurs : rechargez la page de connexion.</source>
        <translation>Formular abgelaufen oder von anderswo: laden Sie die Anmeldeseite neu.</translation>
    </message>
    <message>
        <source>Nom ou mot de passe incorrect.</source>
        <translation>Name oder Passwort falsch.</translation>
    </message>
    <message>
        <source>Joueur enregistré.</source>
        <translation>Spieler gespeichert.</translation>
    </message>
    <message>
        <source>Compétition enregistrée.</source>
        <translation>Turnier gespeichert.</translation>
    </message>
    <message>
        <source>Tirage fait.</source>
        <translation>Auslosung gemacht.</translation>
    </message>
    <message>
        <source>Tableau final tiré.</source>
        <translation>Finalrunde ausgelost.</translation>
    </message>
    <message>
        <source>Abandon enregistré.</source>
        <translation>Aufgabe gespeichert.</translation>
    </message>
    <message>
        <source>Résultat enregistré.</source>
        <translation>Ergebnis gespeichert.</translation>
    </message>
    <message>
        <source>Résultat validé.</source>
        <translation>Ergebnis bestätigt.</translation>
    </message>
    <message>
        <source>%1 joueur(s) importé(s) ou mis à jour.</source>
        <translation>%1 Spieler importiert oder aktualisiert.</translation>
    </message>
    <message>
        <source>Envoi illisible.</source>
        <translation>Unlesbare Sendung.</translation>
    </message>
    <message>
        <source>Formulaire illisible : type de contenu non pris en charge.</source>
        <translation>Unlesbares Formular: Inhaltstyp nicht unterstützt.</translation>
    </message>
    <message>
        <source>Jeton de formulaire absent ou incorrect : rechargez la page et recommencez.</source>
        <translation>Formular-Token fehlt oder ist falsch: laden Sie die Seite neu und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Aucun fichier envoyé.</source>
        <translation>Keine Datei gesendet.</translation>
    </message>
    <message>
        <source>Joueur introuvable</source>
        <translation>Spieler nicht gefunden</translation>
    </message>
    <message>
        <source>Joueur inconnu dans la liste.</source>
        <translation>Unbekannter Spieler in der Liste.</translation>
    </message>
    <message>
        <source>Joueur inconnu dans cette compétition.</source>
        <translation>Unbekannter Spieler in diesem Turnier.</translation>
    </message>
    <message>
        <source>Match inconnu dans cette compétition.</source>
        <translation>Unbekannte Partie in diesem Turnier.</translation>
    </message>
    <message>
        <source>Ce match n&apos;a pas de résultat à valider.</source>
        <translation>Diese Partie hat kein Ergebnis zu bestätigen.</translation>
    </message>
    <message>
        <source>Les joueurs de ce match ne sont pas encore connus.</source>
        <translation>Die Spieler dieser Partie stehen noch nicht fest.</translation>
    </message>
    <message>
        <source>Match %1 : points, reprises et séries sont des nombres entiers positifs.</source>
        <translation>Partie %1: Punkte, Aufnahmen und Serien sind positive ganze Zahlen.</translation>
    </message>
    <message>
        <source>Vainqueur désigné incorrect.</source>
        <translation>Bestimmter Sieger falsch.</translation>
    </message>
    <message>
        <source>Table inconnue dans cette compétition.</source>
        <translation>Unbekannter Tisch in diesem Turnier.</translation>
    </message>
    <message>
        <source>Match %1 : </source>
        <translation>Partie %1: </translation>
    </message>
    <message>
        <source>Date du match incorrecte : attendu AAAA-MM-JJ.</source>
        <translation>Datum der Partie falsch: erwartet JJJJ-MM-TT.</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Tables en direct</source>
        <translation>Live-Tische</translation>
    </message>
    <message>
        <source>Matchs</source>
        <translation>Partien</translation>
    </message>
    <message>
        <source>Joueurs</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Compétitions</source>
        <translation>Turniere</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>&lt;header&gt;&lt;h1&gt;Tables en direct&lt;/h1&gt;%1&lt;/header&gt;
&lt;main&gt;
&lt;p class=&quot;etat-direct&quot; data-etat&gt;Connexion au direct…&lt;/p&gt;
&lt;div id=&quot;tables&quot; class=&quot;tables&quot; data-live=&quot;all&quot;&gt;
&lt;p class=&quot;vide&quot;&gt;Aucune table ne diffuse pour le moment.&lt;/p&gt;
&lt;/div&gt;
&lt;/main&gt;</source>
        <translation>&lt;header&gt;&lt;h1&gt;Live-Tische&lt;/h1&gt;%1&lt;/header&gt;
&lt;main&gt;
&lt;p class=&quot;etat-direct&quot; data-etat&gt;Verbindung zum Live…&lt;/p&gt;
&lt;div id=&quot;tables&quot; class=&quot;tables&quot; data-live=&quot;all&quot;&gt;
&lt;p class=&quot;vide&quot;&gt;Zurzeit sendet kein Tisch.&lt;/p&gt;
&lt;/div&gt;
&lt;/main&gt;</translation>
    </message>
    <message>
        <source>Tables en direct — club</source>
        <translation>Live-Tische — Verein</translation>
    </message>
    <message>
        <source>&lt;main id=&quot;tables&quot; class=&quot;tables&quot; data-live=&quot;one&quot; data-table=&quot;%1&quot;&gt;
&lt;p class=&quot;vide&quot;&gt;%2 : en attente de la table…&lt;/p&gt;
&lt;/main&gt;
&lt;p class=&quot;etat-direct&quot; data-etat&gt;Connexion au direct…&lt;/p&gt;</source>
        <translation>&lt;main id=&quot;tables&quot; class=&quot;tables&quot; data-live=&quot;one&quot; data-table=&quot;%1&quot;&gt;
&lt;p class=&quot;vide&quot;&gt;%2: warten auf den Tisch…&lt;/p&gt;
&lt;/main&gt;
&lt;p class=&quot;etat-direct&quot; data-etat&gt;Verbindung zum Live…&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td data-label=&quot;Date&quot;&gt;&lt;a href=&quot;/matches/%1&quot;&gt;%2&lt;/a&gt;&lt;/td&gt;&lt;td data-label=&quot;Table&quot;&gt;%3&lt;/td&gt;&lt;td data-label=&quot;Joueur 1&quot;&gt;&lt;a href=&quot;%4&quot;&gt;%5&lt;/a&gt;&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Points&quot;&gt;%6&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Points&quot;&gt;%7&lt;/td&gt;&lt;td data-label=&quot;Joueur 2&quot;&gt;&lt;a href=&quot;%8&quot;&gt;%9&lt;/a&gt;&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Reprises&quot;&gt;%10&lt;/td&gt;&lt;/tr&gt;
</source>
        <translation>&lt;tr&gt;&lt;td data-label=&quot;Datum&quot;&gt;&lt;a href=&quot;/matches/%1&quot;&gt;%2&lt;/a&gt;&lt;/td&gt;&lt;td data-label=&quot;Tisch&quot;&gt;%3&lt;/td&gt;&lt;td data-label=&quot;Spieler 1&quot;&gt;&lt;a href=&quot;%4&quot;&gt;%5&lt;/a&gt;&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Punkte&quot;&gt;%6&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Punkte&quot;&gt;%7&lt;/td&gt;&lt;td data-label=&quot;Spieler 2&quot;&gt;&lt;a href=&quot;%8&quot;&gt;%9&lt;/a&gt;&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Aufnahmen&quot;&gt;%10&lt;/td&gt;&lt;/tr&gt;
</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;vide&quot;&gt;Aucune feuille ne correspond.&lt;/p&gt;</source>
        <translation>&lt;p class=&quot;vide&quot;&gt;Kein Blatt passt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 feuille(s)%2.&lt;/p&gt;
&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes matchs&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot;&gt;Date&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Table&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Joueur 1&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Points&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Points&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Joueur 2&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Reprises&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
%3&lt;/tbody&gt;&lt;/table&gt;&lt;/div&gt;</source>
        <translation>&lt;p&gt;%1 Blatt/Blätter%2.&lt;/p&gt;
&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes matchs&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot;&gt;Datum&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Tisch&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Spieler 1&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Punkte&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Punkte&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Spieler 2&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Aufnahmen&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
%3&lt;/tbody&gt;&lt;/table&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source> (les plus récentes)</source>
        <translation> (die neuesten)</translation>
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
        <translation>&lt;header&gt;&lt;h1&gt;Gespeicherte Partien&lt;/h1&gt;%1&lt;/header&gt;
&lt;main&gt;
&lt;form method=&quot;get&quot; action=&quot;/matches&quot; class=&quot;recherche&quot;&gt;
&lt;label&gt;Spieler &lt;input type=&quot;search&quot; name=&quot;joueur&quot; value=&quot;%2&quot;&gt;&lt;/label&gt;
&lt;label&gt;Datum &lt;input type=&quot;date&quot; name=&quot;date&quot; value=&quot;%3&quot;&gt;&lt;/label&gt;
&lt;button type=&quot;submit&quot;&gt;Suchen&lt;/button&gt;
&lt;/form&gt;
%4
&lt;/main&gt;</translation>
    </message>
    <message>
        <source>Matchs enregistrés — club</source>
        <translation>Gespeicherte Partien — Verein</translation>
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
&lt;p&gt;Gespielt am %3%4; empfangen am %5.&lt;/p&gt;
&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste feuille&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot; rowspan=&quot;2&quot;&gt;Aufnahme&lt;/th&gt;&lt;th scope=&quot;colgroup&quot; colspan=&quot;2&quot;&gt;&lt;a href=&quot;%6&quot;&gt;%7&lt;/a&gt;&lt;/th&gt;&lt;th scope=&quot;colgroup&quot; colspan=&quot;2&quot;&gt;&lt;a href=&quot;%8&quot;&gt;%9&lt;/a&gt;&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Serie&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Summe&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Serie&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Summe&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
%10&lt;/tbody&gt;
&lt;tfoot&gt;&lt;tr&gt;&lt;th scope=&quot;row&quot;&gt;Gesamt&lt;/th&gt;&lt;td class=&quot;n&quot; colspan=&quot;2&quot;&gt;%11&lt;/td&gt;&lt;td class=&quot;n&quot; colspan=&quot;2&quot;&gt;%12&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;th scope=&quot;row&quot;&gt;Durchschnitt&lt;/th&gt;&lt;td class=&quot;n&quot; colspan=&quot;2&quot;&gt;%13&lt;/td&gt;&lt;td class=&quot;n&quot; colspan=&quot;2&quot;&gt;%14&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;th scope=&quot;row&quot;&gt;Höchstserie&lt;/th&gt;&lt;td class=&quot;n&quot; colspan=&quot;2&quot;&gt;%15&lt;/td&gt;&lt;td class=&quot;n&quot; colspan=&quot;2&quot;&gt;%16&lt;/td&gt;&lt;/tr&gt;&lt;/tfoot&gt;
&lt;/table&gt;&lt;/div&gt;
&lt;/main&gt;</translation>
    </message>
    <message>
        <source> sur %1</source>
        <translation> an %1</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; &lt;span class=&quot;discret&quot;&gt;(%3 match%4)&lt;/span&gt;&lt;/li&gt;
</source>
        <translation>&lt;li&gt;&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; &lt;span class=&quot;discret&quot;&gt;(%3 Partie%4)&lt;/span&gt;&lt;/li&gt;
</translation>
    </message>
    <message>
        <source>s</source>
        <comment>pluriel de « match »</comment>
        <translation>n</translation>
    </message>
    <message>
        <source>&lt;header&gt;&lt;h1&gt;Joueurs&lt;/h1&gt;%1&lt;/header&gt;
&lt;main&gt;
%2
&lt;/main&gt;</source>
        <translation>&lt;header&gt;&lt;h1&gt;Spieler&lt;/h1&gt;%1&lt;/header&gt;
&lt;main&gt;
%2
&lt;/main&gt;</translation>
    </message>
    <message>
        <source>&lt;p class=&quot;vide&quot;&gt;Aucun match enregistré.&lt;/p&gt;</source>
        <translation>&lt;p class=&quot;vide&quot;&gt;Keine Partien gespeichert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Joueurs — club</source>
        <translation>Spieler — Verein</translation>
    </message>
    <message>
        <source>&lt;svg class=&quot;graphe&quot; viewBox=&quot;0 0 %1 %2&quot; role=&quot;img&quot; aria-labelledby=&quot;graphe-titre&quot; xmlns=&quot;http://www.w3.org/2000/svg&quot;&gt;
&lt;title id=&quot;graphe-titre&quot;&gt;Moyenne par match de %3&lt;/title&gt;
</source>
        <translation>&lt;svg class=&quot;graphe&quot; viewBox=&quot;0 0 %1 %2&quot; role=&quot;img&quot; aria-labelledby=&quot;graphe-titre&quot; xmlns=&quot;http://www.w3.org/2000/svg&quot;&gt;
&lt;title id=&quot;graphe-titre&quot;&gt;Durchschnitt pro Partie von %3&lt;/title&gt;
</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td data-label=&quot;Date&quot;&gt;&lt;a href=&quot;/matches/%1&quot;&gt;%2&lt;/a&gt;&lt;/td&gt;&lt;td data-label=&quot;Adversaire&quot;&gt;&lt;a href=&quot;%3&quot;&gt;%4&lt;/a&gt;&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Score&quot;&gt;%5&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Reprises&quot;&gt;%6&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Moyenne&quot;&gt;%7&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Meilleure série&quot;&gt;%8&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Points de match&quot;&gt;%9&lt;/td&gt;&lt;/tr&gt;
</source>
        <translation>&lt;tr&gt;&lt;td data-label=&quot;Datum&quot;&gt;&lt;a href=&quot;/matches/%1&quot;&gt;%2&lt;/a&gt;&lt;/td&gt;&lt;td data-label=&quot;Gegner&quot;&gt;&lt;a href=&quot;%3&quot;&gt;%4&lt;/a&gt;&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Ergebnis&quot;&gt;%5&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Aufnahmen&quot;&gt;%6&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Durchschnitt&quot;&gt;%7&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Höchstserie&quot;&gt;%8&lt;/td&gt;&lt;td class=&quot;n&quot; data-label=&quot;Matchpunkte&quot;&gt;%9&lt;/td&gt;&lt;/tr&gt;
</translation>
    </message>
    <message>
        <source> — joueur</source>
        <translation> — Spieler</translation>
    </message>
    <message>
        <source>&lt;header&gt;&lt;h1&gt;%1&lt;/h1&gt;%2&lt;/header&gt;
&lt;main&gt;
&lt;p role=&quot;alert&quot;&gt;%3 (erreur %4).&lt;/p&gt;
&lt;p&gt;&lt;a href=&quot;/&quot;&gt;Retour aux tables en direct&lt;/a&gt;&lt;/p&gt;
&lt;/main&gt;</source>
        <translation>&lt;header&gt;&lt;h1&gt;%1&lt;/h1&gt;%2&lt;/header&gt;
&lt;main&gt;
&lt;p role=&quot;alert&quot;&gt;%3 (Fehler %4).&lt;/p&gt;
&lt;p&gt;&lt;a href=&quot;/&quot;&gt;Zurück zu den Live-Tischen&lt;/a&gt;&lt;/p&gt;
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
&lt;div&gt;&lt;dt&gt;Partien&lt;/dt&gt;&lt;dd data-stat=&quot;matchs&quot;&gt;%3&lt;/dd&gt;&lt;/div&gt;
&lt;div&gt;&lt;dt&gt;Punkte&lt;/dt&gt;&lt;dd data-stat=&quot;points&quot;&gt;%4&lt;/dd&gt;&lt;/div&gt;
&lt;div&gt;&lt;dt&gt;Aufnahmen&lt;/dt&gt;&lt;dd data-stat=&quot;reprises&quot;&gt;%5&lt;/dd&gt;&lt;/div&gt;
&lt;div&gt;&lt;dt&gt;GD&lt;/dt&gt;&lt;dd data-stat=&quot;moyenne&quot;&gt;%6&lt;/dd&gt;&lt;/div&gt;
&lt;div&gt;&lt;dt&gt;Höchstserie&lt;/dt&gt;&lt;dd data-stat=&quot;serie&quot;&gt;%7&lt;/dd&gt;&lt;/div&gt;
&lt;div&gt;&lt;dt&gt;Matchpunkte&lt;/dt&gt;&lt;dd data-stat=&quot;pointsmatch&quot;&gt;%8&lt;/dd&gt;&lt;/div&gt;
&lt;div&gt;&lt;dt&gt;Siege, Unentschieden, Niederlagen&lt;/dt&gt;&lt;dd data-stat=&quot;bilan&quot;&gt;%9 – %10 – %11&lt;/dd&gt;&lt;/div&gt;
&lt;/dl&gt;
&lt;section&gt;
&lt;h2&gt;Durchschnitt pro Partie&lt;/h2&gt;
%12
&lt;/section&gt;
&lt;section&gt;
&lt;h2&gt;Partien&lt;/h2&gt;
&lt;div class=&quot;defile&quot;&gt;&lt;table class=&quot;liste cartes&quot;&gt;
&lt;thead&gt;&lt;tr&gt;&lt;th scope=&quot;col&quot;&gt;Datum&lt;/th&gt;&lt;th scope=&quot;col&quot;&gt;Gegner&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Ergebnis&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Aufnahmen&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Durchschnitt&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Höchstserie&lt;/th&gt;&lt;th scope=&quot;col&quot; class=&quot;n&quot;&gt;Matchpunkte&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;
&lt;tbody&gt;
%13&lt;/tbody&gt;&lt;/table&gt;&lt;/div&gt;
&lt;p class=&quot;discret&quot;&gt;Matchpunkte: 2 für einen Sieg, 1 für ein Unentschieden, 0 für eine Niederlage (nach den Regeln der Partie, wenn ihr Tisch sie mit dem Blatt gesendet hat, sonst gewinnt die höhere Summe).&lt;/p&gt;
&lt;/section&gt;
&lt;/main&gt;</translation>
    </message>
</context>
<context>
    <name>PlayerImport</name>
    <message>
        <source>Le fichier est vide.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>Ligne 1 : guillemet non refermé.</source>
        <translation>Zeile 1: Anführungszeichen nicht geschlossen.</translation>
    </message>
    <message>
        <source>Ligne 1 : colonne « %1 » : discipline inconnue (connues : %2).</source>
        <translation>Zeile 1: Spalte „%1“: unbekannte Disziplin (bekannt: %2).</translation>
    </message>
    <message>
        <source>Ligne 1 : la première ligne doit nommer les colonnes, dont « Nom » (par ex. Nom;Prénom;Licence;Club;Moyenne Libre).</source>
        <translation>Zeile 1: die erste Zeile muss die Spalten benennen, darunter „Nom“ (z. B. Nom;Prénom;Licence;Club;Moyenne Libre).</translation>
    </message>
    <message>
        <source>Ligne %1 : </source>
        <translation>Zeile %1: </translation>
    </message>
    <message>
        <source>guillemet non refermé.</source>
        <translation>Anführungszeichen nicht geschlossen.</translation>
    </message>
    <message>
        <source>%1 champs pour %2 colonnes (séparateur « %3 » dans un champ sans guillemets ?).</source>
        <translation>%1 Felder für %2 Spalten (Trennzeichen „%3“ in einem Feld ohne Anführungszeichen?).</translation>
    </message>
    <message>
        <source>le nom est vide.</source>
        <translation>der Name ist leer.</translation>
    </message>
    <message>
        <source>un champ est trop long (nom, prénom et club : 100 caractères, licence : 30).</source>
        <translation>ein Feld ist zu lang (Name, Vorname und Verein: 100 Zeichen, Lizenz: 30).</translation>
    </message>
    <message>
        <source>moyenne en %1 « %2 » illisible (attendu par ex. 2,345 ou 2.345).</source>
        <translation>Durchschnitt in %1 „%2“ unlesbar (erwartet z. B. 2,345 oder 2.345).</translation>
    </message>
    <message>
        <source>Rien n&apos;a été importé. </source>
        <translation>Es wurde nichts importiert. </translation>
    </message>
    <message>
        <source> … et %1 autres lignes fautives.</source>
        <translation> … und %1 weitere fehlerhafte Zeilen.</translation>
    </message>
    <message>
        <source>Aucun joueur dans le fichier.</source>
        <translation>Keine Spieler in der Datei.</translation>
    </message>
</context>
<context>
    <name>SheetRules</name>
    <message>
        <source>Match nul à élimination directe : l&apos;arbitre doit désigner le vainqueur.</source>
        <translation>Unentschieden in einer K.-o.-Partie: der Schiedsrichter muss den Sieger bestimmen.</translation>
    </message>
    <message>
        <source>Match nul à élimination directe : les reprises supplémentaires ne départagent pas encore les joueurs.</source>
        <translation>Unentschieden in einer K.-o.-Partie: die Zusatzaufnahmen entscheiden noch nicht zwischen den Spielern.</translation>
    </message>
    <message>
        <source>Ce match n&apos;a ni distance ni limite de reprises : son résultat ne peut pas être classé.</source>
        <translation>Diese Partie hat weder Distanz noch Aufnahmebegrenzung: ihr Ergebnis kann nicht gewertet werden.</translation>
    </message>
    <message>
        <source>Le match n&apos;est pas terminé.</source>
        <translation>Die Partie ist nicht beendet.</translation>
    </message>
    <message>
        <source>Le score du joueur %1 n&apos;est pas valable (points, reprises ou série).</source>
        <translation>Das Ergebnis von Spieler %1 ist ungültig (Punkte, Aufnahmen oder Serie).</translation>
    </message>
    <message>
        <source>Le joueur %1 a plus de points (%2) que sa distance (%3).</source>
        <translation>Spieler %1 hat mehr Punkte (%2) als seine Distanz (%3).</translation>
    </message>
    <message>
        <source>Les reprises ne vont pas ensemble : le joueur 2 a joué autant de reprises que le joueur 1, ou une de moins quand le joueur 1 a fini sans reprise d&apos;égalisation.</source>
        <translation>Die Aufnahmen passen nicht zusammen: Spieler 2 spielt so viele Aufnahmen wie Spieler 1, oder eine weniger, wenn Spieler 1 ohne Nachstoß beendet hat.</translation>
    </message>
    <message>
        <source>Le joueur 2 n&apos;a joué aucune reprise : il ne peut pas avoir de points.</source>
        <translation>Spieler 2 hat keine Aufnahme gespielt: er kann keine Punkte haben.</translation>
    </message>
    <message>
        <source>Ce score n&apos;est pas celui d&apos;un match terminé avec ces règles (distance, limite, reprise d&apos;égalisation).</source>
        <translation>Dieses Ergebnis ist nicht das einer beendeten Partie mit diesen Regeln (Distanz, Begrenzung, Nachstoß).</translation>
    </message>
</context>
<context>
    <name>TableStore</name>
    <message>
        <source>proposé à %1</source>
        <translation>angeboten an %1</translation>
    </message>
    <message>
        <source>en cours</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>refusé par %1</source>
        <translation>abgelehnt von %1</translation>
    </message>
    <message>
        <source>terminé</source>
        <translation>beendet</translation>
    </message>
</context>
<context>
    <name>club.js</name>
    <message>
        <source>Joueur</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Meilleure série</source>
        <translation>Höchstserie</translation>
    </message>
    <message>
        <source>Dernière série</source>
        <translation>Letzte Serie</translation>
    </message>
    <message>
        <source>Temps</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Reste</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>au jeu</source>
        <translation>am Stoß</translation>
    </message>
    <message>
        <source>Reprises</source>
        <translation>Aufnahmen</translation>
    </message>
    <message>
        <source>Série en cours</source>
        <translation>Laufende Serie</translation>
    </message>
    <message>
        <source>Moyenne générale</source>
        <translation>GD</translation>
    </message>
    <message>
        <source>Temps de la série</source>
        <translation>Zeit der Serie</translation>
    </message>
    <message>
        <source>Temps de coup</source>
        <translation>Stoßzeit</translation>
    </message>
    <message>
        <source>Prolongations</source>
        <translation>Verlängerungen</translation>
    </message>
    <message>
        <source>Discipline</source>
        <translation>Disziplin</translation>
    </message>
    <message>
        <source>Limite de reprises</source>
        <translation>Aufnahmebegrenzung</translation>
    </message>
    <message>
        <source>points de match</source>
        <translation>Matchpunkte</translation>
    </message>
    <message>
        <source>Reprise d&apos;égalisation</source>
        <translation>Nachstoß</translation>
    </message>
    <message>
        <source>Rep.</source>
        <translation>Aufn.</translation>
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
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Direct connecté</source>
        <translation>Live verbunden</translation>
    </message>
    <message>
        <source>Direct interrompu, nouvelle tentative…</source>
        <translation>Live unterbrochen, neuer Versuch…</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>langue inconnue : %1 (fr, nl, de ou en)</source>
        <translation>unbekannte Sprache: %1 (fr, nl, de oder en)</translation>
    </message>
    <message>
        <source>nom d&apos;organisateur incorrect : 1 à 100 caractères, sans espace au début ni à la fin</source>
        <translation>falscher Name der Organisation: 1 bis 100 Zeichen, ohne Leerzeichen am Anfang oder Ende</translation>
    </message>
    <message>
        <source>nom d&apos;organisateur incorrect : caractère de contrôle</source>
        <translation>falscher Name der Organisation: Steuerzeichen</translation>
    </message>
    <message>
        <source>libsodium ne démarre pas (source d&apos;aléa indisponible)</source>
        <translation>libsodium startet nicht (keine Zufallsquelle)</translation>
    </message>
    <message>
        <source>Mot de passe : </source>
        <translation>Passwort: </translation>
    </message>
    <message>
        <source>aucun mot de passe lu sur l&apos;entrée standard</source>
        <translation>kein Passwort von der Standardeingabe gelesen</translation>
    </message>
    <message>
        <source>Encore une fois : </source>
        <translation>Noch einmal: </translation>
    </message>
    <message>
        <source>les deux mots de passe diffèrent : rien n&apos;est changé</source>
        <translation>die beiden Passwörter unterscheiden sich: nichts wurde geändert</translation>
    </message>
    <message>
        <source>organisateur « %1 » créé dans %2</source>
        <translation>Organisation „%1“ angelegt in %2</translation>
    </message>
    <message>
        <source>mot de passe de l&apos;organisateur « %1 » changé dans %2 (ses sessions ouvertes sont fermées)</source>
        <translation>Passwort der Organisation „%1“ geändert in %2 (ihre offenen Sitzungen sind geschlossen)</translation>
    </message>
    <message>
        <source>Serveur du club : feuilles reçues sur le port des feuilles, tables en direct et historique des joueurs dans le navigateur.</source>
        <translation>Vereinsserver: Spielblätter über den Blätter-Port empfangen, Tische live und Spielerhistorie im Browser.</translation>
    </message>
    <message>
        <source>Affiche cette aide.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Adresse d&apos;écoute (0.0.0.0 par défaut).</source>
        <translation>Adresse, auf der gehört wird (Standard 0.0.0.0).</translation>
    </message>
    <message>
        <source>adresse</source>
        <comment>nom de valeur d&apos;une option</comment>
        <translation>adresse</translation>
    </message>
    <message>
        <source>Port des pages et du direct (8080).</source>
        <translation>Port der Seiten und des Live (8080).</translation>
    </message>
    <message>
        <source>Port des feuilles envoyées (50000).</source>
        <translation>Port der gesendeten Blätter (50000).</translation>
    </message>
    <message>
        <source>Base : un fichier SQLite, ou postgresql://utilisateur:motdepasse@hôte[:port]/base (zelvano-club.sqlite dans le dossier de données par défaut).</source>
        <translation>Datenbank: eine SQLite-Datei oder postgresql://benutzer:passwort@host[:port]/datenbank (standardmäßig zelvano-club.sqlite im Datenordner).</translation>
    </message>
    <message>
        <source>base</source>
        <comment>nom de valeur d&apos;une option</comment>
        <translation>datenbank</translation>
    </message>
    <message>
        <source>Dossier de la base SQLite (dossier courant par défaut).</source>
        <translation>Ordner der SQLite-Datenbank (standardmäßig der aktuelle Ordner).</translation>
    </message>
    <message>
        <source>dossier</source>
        <comment>nom de valeur d&apos;une option</comment>
        <translation>ordner</translation>
    </message>
    <message>
        <source>Fichier de la clé du club demandée aux tableaux qui diffusent (sans ce fichier, toute clé est acceptée).</source>
        <translation>Datei mit dem Clubschlüssel, den sendende Anzeigetafeln angeben müssen (ohne diese Datei wird jeder Schlüssel angenommen).</translation>
    </message>
    <message>
        <source>fichier</source>
        <comment>nom de valeur d&apos;une option</comment>
        <translation>datei</translation>
    </message>
    <message>
        <source>Dossier où chaque trame reçue attend d&apos;être enregistrée dans la base (par défaut : le fichier SQLite suivi de -spool ; avec PostgreSQL, zelvano-club-spool dans le dossier de données).</source>
        <translation>Ordner, in dem jeder empfangene Frame wartet, bis er in der Datenbank gespeichert ist (standardmäßig: die SQLite-Datei mit -spool dahinter; mit PostgreSQL zelvano-club-spool im Datenordner).</translation>
    </message>
    <message>
        <source>À l&apos;arrêt (SIGTERM, SIGINT), délai en ms laissé aux trames en cours pour être reçues et enregistrées (10000).</source>
        <translation>Beim Anhalten (SIGTERM, SIGINT): Frist in ms für laufende Frames, um empfangen und gespeichert zu werden (10000).</translation>
    </message>
    <message>
        <source>N&apos;écrit que les erreurs.</source>
        <translation>Schreibt nur die Fehler.</translation>
    </message>
    <message>
        <source>Charge un fichier historique (FeuilleMatch.txt) dans la base, puis s&apos;arrête.</source>
        <translation>Lädt eine Verlaufsdatei (FeuilleMatch.txt) in die Datenbank und hält dann an.</translation>
    </message>
    <message>
        <source>Crée l&apos;organisateur NOM ou change son mot de passe (demandé deux fois sans écho ; hors d&apos;un terminal, lu sur la première ligne de l&apos;entrée standard), puis s&apos;arrête.</source>
        <translation>Legt den Organisator NAME an oder ändert sein Passwort (zweimal ohne Echo abgefragt; außerhalb eines Terminals aus der ersten Zeile der Standardeingabe gelesen) und hält dann an.</translation>
    </message>
    <message>
        <source>NOM</source>
        <comment>nom de valeur d&apos;une option</comment>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Langue des pages, des messages et de la console : fr (par défaut), nl, de ou en. Sans elle, chaque page suit la langue du navigateur ou le choix du visiteur.</source>
        <translation>Sprache der Seiten, der Meldungen und der Konsole: fr (Standard), nl, de oder en. Ohne sie folgt jede Seite der Sprache des Browsers oder der Wahl des Besuchers.</translation>
    </message>
    <message>
        <source>code</source>
        <comment>nom de valeur d&apos;une option</comment>
        <translation>code</translation>
    </message>
    <message>
        <source>option inconnue : </source>
        <translation>unbekannte Option: </translation>
    </message>
    <message>
        <source> (--help pour la liste)</source>
        <translation> (--help für die Liste)</translation>
    </message>
    <message>
        <source>une option attend une valeur après elle (--help pour la liste)</source>
        <translation>eine Option erwartet einen Wert danach (--help für die Liste)</translation>
    </message>
    <message>
        <source>Utilisation :</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>Options :</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>argument inattendu : %1</source>
        <translation>unerwartetes Argument: %1</translation>
    </message>
    <message>
        <source>adresse d&apos;écoute incorrecte : %1</source>
        <translation>falsche Adresse zum Hören: %1</translation>
    </message>
    <message>
        <source>port des pages incorrect : %1</source>
        <translation>falscher Port der Seiten: %1</translation>
    </message>
    <message>
        <source>port des feuilles incorrect : %1</source>
        <translation>falscher Blätter-Port: %1</translation>
    </message>
    <message>
        <source>le dossier de données %1 n&apos;existe pas</source>
        <translation>der Datenordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>délai d&apos;arrêt incorrect : %1</source>
        <translation>falsche Anhaltefrist: %1</translation>
    </message>
    <message>
        <source>impossible de lire le fichier de clé %1 : %2</source>
        <translation>Schlüsseldatei %1 nicht lesbar: %2</translation>
    </message>
    <message>
        <source>lecture refusée</source>
        <translation>Lesen verweigert</translation>
    </message>
    <message>
        <source>fichier absent</source>
        <translation>Datei fehlt</translation>
    </message>
    <message>
        <source>la première ligne du fichier de clé %1 est vide</source>
        <translation>die erste Zeile der Schlüsseldatei %1 ist leer</translation>
    </message>
    <message>
        <source>%1 : %2 feuilles lues, %3 enregistrées, %4 déjà connues%5%6</source>
        <translation>%1: %2 Blätter gelesen, %3 gespeichert, %4 schon bekannt%5%6</translation>
    </message>
    <message>
        <source> en échec (</source>
        <translation> fehlgeschlagen (</translation>
    </message>
    <message>
        <source>, %1 lignes illisibles ignorées</source>
        <translation>, %1 unlesbare Zeilen übersprungen</translation>
    </message>
    <message>
        <source>arrêt demandé : plus de nouvelle feuille, celles en cours de réception sont enregistrées avant l&apos;arrêt</source>
        <translation>Anhalten verlangt: keine neuen Blätter mehr, die gerade empfangenen werden vor dem Anhalten gespeichert</translation>
    </message>
    <message>
        <source>arrêté</source>
        <translation>angehalten</translation>
    </message>
</context>
</TS>

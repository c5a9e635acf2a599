<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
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
    <name>PrintSheet</name>
    <message>
        <source>Le fichier est vide : il n&apos;y a rien à imprimer.</source>
        <translation>Die Datei ist leer: Es gibt nichts zu drucken.</translation>
    </message>
    <message>
        <source>Le fichier contient plus de %1 reprises : ce n&apos;est pas une feuille de match imprimable.</source>
        <translation>Die Datei enthält mehr als %1 Aufnahmen: Das ist kein druckbarer Spielbericht.</translation>
    </message>
    <message>
        <source>Le fichier à imprimer &quot;%1&quot; est introuvable.</source>
        <translation>Die zu druckende Datei &quot;%1&quot; wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier &quot;%1&quot;. %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Le fichier &quot;%1&quot; est trop volumineux pour être une feuille de match.</source>
        <translation>Die Datei &quot;%1&quot; ist zu groß für einen Spielbericht.</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier &quot;%1&quot;. %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>Le fichier &quot;%1&quot; ne peut pas être imprimé.
%2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht gedruckt werden.
%2</translation>
    </message>
</context>
<context>
    <name>SheetPainter</name>
    <message>
        <source>Joueur %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Feuille de match</source>
        <translation>Spielbericht</translation>
    </message>
    <message>
        <source>Date et heure</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Feuille de match (suite)</source>
        <translation>Spielbericht (Fortsetzung)</translation>
    </message>
    <message>
        <source>Zelvano – feuille de match</source>
        <translation>Zelvano – Spielbericht</translation>
    </message>
    <message>
        <source> du </source>
        <translation> vom </translation>
    </message>
    <message>
        <source>Page %1 / %2</source>
        <translation>Seite %1 / %2</translation>
    </message>
    <message>
        <source>Reprise</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Cumul</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Aucune reprise</source>
        <translation>Keine Aufnahmen</translation>
    </message>
    <message>
        <source>Résultat</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source> : </source>
        <translation>: </translation>
    </message>
    <message>
        <source>limite de %1 reprises</source>
        <translation>Begrenzung auf %1 Aufnahmen</translation>
    </message>
    <message>
        <source>sans limite de reprises</source>
        <translation>ohne Aufnahmebegrenzung</translation>
    </message>
    <message>
        <source>reprise d&apos;égalisation jouée</source>
        <translation>Nachstoß gespielt</translation>
    </message>
    <message>
        <source>sans reprise d&apos;égalisation</source>
        <translation>ohne Nachstoß</translation>
    </message>
    <message>
        <source>Reprises jouées</source>
        <translation>Gespielte Aufnahmen</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation>Generaldurchschnitt</translation>
    </message>
    <message>
        <source>Meilleure série</source>
        <translation>Höchstserie</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Deux meilleures séries</source>
        <translation>Zwei höchste Serien</translation>
    </message>
    <message>
        <source>Points de match</source>
        <translation>Matchpunkte</translation>
    </message>
    <message>
        <source>Signature du joueur 1</source>
        <translation>Unterschrift Spieler 1</translation>
    </message>
    <message>
        <source>Signature du joueur 2</source>
        <translation>Unterschrift Spieler 2</translation>
    </message>
    <message>
        <source>Signature de l&apos;arbitre</source>
        <translation>Unterschrift des Schiedsrichters</translation>
    </message>
    <message>
        <source>Nom :</source>
        <translation>Name:</translation>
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
    <name>ZelvanoPrn</name>
    <message>
        <source>Utilisation : ZelvanoPrn [--langue fr|nl|de|en] [--pdf SORTIE.pdf] FICHIER</source>
        <translation>Aufruf: ZelvanoPrn [--langue fr|nl|de|en] [--pdf AUSGABE.pdf] DATEI</translation>
    </message>
    <message>
        <source>  ZelvanoPrn FICHIER                montre la feuille dans un aperçu, d&apos;où l&apos;imprimer
                                    ou l&apos;enregistrer en PDF
  ZelvanoPrn --pdf SORTIE.pdf FICHIER  écrit la feuille en PDF, sans fenêtre
  --langue fr|nl|de|en              la langue de la feuille (français par défaut)
  ZelvanoPrn --help                 affiche cette aide</source>
        <translation>  ZelvanoPrn DATEI                  zeigt den Bericht in einer Druckvorschau, zum Drucken
                                    oder Speichern als PDF
  ZelvanoPrn --pdf AUSGABE.pdf DATEI  schreibt den Bericht als PDF, ohne Fenster
  --langue fr|nl|de|en              die Sprache des Berichts (standardmäßig Französisch)
  ZelvanoPrn --help                 zeigt diese Hilfe</translation>
    </message>
    <message>
        <source>Feuille de match</source>
        <translation>Spielbericht</translation>
    </message>
    <message>
        <source>Impossible de créer le fichier &quot;%1&quot;. %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier &quot;%1&quot;. %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Aucun fichier à imprimer n&apos;a été indiqué.
</source>
        <translation>Es wurde keine zu druckende Datei angegeben.
</translation>
    </message>
</context>
</TS>

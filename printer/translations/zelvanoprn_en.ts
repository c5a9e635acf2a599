<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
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
    <name>PrintSheet</name>
    <message>
        <source>Le fichier est vide : il n&apos;y a rien à imprimer.</source>
        <translation>The file is empty: there is nothing to print.</translation>
    </message>
    <message>
        <source>Le fichier contient plus de %1 reprises : ce n&apos;est pas une feuille de match imprimable.</source>
        <translation>The file holds more than %1 innings: this is not a printable match sheet.</translation>
    </message>
    <message>
        <source>Le fichier à imprimer &quot;%1&quot; est introuvable.</source>
        <translation>The file to print &quot;%1&quot; cannot be found.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier &quot;%1&quot;. %2</source>
        <translation>Cannot open the file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Le fichier &quot;%1&quot; est trop volumineux pour être une feuille de match.</source>
        <translation>The file &quot;%1&quot; is too large to be a match sheet.</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier &quot;%1&quot;. %2</source>
        <translation>Cannot read the file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Le fichier &quot;%1&quot; ne peut pas être imprimé.
%2</source>
        <translation>The file &quot;%1&quot; cannot be printed.
%2</translation>
    </message>
</context>
<context>
    <name>SheetPainter</name>
    <message>
        <source>Joueur %1</source>
        <translation>Player %1</translation>
    </message>
    <message>
        <source>Feuille de match</source>
        <translation>Match sheet</translation>
    </message>
    <message>
        <source>Date et heure</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Feuille de match (suite)</source>
        <translation>Match sheet (continued)</translation>
    </message>
    <message>
        <source>Zelvano – feuille de match</source>
        <translation>Zelvano – match sheet</translation>
    </message>
    <message>
        <source> du </source>
        <translation> of </translation>
    </message>
    <message>
        <source>Page %1 / %2</source>
        <translation>Page %1 / %2</translation>
    </message>
    <message>
        <source>Reprise</source>
        <translation>Inning</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Cumul</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Aucune reprise</source>
        <translation>No innings</translation>
    </message>
    <message>
        <source>Résultat</source>
        <translation>Result</translation>
    </message>
    <message>
        <source> : </source>
        <translation>: </translation>
    </message>
    <message>
        <source>limite de %1 reprises</source>
        <translation>limit of %1 innings</translation>
    </message>
    <message>
        <source>sans limite de reprises</source>
        <translation>no innings limit</translation>
    </message>
    <message>
        <source>reprise d&apos;égalisation jouée</source>
        <translation>equalizing inning played</translation>
    </message>
    <message>
        <source>sans reprise d&apos;égalisation</source>
        <translation>no equalizing inning</translation>
    </message>
    <message>
        <source>Reprises jouées</source>
        <translation>Innings played</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Meilleure série</source>
        <translation>Highest run</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Deux meilleures séries</source>
        <translation>Two highest runs</translation>
    </message>
    <message>
        <source>Points de match</source>
        <translation>Match points</translation>
    </message>
    <message>
        <source>Signature du joueur 1</source>
        <translation>Signature of player 1</translation>
    </message>
    <message>
        <source>Signature du joueur 2</source>
        <translation>Signature of player 2</translation>
    </message>
    <message>
        <source>Signature de l&apos;arbitre</source>
        <translation>Referee&apos;s signature</translation>
    </message>
    <message>
        <source>Nom :</source>
        <translation>Name:</translation>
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
    <name>ZelvanoPrn</name>
    <message>
        <source>Utilisation : ZelvanoPrn [--langue fr|nl|de|en] [--pdf SORTIE.pdf] FICHIER</source>
        <translation>Usage: ZelvanoPrn [--langue fr|nl|de|en] [--pdf OUTPUT.pdf] FILE</translation>
    </message>
    <message>
        <source>  ZelvanoPrn FICHIER                montre la feuille dans un aperçu, d&apos;où l&apos;imprimer
                                    ou l&apos;enregistrer en PDF
  ZelvanoPrn --pdf SORTIE.pdf FICHIER  écrit la feuille en PDF, sans fenêtre
  --langue fr|nl|de|en              la langue de la feuille (français par défaut)
  ZelvanoPrn --help                 affiche cette aide</source>
        <translation>  ZelvanoPrn FILE                   shows the sheet in a print preview, to print it
                                    or save it as PDF
  ZelvanoPrn --pdf OUTPUT.pdf FILE  writes the sheet as PDF, without a window
  --langue fr|nl|de|en              the language of the sheet (French by default)
  ZelvanoPrn --help                 shows this help</translation>
    </message>
    <message>
        <source>Feuille de match</source>
        <translation>Match sheet</translation>
    </message>
    <message>
        <source>Impossible de créer le fichier &quot;%1&quot;. %2</source>
        <translation>Cannot create the file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier &quot;%1&quot;. %2</source>
        <translation>Cannot write the file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Aucun fichier à imprimer n&apos;a été indiqué.
</source>
        <translation>No file to print was given.
</translation>
    </message>
</context>
</TS>

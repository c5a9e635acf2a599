<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="fr_FR">
<context>
    <name>MatchText</name>
    <message>
        <source>de %1</source>
        <translation>van %1</translation>
    </message>
    <message>
        <source>Victoire de %1</source>
        <translation>Winst voor %1</translation>
    </message>
    <message>
        <source>Match en cours</source>
        <translation>Partij bezig</translation>
    </message>
    <message>
        <source>Match nul</source>
        <translation>Remise</translation>
    </message>
    <message>
        <source>Match terminé</source>
        <translation>Partij afgelopen</translation>
    </message>
    <message>
        <source>Série impossible : reste %1</source>
        <translation>Serie onmogelijk: nog %1</translation>
    </message>
    <message>
        <source>Match nul : reprises supplémentaires</source>
        <translation>Gelijkspel: extra beurten</translation>
    </message>
    <message>
        <source>Match nul : l&apos;arbitre désigne le vainqueur</source>
        <translation>Gelijkspel: de scheidsrechter wijst de winnaar aan</translation>
    </message>
    <message>
        <source> (reprises supplémentaires)</source>
        <translation> (extra beurten)</translation>
    </message>
    <message>
        <source> (décision de l&apos;arbitre)</source>
        <translation> (beslissing van de scheidsrechter)</translation>
    </message>
</context>
<context>
    <name>PrintSheet</name>
    <message>
        <source>Le fichier est vide : il n&apos;y a rien à imprimer.</source>
        <translation>Het bestand is leeg: er is niets af te drukken.</translation>
    </message>
    <message>
        <source>Le fichier contient plus de %1 reprises : ce n&apos;est pas une feuille de match imprimable.</source>
        <translation>Het bestand bevat meer dan %1 beurten: dit is geen afdrukbaar wedstrijdblad.</translation>
    </message>
    <message>
        <source>Le fichier à imprimer &quot;%1&quot; est introuvable.</source>
        <translation>Het af te drukken bestand &quot;%1&quot; is niet gevonden.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier &quot;%1&quot;. %2</source>
        <translation>Kan het bestand &quot;%1&quot; niet openen. %2</translation>
    </message>
    <message>
        <source>Le fichier &quot;%1&quot; est trop volumineux pour être une feuille de match.</source>
        <translation>Het bestand &quot;%1&quot; is te groot voor een wedstrijdblad.</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier &quot;%1&quot;. %2</source>
        <translation>Kan het bestand &quot;%1&quot; niet lezen. %2</translation>
    </message>
    <message>
        <source>Le fichier &quot;%1&quot; ne peut pas être imprimé.
%2</source>
        <translation>Het bestand &quot;%1&quot; kan niet worden afgedrukt.
%2</translation>
    </message>
</context>
<context>
    <name>SheetPainter</name>
    <message>
        <source>Joueur %1</source>
        <translation>Speler %1</translation>
    </message>
    <message>
        <source>Feuille de match</source>
        <translation>Wedstrijdblad</translation>
    </message>
    <message>
        <source>Date et heure</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>Feuille de match (suite)</source>
        <translation>Wedstrijdblad (vervolg)</translation>
    </message>
    <message>
        <source>Zelvano – feuille de match</source>
        <translation>Zelvano – wedstrijdblad</translation>
    </message>
    <message>
        <source> du </source>
        <translation> van </translation>
    </message>
    <message>
        <source>Page %1 / %2</source>
        <translation>Pagina %1 / %2</translation>
    </message>
    <message>
        <source>Reprise</source>
        <translation>Beurt</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Cumul</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Aucune reprise</source>
        <translation>Geen beurten</translation>
    </message>
    <message>
        <source>Résultat</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source> : </source>
        <translation>: </translation>
    </message>
    <message>
        <source>limite de %1 reprises</source>
        <translation>maximum %1 beurten</translation>
    </message>
    <message>
        <source>sans limite de reprises</source>
        <translation>zonder maximum aantal beurten</translation>
    </message>
    <message>
        <source>reprise d&apos;égalisation jouée</source>
        <translation>nastoot gespeeld</translation>
    </message>
    <message>
        <source>sans reprise d&apos;égalisation</source>
        <translation>zonder nastoot</translation>
    </message>
    <message>
        <source>Reprises jouées</source>
        <translation>Gespeelde beurten</translation>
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
        <source>Distance</source>
        <translation>Te maken</translation>
    </message>
    <message>
        <source>Deux meilleures séries</source>
        <translation>Twee hoogste series</translation>
    </message>
    <message>
        <source>Points de match</source>
        <translation>Matchpunten</translation>
    </message>
    <message>
        <source>Signature du joueur 1</source>
        <translation>Handtekening speler 1</translation>
    </message>
    <message>
        <source>Signature du joueur 2</source>
        <translation>Handtekening speler 2</translation>
    </message>
    <message>
        <source>Signature de l&apos;arbitre</source>
        <translation>Handtekening scheidsrechter</translation>
    </message>
    <message>
        <source>Nom :</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Libre</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Bande</source>
        <translation>Bandstoten</translation>
    </message>
    <message>
        <source>Cadre 47/2</source>
        <translation>Kader 47/2</translation>
    </message>
    <message>
        <source>Cadre 71/2</source>
        <translation>Kader 71/2</translation>
    </message>
    <message>
        <source>3 bandes</source>
        <translation>Driebanden</translation>
    </message>
    <message>
        <source>Personnalisé</source>
        <translation>Aangepast</translation>
    </message>
</context>
<context>
    <name>SheetText</name>
    <message>
        <source>Le fichier historique :<byte value="xd"/>
%1<byte value="xd"/>
contient %2 lignes<byte value="xd"/>
après la compétition en cours faites en une copie et supprimez le de l&apos;emplacement actuel</source>
        <translation>Het geschiedenisbestand:<byte value="xd"/>
%1<byte value="xd"/>
bevat %2 regels<byte value="xd"/>
maak na de lopende competitie een kopie en verwijder het van de huidige plaats</translation>
    </message>
    <message>
        <source>Ligne %1 : l&apos;en-tête doit donner les noms des deux joueurs et la date, séparés par des tabulations.</source>
        <translation>Regel %1: de kop moet de namen van beide spelers en de datum geven, gescheiden door tabs.</translation>
    </message>
    <message>
        <source>Ligne %1 : une reprise doit donner les points des deux joueurs séparés par une tabulation.</source>
        <translation>Regel %1: een beurt moet de punten van beide spelers geven, gescheiden door een tab.</translation>
    </message>
    <message>
        <source>Ligne %1 : &apos;%2&apos; n&apos;est pas une valeur entière correcte.</source>
        <translation>Regel %1: &apos;%2&apos; is geen geldig geheel getal.</translation>
    </message>
</context>
<context>
    <name>ZelvanoPrn</name>
    <message>
        <source>Utilisation : ZelvanoPrn [--langue fr|nl|de|en] [--pdf SORTIE.pdf] FICHIER</source>
        <translation>Gebruik: ZelvanoPrn [--langue fr|nl|de|en] [--pdf UITVOER.pdf] BESTAND</translation>
    </message>
    <message>
        <source>  ZelvanoPrn FICHIER                montre la feuille dans un aperçu, d&apos;où l&apos;imprimer
                                    ou l&apos;enregistrer en PDF
  ZelvanoPrn --pdf SORTIE.pdf FICHIER  écrit la feuille en PDF, sans fenêtre
  --langue fr|nl|de|en              la langue de la feuille (français par défaut)
  ZelvanoPrn --help                 affiche cette aide</source>
        <translation>  ZelvanoPrn BESTAND                toont het blad in een afdrukvoorbeeld, om het af te drukken
                                    of als PDF op te slaan
  ZelvanoPrn --pdf UITVOER.pdf BESTAND  schrijft het blad als PDF, zonder venster
  --langue fr|nl|de|en              de taal van het blad (standaard Frans)
  ZelvanoPrn --help                 toont deze hulp</translation>
    </message>
    <message>
        <source>Feuille de match</source>
        <translation>Wedstrijdblad</translation>
    </message>
    <message>
        <source>Impossible de créer le fichier &quot;%1&quot;. %2</source>
        <translation>Kan het bestand &quot;%1&quot; niet aanmaken. %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier &quot;%1&quot;. %2</source>
        <translation>Kan het bestand &quot;%1&quot; niet schrijven. %2</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Aucun fichier à imprimer n&apos;a été indiqué.
</source>
        <translation>Er is geen af te drukken bestand opgegeven.
</translation>
    </message>
</context>
</TS>

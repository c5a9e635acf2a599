<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="fr_FR">
<context>
    <name>Dialogs</name>
    <message>
        <source>Avertissement</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;Nee</translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>Le disque est plein.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message>
        <source>Le quota du disque est atteint.</source>
        <translation>Het schijfquotum is bereikt.</translation>
    </message>
    <message>
        <source>Accès refusé.</source>
        <translation>Toegang geweigerd.</translation>
    </message>
    <message>
        <source>Le support est en lecture seule.</source>
        <translation>De schijf is alleen-lezen.</translation>
    </message>
    <message>
        <source>Un dossier porte ce nom.</source>
        <translation>Er is een map met deze naam.</translation>
    </message>
    <message>
        <source>Le dossier n&apos;existe pas.</source>
        <translation>De map bestaat niet.</translation>
    </message>
    <message>
        <source>Le chemin ne mène pas à un dossier.</source>
        <translation>Het pad leidt niet naar een map.</translation>
    </message>
    <message>
        <source>Erreur d&apos;entrée-sortie du disque.</source>
        <translation>In-/uitvoerfout van de schijf.</translation>
    </message>
    <message>
        <source>Le nom du fichier est trop long.</source>
        <translation>De bestandsnaam is te lang.</translation>
    </message>
    <message>
        <source>Trop de fichiers ouverts.</source>
        <translation>Te veel geopende bestanden.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Impossible d&apos;écrire dans %1</source>
        <translation>Kan niet schrijven in %1</translation>
    </message>
</context>
<context>
    <name>InningsGridModel</name>
    <message>
        <source>Reprise</source>
        <translation>Beurt</translation>
    </message>
    <message>
        <source>Pts1</source>
        <translation>Ptn1</translation>
    </message>
    <message>
        <source>Pts2</source>
        <translation>Ptn2</translation>
    </message>
</context>
<context>
    <name>InningsTable</name>
    <message>
        <source>Le fichier &quot;%1&quot; n&apos;est pas une sauvegarde de feuille de match valide. %2</source>
        <translation>Het bestand &quot;%1&quot; is geen geldige back-up van een wedstrijdblad. %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;effectuer cette opération sur un ensemble de données fermé</source>
        <translation>Deze bewerking kan niet worden uitgevoerd op een gesloten gegevensverzameling</translation>
    </message>
    <message>
        <source>L&apos;ensemble de données n&apos;est pas en mode édition ou insertion</source>
        <translation>De gegevensverzameling is niet in bewerk- of invoegmodus</translation>
    </message>
    <message>
        <source>Index de champ hors limites (%1)</source>
        <translation>Veldindex buiten bereik (%1)</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier &quot;%1&quot;. %2</source>
        <translation>Kan het bestand &quot;%1&quot; niet openen. %2</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier &quot;%1&quot;. %2</source>
        <translation>Kan het bestand &quot;%1&quot; niet lezen. %2</translation>
    </message>
    <message>
        <source>Impossible de créer le fichier &quot;%1&quot;. %2</source>
        <translation>Kan het bestand &quot;%1&quot; niet aanmaken. %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;effectuer cette opération sur un ensemble de données vide</source>
        <translation>Deze bewerking kan niet worden uitgevoerd op een lege gegevensverzameling</translation>
    </message>
</context>
<context>
    <name>LivePublisher</name>
    <message>
        <source>connexion refusée</source>
        <translation>verbinding geweigerd</translation>
    </message>
    <message>
        <source>adresse introuvable</source>
        <translation>adres niet gevonden</translation>
    </message>
    <message>
        <source>connexion fermée par le serveur</source>
        <translation>verbinding door de server gesloten</translation>
    </message>
    <message>
        <source>délai dépassé</source>
        <translation>time-out</translation>
    </message>
    <message>
        <source>réseau indisponible</source>
        <translation>netwerk niet beschikbaar</translation>
    </message>
    <message>
        <source>erreur réseau</source>
        <translation>netwerkfout</translation>
    </message>
    <message>
        <source>adresse du serveur club vide</source>
        <translation>adres van de clubserver leeg</translation>
    </message>
    <message>
        <source>nom de la table vide</source>
        <translation>naam van het biljart leeg</translation>
    </message>
    <message>
        <source>port du serveur club incorrect</source>
        <translation>poort van de clubserver onjuist</translation>
    </message>
    <message>
        <source>adresse du serveur club incorrecte : « %1 »</source>
        <translation>adres van de clubserver onjuist: „%1”</translation>
    </message>
    <message>
        <source>Diffusion en direct arrêtée</source>
        <translation>Live uitzenden gestopt</translation>
    </message>
    <message>
        <source>Diffusion en direct impossible : %1</source>
        <translation>Live uitzenden onmogelijk: %1</translation>
    </message>
    <message>
        <source>Connexion au serveur club %1:%2…</source>
        <translation>Verbinden met de clubserver %1:%2…</translation>
    </message>
    <message>
        <source>En direct sur le serveur club %1:%2 (table « %3 »)</source>
        <translation>Live op de clubserver %1:%2 (biljart „%3”)</translation>
    </message>
    <message>
        <source>Refusé par le serveur club : %1</source>
        <translation>Geweigerd door de clubserver: %1</translation>
    </message>
    <message>
        <source>Serveur club %1:%2 injoignable : %3. Nouvel essai automatique.</source>
        <translation>Clubserver %1:%2 onbereikbaar: %3. Automatisch nieuwe poging.</translation>
    </message>
    <message>
        <source>raison non précisée</source>
        <translation>geen reden opgegeven</translation>
    </message>
    <message>
        <source>Clé du club incorrecte</source>
        <translation>Clubsleutel onjuist</translation>
    </message>
    <message>
        <source>message d&apos;accueil refusé</source>
        <translation>welkomstbericht geweigerd</translation>
    </message>
    <message>
        <source>connexion perdue</source>
        <translation>verbinding verbroken</translation>
    </message>
</context>
<context>
    <name>MatchRules</name>
    <message>
        <source>Le match s&apos;est terminé à la reprise %1 : la reprise %2 ne peut plus être modifiée.</source>
        <translation>De partij is geëindigd in beurt %1: beurt %2 kan niet meer worden gewijzigd.</translation>
    </message>
    <message>
        <source>Le match s&apos;est terminé à la reprise %1, sur la série %2 (sans reprise d&apos;égalisation) : %3 ne joue plus cette reprise.</source>
        <translation>De partij is geëindigd in beurt %1, met de serie %2 (zonder nastoot): %3 speelt deze beurt niet meer.</translation>
    </message>
    <message>
        <source>La distance %1 est %2 : %3 la dépasse de %4.</source>
        <translation>De te maken caramboles %1 zijn %2: %3 gaat er %4 boven.</translation>
    </message>
</context>
<context>
    <name>MatchSession</name>
    <message>
        <source>Le fichier a été conservé sous le nom :
%1</source>
        <translation>Het bestand is bewaard onder de naam:
%1</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas pu être mis de côté ; copiez-le avant de saisir une série.</source>
        <translation>Het bestand kon niet opzij worden gezet; kopieer het voordat u een serie invoert.</translation>
    </message>
    <message>
        <source>La feuille du match en cours ne peut pas être relue.
%1
%2
Une nouvelle feuille est ouverte.</source>
        <translation>Het wedstrijdblad van de lopende partij kan niet worden gelezen.
%1
%2
Er is een nieuw wedstrijdblad geopend.</translation>
    </message>
    <message>
        <source>
Le match continue : chaque point reste en mémoire et sera enregistré dès qu&apos;une sauvegarde réussira.</source>
        <translation>
De partij gaat door: elk punt blijft in het geheugen en wordt opgeslagen zodra opslaan weer lukt.</translation>
    </message>
</context>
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
    <name>NetSend</name>
    <message>
        <source>le serveur ne lit plus les données depuis %1 secondes</source>
        <translation>de server leest al %1 seconden geen gegevens meer</translation>
    </message>
    <message>
        <source>le serveur a fermé la connexion</source>
        <translation>de server heeft de verbinding gesloten</translation>
    </message>
    <message>
        <source>le réseau est coupé ou le serveur ne répond plus</source>
        <translation>het netwerk is verbroken of de server antwoordt niet meer</translation>
    </message>
    <message>
        <source>Serveur &quot;%1&quot; introuvable.</source>
        <translation>Server &quot;%1&quot; niet gevonden.</translation>
    </message>
    <message>
        <source>Connexion refusée par %1:%2 (aucun serveur à l&apos;écoute ?).</source>
        <translation>Verbinding geweigerd door %1:%2 (geen server die luistert?).</translation>
    </message>
    <message>
        <source>Aucune réponse de %1:%2 après %3 secondes.</source>
        <translation>Geen antwoord van %1:%2 na %3 seconden.</translation>
    </message>
    <message>
        <source>Envoi impossible vers %1:%2 : %3</source>
        <translation>Versturen naar %1:%2 onmogelijk: %3</translation>
    </message>
    <message>
        <source>La connexion avec %1:%2 a été interrompue pendant l&apos;envoi : %3</source>
        <translation>De verbinding met %1:%2 is tijdens het versturen verbroken: %3</translation>
    </message>
    <message>
        <source>Le serveur %1:%2 a reçu les feuilles mais n&apos;a pas pu les enregistrer (la raison est dans son journal).</source>
        <translation>De server %1:%2 heeft de wedstrijdbladen ontvangen maar kon ze niet opslaan (de reden staat in zijn logboek).</translation>
    </message>
    <message>
        <source>%1 avant d&apos;avoir confirmé l&apos;enregistrement</source>
        <translation>%1 voordat het opslaan was bevestigd</translation>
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
    <name>SpeechSynth</name>
    <message>
        <source> Le tableau continue sans la voix.</source>
        <translation> Het scorebord gaat verder zonder stem.</translation>
    </message>
    <message>
        <source>La voix « %1 » est absente des données d&apos;espeak-ng (paquet espeak-ng-data).</source>
        <translation>De stem „%1” ontbreekt in de gegevens van espeak-ng (pakket espeak-ng-data).</translation>
    </message>
    <message>
        <source>La voix « %1 » ne peut pas être chargée (erreur %2 d&apos;espeak-ng).</source>
        <translation>De stem „%1” kan niet worden geladen (espeak-ng-fout %2).</translation>
    </message>
    <message>
        <source>La voix est indisponible : les données du moteur de synthèse vocale espeak-ng sont introuvables (paquet espeak-ng-data).</source>
        <translation>De stem is niet beschikbaar: de gegevens van de spraaksynthese espeak-ng zijn niet gevonden (pakket espeak-ng-data).</translation>
    </message>
    <message>
        <source>La voix est indisponible : le moteur de synthèse vocale espeak-ng n&apos;a pas démarré (erreur %1).</source>
        <translation>De stem is niet beschikbaar: de spraaksynthese espeak-ng is niet gestart (fout %1).</translation>
    </message>
    <message>
        <source>La synthèse vocale a échoué (erreur %1 d&apos;espeak-ng).</source>
        <translation>De spraaksynthese is mislukt (espeak-ng-fout %1).</translation>
    </message>
</context>
<context>
    <name>TMainFrm</name>
    <message>
        <source>Ce n&apos;est pas un dossier.</source>
        <translation>Dit is geen map.</translation>
    </message>
    <message>
        <source>Le dossier partagé &quot;%1&quot; existe mais ce compte ne peut pas y écrire. %2
La feuille, l&apos;historique et les réglages sont enregistrés à la place dans :
%3
Ce n&apos;est pas la feuille partagée : donnez à ce compte le droit d&apos;écrire dans &quot;%1&quot; pour la retrouver.</source>
        <translation>De gedeelde map &quot;%1&quot; bestaat, maar deze account kan er niet in schrijven. %2
Het wedstrijdblad, de geschiedenis en de instellingen worden in plaats daarvan opgeslagen in:
%3
Dit is niet het gedeelde wedstrijdblad: geef deze account schrijfrechten in &quot;%1&quot; om het terug te vinden.</translation>
    </message>
    <message>
        <source>Backup : </source>
        <translation>Back-up: </translation>
    </message>
    <message>
        <source>Sauvegarde impossible : </source>
        <translation>Opslaan onmogelijk: </translation>
    </message>
    <message>
        <source>Supprimer la reprise %1 ?</source>
        <translation>Beurt %1 verwijderen?</translation>
    </message>
    <message>
        <source>Effacer les données actuelles ?</source>
        <translation>De huidige gegevens wissen?</translation>
    </message>
    <message>
        <source>Saisir le nom du joueur</source>
        <translation>Naam van de speler invoeren</translation>
    </message>
    <message>
        <source>Nom :</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Plus 1 (%1)</source>
        <translation>Plus 1 (%1)</translation>
    </message>
    <message>
        <source>Moins 1 (%1)</source>
        <translation>Min 1 (%1)</translation>
    </message>
    <message>
        <source>OK (%1)</source>
        <translation>OK (%1)</translation>
    </message>
    <message>
        <source>Chrono (%1)</source>
        <translation>Chrono (%1)</translation>
    </message>
    <message>
        <source>Prolongation (%1)</source>
        <translation>Verlenging (%1)</translation>
    </message>
    <message>
        <source>Vous devez sélectionner une action et une touche de code non nul sur la télécommande</source>
        <translation>Kies een actie en een toets met een code die niet nul is op de afstandsbediening</translation>
    </message>
    <message>
        <source>Langue :</source>
        <translation>Taal:</translation>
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
        <translation>adres van de clubserver</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Table :</source>
        <translation>Biljart:</translation>
    </message>
    <message>
        <source>Billard 1</source>
        <translation>Biljart 1</translation>
    </message>
    <message>
        <source>Clé du club :</source>
        <translation>Clubsleutel:</translation>
    </message>
    <message>
        <source>Diffusion en direct</source>
        <translation>Live uitzenden</translation>
    </message>
    <message>
        <source>Le port du serveur club doit être un nombre entier de 1 à 65535 : « %1 » ne convient pas.
Le port %2 reste en service.</source>
        <translation>De poort van de clubserver moet een geheel getal van 1 tot 65535 zijn: „%1” is niet geldig.
Poort %2 blijft in gebruik.</translation>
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
        <translation>● Live geweigerd</translation>
    </message>
    <message>
        <source>● Hors ligne</source>
        <translation>● Offline</translation>
    </message>
    <message>
        <source>● Direct arrêté</source>
        <translation>● Live gestopt</translation>
    </message>
    <message>
        <source>Match :</source>
        <translation>Partij:</translation>
    </message>
    <message>
        <source>Discipline :</source>
        <translation>Spelsoort:</translation>
    </message>
    <message>
        <source>Distance joueur 1 :</source>
        <translation>Te maken speler 1:</translation>
    </message>
    <message>
        <source>aucune</source>
        <translation>geen</translation>
    </message>
    <message>
        <source> pts</source>
        <translation> ptn</translation>
    </message>
    <message>
        <source>Distance joueur 2 :</source>
        <translation>Te maken speler 2:</translation>
    </message>
    <message>
        <source>Limite de reprises :</source>
        <translation>Maximum beurten:</translation>
    </message>
    <message>
        <source>Reprise d&apos;égalisation</source>
        <translation>Nastoot</translation>
    </message>
    <message>
        <source>Temps par coup :</source>
        <translation>Tijd per stoot:</translation>
    </message>
    <message>
        <source>aucun</source>
        <translation>geen</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Alerte à :</source>
        <translation>Waarschuwing bij:</translation>
    </message>
    <message>
        <source> s restantes</source>
        <translation> s resterend</translation>
    </message>
    <message>
        <source>Prolongations par joueur :</source>
        <translation>Verlengingen per speler:</translation>
    </message>
    <message>
        <source>Sons du temps par coup</source>
        <translation>Geluiden van de stoottijd</translation>
    </message>
    <message>
        <source>Prolongation automatique</source>
        <translation>Automatische verlenging</translation>
    </message>
    <message>
        <source>À 0 s, une prolongation est prise d&apos;office pour le joueur qui en a encore une</source>
        <translation>Bij 0 s wordt automatisch een verlenging genomen voor de speler die er nog een heeft</translation>
    </message>
    <message>
        <source>reste %1</source>
        <translation>nog %1</translation>
    </message>
    <message>
        <source>Points de match : %1 – %2</source>
        <translation>Matchpunten: %1 – %2</translation>
    </message>
    <message>
        <source>Moyennes : %1 – %2</source>
        <translation>Moyennes: %1 – %2</translation>
    </message>
    <message>
        <source>Reprises : %1</source>
        <translation>Beurten: %1</translation>
    </message>
    <message>
        <source>prolongations : %1</source>
        <translation>verlengingen: %1</translation>
    </message>
    <message>
        <source>Plus de prolongation</source>
        <translation>Geen verlenging meer</translation>
    </message>
    <message>
        <source>Prolongation déjà accordée</source>
        <translation>Verlenging al toegekend</translation>
    </message>
    <message>
        <source>Temps écoulé</source>
        <translation>Tijd verstreken</translation>
    </message>
    <message>
        <source>la série %1 à la reprise %2</source>
        <translation>de serie %1 in beurt %2</translation>
    </message>
    <message>
        <source>la reprise %1</source>
        <translation>beurt %1</translation>
    </message>
    <message>
        <source>les reprises %1 à %2</source>
        <translation>de beurten %1 tot %2</translation>
    </message>
    <message>
        <source>Le match se termine maintenant à la reprise %1.
Ce qui a été saisi après la fin (%2) ne compte pas dans le résultat.
Le supprimer de la feuille ?</source>
        <translation>De partij eindigt nu in beurt %1.
Wat na het einde is ingevoerd (%2) telt niet mee voor de uitslag.
Dit van het wedstrijdblad verwijderen?</translation>
    </message>
    <message>
        <source> et </source>
        <translation> en </translation>
    </message>
    <message>
        <source>La feuille en cours est vide</source>
        <translation>Het huidige wedstrijdblad is leeg</translation>
    </message>
    <message>
        <source>Feuille en cours vide</source>
        <translation>Huidig wedstrijdblad leeg</translation>
    </message>
    <message>
        <source>Aucune archive disponible</source>
        <translation>Geen archief beschikbaar</translation>
    </message>
    <message>
        <source>Feuilles enregistrées par le serveur</source>
        <translation>Wedstrijdbladen opgeslagen door de server</translation>
    </message>
    <message>
        <source>Remettre à zéro le chrono en cours</source>
        <translation>De lopende chrono op nul zetten</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Utilitaires</source>
        <translation>Hulpmiddelen</translation>
    </message>
    <message>
        <source>Nouveau match</source>
        <translation>Nieuwe partij</translation>
    </message>
    <message>
        <source>Nouveau match (F2)</source>
        <translation>Nieuwe partij (F2)</translation>
    </message>
    <message>
        <source>Imprimer la feuille</source>
        <translation>Wedstrijdblad afdrukken</translation>
    </message>
    <message>
        <source>Chronométrer les séries et afficher les temps cumulés</source>
        <translation>De series timen en de totale tijden tonen</translation>
    </message>
    <message>
        <source>Chronométrer les séries</source>
        <translation>De series timen</translation>
    </message>
    <message>
        <source>Tableau de score</source>
        <translation>Scorebord</translation>
    </message>
    <message>
        <source>Afficher ou masquer la moyenne générale</source>
        <translation>Het algemeen gemiddelde tonen of verbergen</translation>
    </message>
    <message>
        <source>Modifier le nom du joueur</source>
        <translation>De naam van de speler wijzigen</translation>
    </message>
    <message>
        <source>Modifier le temps cumulé</source>
        <translation>De totale tijd wijzigen</translation>
    </message>
    <message>
        <source>Mettre le chrono en pause (*)</source>
        <translation>De chrono pauzeren (*)</translation>
    </message>
    <message>
        <source>Relancer le chrono (*)</source>
        <translation>De chrono hervatten (*)</translation>
    </message>
    <message>
        <source>Moins 1 (-)</source>
        <translation>Min 1 (-)</translation>
    </message>
    <message>
        <source>Plus 1 (+)</source>
        <translation>Plus 1 (+)</translation>
    </message>
    <message>
        <source>Valider la série (Entrée)</source>
        <translation>Serie bevestigen (Enter)</translation>
    </message>
    <message>
        <source>supprimer reprise</source>
        <translation>beurt verwijderen</translation>
    </message>
    <message>
        <source>Télécommande :</source>
        <translation>Afstandsbediening:</translation>
    </message>
    <message>
        <source>Action (code)</source>
        <translation>Actie (code)</translation>
    </message>
    <message>
        <source>Test touche</source>
        <translation>Toetstest</translation>
    </message>
    <message>
        <source>plus 1</source>
        <translation>plus 1</translation>
    </message>
    <message>
        <source>moins 1</source>
        <translation>min 1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Chrono</source>
        <translation>Chrono</translation>
    </message>
    <message>
        <source>Affecter touche</source>
        <translation>Toets toewijzen</translation>
    </message>
    <message>
        <source>Envoi feuille sur réseau wifi</source>
        <translation>Wedstrijdblad via wifi versturen</translation>
    </message>
    <message>
        <source>Host serveur :</source>
        <translation>Server host:</translation>
    </message>
    <message>
        <source>Port écoute :</source>
        <translation>Luisterpoort:</translation>
    </message>
    <message>
        <source>feuille en cours</source>
        <translation>huidig blad</translation>
    </message>
    <message>
        <source>archives</source>
        <translation>archief</translation>
    </message>
    <message>
        <source>Envoyer ...</source>
        <translation>Versturen ...</translation>
    </message>
    <message>
        <source>Voix :</source>
        <translation>Stem:</translation>
    </message>
    <message>
        <source>Voix</source>
        <translation>Stem</translation>
    </message>
    <message>
        <source>L&apos;arbitre annonce à voix haute la série, le score, le joueur à jouer, l&apos;alerte du temps par coup et le résultat</source>
        <translation>De scheidsrechter kondigt hardop de serie, de stand, de speler aan de beurt, de stoottijdwaarschuwing en de uitslag aan</translation>
    </message>
    <message>
        <source>Langue de la voix :</source>
        <translation>Taal van de stem:</translation>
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
        <translation>Snelheid:</translation>
    </message>
    <message>
        <source> mots/min</source>
        <translation> woorden/min</translation>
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
    <message>
        <source>Plus tard</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Matchs attribués par le club</source>
        <translation>Partijen toegewezen door de club</translation>
    </message>
    <message>
        <source>Le fichier des résultats pour le club (%1) ne peut pas être écrit : %2</source>
        <translation>Het uitslagenbestand voor de club (%1) kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>Match retiré par l&apos;organisateur</source>
        <translation>Partij ingetrokken door de organisator</translation>
    </message>
    <message>
        <source>Résultat refusé par le serveur du club : %1</source>
        <translation>Uitslag geweigerd door de clubserver: %1</translation>
    </message>
    <message>
        <source>Match suivant : %1 – %2</source>
        <translation>Volgende partij: %1 – %2</translation>
    </message>
    <message>
        <source>F2 : commencer ce match · Échap : refuser</source>
        <translation>F2: deze partij beginnen · Esc: weigeren</translation>
    </message>
    <message>
        <source>Match nul : qui gagne ?</source>
        <translation>Gelijkspel: wie wint?</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 punten</translation>
    </message>
    <message>
        <source>%1 / %2 points</source>
        <translation>%1 / %2 punten</translation>
    </message>
    <message>
        <source>%1 reprises</source>
        <translation>%1 beurten</translation>
    </message>
</context>
</TS>

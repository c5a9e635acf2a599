// The voice's announcements: one table of phrases per language, then what is said after a
// change of the scoreboard, from sheets written as "p1/p2 p1/p2 ..." ("-" = not played).
#include "Announcements.h"

#include <QtTest>

namespace {

// Cells are separated by spaces, and each cell splits on "/" into player 1 then player 2. "-"
// leaves that side null, and anything else goes through toInt. A cell without "/", such as "7",
// gets an empty second part, which is not "-", so it becomes 0, giving 7/0. Empty text gives no
// rows.
std::vector<InningRow> sheet(const QString &text)
{
    std::vector<InningRow> rows;
    for (const QString &cell : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        InningRow r;
        const QStringList p = cell.split(QLatin1Char('/'));
        for (int i = 0; i < 2; ++i)
            if (p.value(i) != QLatin1String("-"))
                r.pts[i] = p.value(i).toInt();
        rows.push_back(r);
    }
    return rows;
}

// Distances and innings limit go straight into MatchSettings. The tests use zeros for what they
// call no rules ("none"), where no points-still-needed are announced and nothing ends the match.
// Equalization is on unless a row says otherwise.
MatchSettings settings(qint32 d1, qint32 d2, qint32 limit = 0, bool egalisation = true)
{
    MatchSettings s;
    s.distance[0] = d1;
    s.distance[1] = d2;
    s.limiteReprises = limit;
    s.egalisation = egalisation;
    return s;
}

// Builds the same snapshot the scoreboard would, from a sheet string and the two names, which
// default to the names used in most expected phrases.
ScoreSnapshot snap(const MatchSettings &s, const QString &rows, const QString &name1 = QStringLiteral("Dupont"),
                   const QString &name2 = QStringLiteral("Durand"))
{
    return scoreSnapshot(s, sheet(rows), name1, name2);
}

// The announcement after one validation, "before" being the sheet without its last run.
QString afterRun(VoiceLanguage language, const MatchSettings &s, const QString &before, const QString &after,
                 const QString &name1 = QStringLiteral("Dupont"), const QString &name2 = QStringLiteral("Durand"))
{
    // Both snapshots get the same settings and names, so the only difference between them is the
    // last run.
    const Announcement a = announceAfterChange(snap(s, before, name1, name2), snap(s, after, name1, name2),
                                               Announcements(language));
    // When the action is not Say, a fixed marker is returned, so a row that expects speech fails
    // with a readable mismatch instead of an empty string.
    return a.action == Announcement::Say ? a.text : QStringLiteral("(nothing said)");
}

// All four language tables share these two columns, which lets one check() serve every language.
void columns()
{
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("expected");
}

// The phrase is built while the table is filled, so the test slot only compares strings.
void check()
{
    QFETCH(QString, said);
    QFETCH(QString, expected);
    QCOMPARE(said, expected);
}

} // namespace

// Registers ScoreSnapshot with Qt's metatype system, which QTest::addColumn needs before snapshots
// can be table columns in afterChange_data.
Q_DECLARE_METATYPE(ScoreSnapshot)

class TestAnnouncements : public QObject {
    Q_OBJECT
private slots:
    void french_data();
    void french() { check(); }
    void dutch_data();
    void dutch() { check(); }
    void german_data();
    void german() { check(); }
    void english_data();
    void english() { check(); }

    void languageCodes_data();
    void languageCodes();

    void afterChange_data();
    void afterChange();
};

void TestAnnouncements::french_data()
{
    columns();
    const Announcements fr(VoiceLanguage::Fr);
    const MatchSettings to50 = settings(50, 50), none = settings(0, 0);
    // run takes the name, the run, the total and the optional points still needed: 7, 45 and 5,
    // where 5 is 50 - 45.
    QTest::newRow("run, score and points still needed")
        << fr.run(QStringLiteral("Dupont"), 7, 45, 5) << QStringLiteral("Dupont, série de 7, 45 points, reste 5");
    QTest::newRow("no distance: no points still needed")
        << fr.run(QStringLiteral("Dupont"), 7, 45, std::nullopt) << QStringLiteral("Dupont, série de 7, 45 points");
    // When 0 points are still needed, the "reste" part is left out, just as it is for nullopt.
    QTest::newRow("distance reached: nothing still needed")
        << fr.run(QStringLiteral("Dupont"), 5, 50, 0) << QStringLiteral("Dupont, série de 5, 50 points");
    // A run of 0 is said as "zéro", not "série de 0".
    QTest::newRow("a run of 0") << fr.run(QStringLiteral("Dupont"), 0, 45, 5)
                                << QStringLiteral("Dupont, zéro, 45 points, reste 5");
    QTest::newRow("one point, singular") << fr.run(QStringLiteral("Dupont"), 1, 1, 49)
                                         << QStringLiteral("Dupont, série de 1, 1 point, reste 49");
    // In French, both 1 and 0 take the singular "point".
    QTest::newRow("no point yet, singular") << fr.run(QStringLiteral("Dupont"), 0, 0, std::nullopt)
                                            << QStringLiteral("Dupont, zéro, 0 point");
    QTest::newRow("turn") << fr.toPlay(QStringLiteral("Durand")) << QStringLiteral("À Durand");
    QTest::newRow("equalizing inning") << fr.equalizing(QStringLiteral("Durand"), 7)
                                       << QStringLiteral("Reprise d'égalisation pour Durand, reste 7");
    QTest::newRow("warning") << fr.warning(10) << QStringLiteral("10 secondes");
    QTest::newRow("warning, one second") << fr.warning(1) << QStringLiteral("1 seconde");
    // "de" becomes "d'" when the name starts with a vowel.
    QTest::newRow("victory, elided before a vowel") << fr.victory(QStringLiteral("Ana"), 50, 43)
                                                    << QStringLiteral("Victoire d'Ana, 50 à 43");
    QTest::newRow("draw") << fr.draw(50, 50) << QStringLiteral("Match nul, 50 partout");
    // handicapVictory takes the winner's name, points and distance, then the loser's points and
    // distance: 30 of 30 beats 45 of 50.
    QTest::newRow("handicap victory with fewer points")
        << fr.handicapVictory(QStringLiteral("Durand"), 30, 30, 45, 50)
        << QStringLiteral("Victoire de Durand, 30 sur 30, contre 45 sur 50");
    QTest::newRow("handicap draw") << fr.handicapDraw(QStringLiteral("Dupont"), 50, 50, QStringLiteral("Durand"), 30, 30)
                                   << QStringLiteral("Match nul, Dupont 50 sur 50, Durand 30 sur 30");
    // Player 1 goes from 38 to 38 + 7 = 45 with distance 50, so 5 are still needed, then the turn
    // passes to player 2. The phrases are joined by ". " and end with ".".
    QTest::newRow("validation: run, score, next player")
        << afterRun(VoiceLanguage::Fr, to50, "38/10 -/-", "38/10 7/-")
        << QStringLiteral("Dupont, série de 7, 45 points, reste 5. À Durand.");
    // Player 2's run of 10 is announced with no points still needed because the distance is 0. The
    // new "-/-" row hands the turn back to player 1.
    QTest::newRow("validation without rules") << afterRun(VoiceLanguage::Fr, none, "38/-", "38/10 -/-")
                                              << QStringLiteral("Durand, série de 10, 10 points. À Dupont.");
    // Player 1 reaches 45 + 5 = 50 while player 2 has 40, so instead of a plain turn, player 2
    // gets an equalizing inning with 50 - 40 = 10 still needed.
    QTest::newRow("distance reached: the equalizing inning")
        << afterRun(VoiceLanguage::Fr, to50, "45/40 -/-", "45/40 5/-")
        << QStringLiteral("Dupont, série de 5, 50 points. Reprise d'égalisation pour Durand, reste 10.");
    // In the equalizing inning, player 2 reaches 40 + 3 = 43, short of 50, so the run is said,
    // then player 1's win 50 to 43.
    QTest::newRow("end with a winner") << afterRun(VoiceLanguage::Fr, to50, "45/40 5/-", "45/40 5/3")
                                       << QStringLiteral("Durand, série de 3, 43 points. Victoire de Dupont, 50 à 43.");
    // Player 2 reaches 40 + 10 = 50 as well, so the result is a draw.
    QTest::newRow("end in a draw") << afterRun(VoiceLanguage::Fr, to50, "45/40 5/-", "45/40 5/10")
                                   << QStringLiteral("Durand, série de 10, 50 points. Match nul, 50 partout.");
    // With distances 50 and 30, player 2 reaches 25 + 5 = 30, his full distance, while player 1
    // stands at 45 of 50. Player 2 wins despite having fewer points.
    QTest::newRow("handicap end: the winner has fewer points")
        << afterRun(VoiceLanguage::Fr, settings(50, 30), "40/25 5/-", "40/25 5/5")
        << QStringLiteral("Durand, série de 5, 30 points. Victoire de Durand, 30 sur 30, contre 45 sur 50.");
    // Limit of 2 innings: after "4/3 2/0" both players have played two innings, so the match ends
    // on points, 6 to 3. The run of 0 is said "zéro".
    QTest::newRow("innings limit ends it") << afterRun(VoiceLanguage::Fr, settings(0, 0, 2), "4/3 2/-", "4/3 2/0")
                                           << QStringLiteral("Durand, zéro, 3 points. Victoire de Dupont, 6 à 3.");
    // A name of only a space is spoken as the default "Joueur 1".
    QTest::newRow("a name without a name") << afterRun(VoiceLanguage::Fr, none, "", "7/-", QStringLiteral(" "))
                                           << QStringLiteral("Joueur 1, série de 7, 7 points. À Durand.");
    // Names containing %1 or %2 must come out literally; they are not taken as placeholders and
    // filled with other text.
    QTest::newRow("a name holding %1 is said as written")
        << afterRun(VoiceLanguage::Fr, none, "", "7/-", QStringLiteral("%1 %2"), QStringLiteral("%1"))
        << QStringLiteral("%1 %2, série de 7, 7 points. À %1.");
}

void TestAnnouncements::dutch_data()
{
    columns();
    const Announcements nl(VoiceLanguage::Nl);
    const MatchSettings to50 = settings(50, 50);
    QTest::newRow("run, score and points still needed")
        << nl.run(QStringLiteral("Dupont"), 7, 45, 5) << QStringLiteral("Dupont, serie van 7, 45 punten, nog 5");
    // Dutch says "nul" for a run of 0.
    QTest::newRow("a run of 0") << nl.run(QStringLiteral("Dupont"), 0, 45, std::nullopt)
                                << QStringLiteral("Dupont, nul, 45 punten");
    QTest::newRow("one point, singular") << nl.run(QStringLiteral("Dupont"), 1, 1, 49)
                                         << QStringLiteral("Dupont, serie van 1, 1 punt, nog 49");
    // Unlike French, Dutch uses the plural "punten" for 0 points and the singular "punt" only for
    // 1.
    QTest::newRow("no point yet, plural") << nl.run(QStringLiteral("Dupont"), 0, 0, std::nullopt)
                                          << QStringLiteral("Dupont, nul, 0 punten");
    QTest::newRow("turn") << nl.toPlay(QStringLiteral("Durand")) << QStringLiteral("Durand aan stoot");
    QTest::newRow("equalizing inning") << nl.equalizing(QStringLiteral("Durand"), 7)
                                       << QStringLiteral("Nastoot voor Durand, nog 7");
    QTest::newRow("warning") << nl.warning(10) << QStringLiteral("10 seconden");
    QTest::newRow("victory") << nl.victory(QStringLiteral("Dupont"), 50, 43) << QStringLiteral("Dupont wint, 50 tegen 43");
    QTest::newRow("draw") << nl.draw(50, 50) << QStringLiteral("Gelijkspel, 50 tegen 50");
    QTest::newRow("handicap victory with fewer points")
        << nl.handicapVictory(QStringLiteral("Durand"), 30, 30, 45, 50)
        << QStringLiteral("Durand wint, 30 van 30, tegen 45 van 50");
    // Same run as in the French table: 45 points, 5 still needed, then player 2's turn in Dutch.
    QTest::newRow("validation: run, score, next player")
        << afterRun(VoiceLanguage::Nl, to50, "38/10 -/-", "38/10 7/-")
        << QStringLiteral("Dupont, serie van 7, 45 punten, nog 5. Durand aan stoot.");
    // "nog 5. van Gerwen" would be read "nog vijfde".
    QTest::newRow("a phrase after a number starts with a capital")
        << afterRun(VoiceLanguage::Nl, to50, "38/10 -/-", "38/10 7/-", QStringLiteral("Dupont"), QStringLiteral("van Gerwen"))
        << QStringLiteral("Dupont, serie van 7, 45 punten, nog 5. Van Gerwen aan stoot.");
    QTest::newRow("distance reached: the equalizing inning")
        << afterRun(VoiceLanguage::Nl, to50, "45/40 -/-", "45/40 5/-")
        << QStringLiteral("Dupont, serie van 5, 50 punten. Nastoot voor Durand, nog 10.");
    QTest::newRow("end with a winner") << afterRun(VoiceLanguage::Nl, to50, "45/40 5/-", "45/40 5/3")
                                       << QStringLiteral("Durand, serie van 3, 43 punten. Dupont wint, 50 tegen 43.");
    QTest::newRow("end in a draw") << afterRun(VoiceLanguage::Nl, to50, "45/40 5/-", "45/40 5/10")
                                   << QStringLiteral("Durand, serie van 10, 50 punten. Gelijkspel, 50 tegen 50.");
    // With distances 50 and 30, player 1 reaches 50 and player 2 reaches 25 + 5 = 30: both reach
    // their distance, so the draw names each player with their points and distance.
    QTest::newRow("handicap draw") << afterRun(VoiceLanguage::Nl, settings(50, 30), "45/25 5/-", "45/25 5/5")
                                   << QStringLiteral("Durand, serie van 5, 30 punten. Gelijkspel, Dupont 50 van 50, Durand 30 van 30.");
}

void TestAnnouncements::german_data()
{
    columns();
    const Announcements de(VoiceLanguage::De);
    const MatchSettings to50 = settings(50, 50);
    QTest::newRow("run, score and points still needed")
        << de.run(QStringLiteral("Dupont"), 7, 45, 5) << QStringLiteral("Dupont, Serie von 7, 45 Punkte, noch 5");
    QTest::newRow("a run of 0") << de.run(QStringLiteral("Dupont"), 0, 45, std::nullopt)
                                << QStringLiteral("Dupont, null, 45 Punkte");
    // German says "ein Punkt" for one point, in words rather than the digit.
    QTest::newRow("one point: ein Punkt") << de.run(QStringLiteral("Dupont"), 1, 1, 49)
                                          << QStringLiteral("Dupont, Serie von 1, ein Punkt, noch 49");
    QTest::newRow("turn") << de.toPlay(QStringLiteral("Durand")) << QStringLiteral("Durand am Stoß");
    QTest::newRow("equalizing inning") << de.equalizing(QStringLiteral("Durand"), 7)
                                       << QStringLiteral("Nachstoß für Durand, noch 7");
    QTest::newRow("warning") << de.warning(10) << QStringLiteral("10 Sekunden");
    // German says "eine Sekunde" for one second, also in words.
    QTest::newRow("warning, one second") << de.warning(1) << QStringLiteral("eine Sekunde");
    QTest::newRow("victory") << de.victory(QStringLiteral("Dupont"), 50, 43) << QStringLiteral("Sieg für Dupont, 50 zu 43");
    QTest::newRow("draw") << de.draw(50, 50) << QStringLiteral("Unentschieden, 50 zu 50");
    QTest::newRow("handicap victory with fewer points")
        << de.handicapVictory(QStringLiteral("Durand"), 30, 30, 45, 50)
        << QStringLiteral("Sieg für Durand, 30 von 30, gegen 45 von 50");
    QTest::newRow("validation: run, score, next player")
        << afterRun(VoiceLanguage::De, to50, "38/10 -/-", "38/10 7/-")
        << QStringLiteral("Dupont, Serie von 7, 45 Punkte, noch 5. Durand am Stoß.");
    // As in Dutch, a name starting with a lowercase particle gets a capital when it opens the
    // sentence after "noch 5.".
    QTest::newRow("a phrase after a number starts with a capital")
        << afterRun(VoiceLanguage::De, to50, "38/10 -/-", "38/10 7/-", QStringLiteral("Dupont"), QStringLiteral("van Gerwen"))
        << QStringLiteral("Dupont, Serie von 7, 45 Punkte, noch 5. Van Gerwen am Stoß.");
    QTest::newRow("distance reached: the equalizing inning")
        << afterRun(VoiceLanguage::De, to50, "45/40 -/-", "45/40 5/-")
        << QStringLiteral("Dupont, Serie von 5, 50 Punkte. Nachstoß für Durand, noch 10.");
    QTest::newRow("end with a winner") << afterRun(VoiceLanguage::De, to50, "45/40 5/-", "45/40 5/3")
                                       << QStringLiteral("Durand, Serie von 3, 43 Punkte. Sieg für Dupont, 50 zu 43.");
    QTest::newRow("end in a draw") << afterRun(VoiceLanguage::De, to50, "45/40 5/-", "45/40 5/10")
                                   << QStringLiteral("Durand, Serie von 10, 50 Punkte. Unentschieden, 50 zu 50.");
    // Handicap rule in German: player 2 wins at 30 of 30 against 45 of 50.
    QTest::newRow("handicap end: the winner has fewer points")
        << afterRun(VoiceLanguage::De, settings(50, 30), "40/25 5/-", "40/25 5/5")
        << QStringLiteral("Durand, Serie von 5, 30 Punkte. Sieg für Durand, 30 von 30, gegen 45 von 50.");
}

void TestAnnouncements::english_data()
{
    columns();
    const Announcements en(VoiceLanguage::En);
    const MatchSettings to50 = settings(50, 50);
    QTest::newRow("run, score and points still needed")
        << en.run(QStringLiteral("Dupont"), 7, 45, 5) << QStringLiteral("Dupont, run of 7, 45 points, 5 to go");
    // English says "zero" for a run of 0 and, with no distance, leaves out the "to go" part.
    QTest::newRow("a run of 0") << en.run(QStringLiteral("Dupont"), 0, 45, std::nullopt)
                                << QStringLiteral("Dupont, zero, 45 points");
    // "point" is singular for 1, and the points still needed come as "49 to go".
    QTest::newRow("one point, singular") << en.run(QStringLiteral("Dupont"), 1, 1, 49)
                                         << QStringLiteral("Dupont, run of 1, 1 point, 49 to go");
    QTest::newRow("turn") << en.toPlay(QStringLiteral("Durand")) << QStringLiteral("Durand to play");
    QTest::newRow("equalizing inning") << en.equalizing(QStringLiteral("Durand"), 7)
                                       << QStringLiteral("Equalizing inning for Durand, 7 to go");
    QTest::newRow("warning") << en.warning(10) << QStringLiteral("10 seconds");
    QTest::newRow("victory") << en.victory(QStringLiteral("Dupont"), 50, 43) << QStringLiteral("Dupont wins, 50 to 43");
    // A draw is said "50 all".
    QTest::newRow("draw") << en.draw(50, 50) << QStringLiteral("Draw, 50 all");
    QTest::newRow("handicap victory with fewer points")
        << en.handicapVictory(QStringLiteral("Durand"), 30, 30, 45, 50)
        << QStringLiteral("Durand wins, 30 of 30, against 45 of 50");
    QTest::newRow("validation: run, score, next player")
        << afterRun(VoiceLanguage::En, to50, "38/10 -/-", "38/10 7/-")
        << QStringLiteral("Dupont, run of 7, 45 points, 5 to go. Durand to play.");
    QTest::newRow("distance reached: the equalizing inning")
        << afterRun(VoiceLanguage::En, to50, "45/40 -/-", "45/40 5/-")
        << QStringLiteral("Dupont, run of 5, 50 points. Equalizing inning for Durand, 10 to go.");
    QTest::newRow("end with a winner") << afterRun(VoiceLanguage::En, to50, "45/40 5/-", "45/40 5/3")
                                       << QStringLiteral("Durand, run of 3, 43 points. Dupont wins, 50 to 43.");
    QTest::newRow("end in a draw") << afterRun(VoiceLanguage::En, to50, "45/40 5/-", "45/40 5/10")
                                   << QStringLiteral("Durand, run of 10, 50 points. Draw, 50 all.");
    // Handicap rule in English: player 2 wins at 30 of 30 against 45 of 50.
    QTest::newRow("handicap end: the winner has fewer points")
        << afterRun(VoiceLanguage::En, settings(50, 30), "40/25 5/-", "40/25 5/5")
        << QStringLiteral("Durand, run of 5, 30 points. Durand wins, 30 of 30, against 45 of 50.");
}

void TestAnnouncements::languageCodes_data()
{
    QTest::addColumn<QString>("code");
    // The language is stored as an int, so an unknown code can use -1 without a VoiceLanguage
    // value.
    QTest::addColumn<int>("language"); // -1: not a language of the voice
    QTest::newRow("fr") << "fr" << int(VoiceLanguage::Fr);
    // Case does not matter: "NL" gives Dutch.
    QTest::newRow("NL, any case") << "NL" << int(VoiceLanguage::Nl);
    // Spaces around the code are ignored.
    QTest::newRow("de with spaces") << " de " << int(VoiceLanguage::De);
    QTest::newRow("en") << "en" << int(VoiceLanguage::En);
    QTest::newRow("unknown") << "es" << -1;
    // An empty code is not a language.
    QTest::newRow("empty") << "" << -1;
}

void TestAnnouncements::languageCodes()
{
    QFETCH(QString, code);
    QFETCH(int, language);
    const std::optional<VoiceLanguage> l = VoiceLanguages::fromCode(code);
    QCOMPARE(l ? int(*l) : -1, language);
    // code() must give back the normalised form, trimmed and lowercase, so " de " maps to "de".
    if (l)
        QCOMPARE(VoiceLanguages::code(*l), code.trimmed().toLower());
}

void TestAnnouncements::afterChange_data()
{
    QTest::addColumn<ScoreSnapshot>("before");
    QTest::addColumn<ScoreSnapshot>("after");
    // Action and kind are stored as ints so that QTest columns can hold the enum values without
    // registering them as metatypes.
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    const MatchSettings to50 = settings(50, 50), none = settings(0, 0);
    const int say = Announcement::Say, cancel = Announcement::Cancel, nothing = Announcement::Nothing;
    const int score = int(AnnouncementKind::Score), warning = int(AnnouncementKind::Warning);

    // Going from an empty sheet to "3/-" announces player 1's run of 3, then player 2's turn.
    QTest::newRow("first run of the match") << snap(none, "") << snap(none, "3/-") << say << score
                                            << "Dupont, série de 3, 3 points. À Durand.";
    // Removing the last run gives Cancel with no text, so an announcement already under way can be
    // stopped.
    QTest::newRow("undo takes the run back") << snap(to50, "38/10 7/-") << snap(to50, "38/10 -/-") << cancel
                                             << score << "";
    // A run lowered in the grid from 7 to 6 also cancels; it is not announced as a new run.
    QTest::newRow("a run changed in the grid") << snap(to50, "38/10 7/-") << snap(to50, "38/10 6/-") << cancel
                                               << score << "";
    // A sheet emptied for a new match cancels as well.
    QTest::newRow("a new match empties the sheet") << snap(to50, "38/10 7/-") << snap(to50, "") << cancel << score
                                                   << "";
    // When one change adds two runs, only the last one is announced: player 1's run of 5, for a
    // total of 3 + 5 = 8.
    QTest::newRow("two validations in one change: the last one")
        << snap(none, "3/-") << snap(none, "3/4 5/-") << say << score << "Dupont, série de 5, 8 points. À Durand.";
    // When only the names change, nothing is said and nothing is cancelled.
    QTest::newRow("names changed: nothing")
        << snap(none, "3/-") << snap(none, "3/-", QStringLiteral("Ana"), QStringLiteral("Bruno")) << nothing << score
        << "";
    // A grid edit raises player 1 from 45 to 50 with player 2 already at 43 after the same
    // innings. Only the result is said, with no run phrase.
    QTest::newRow("a grid edit ends the match: its result")
        << snap(to50, "40/40 5/3") << snap(to50, "40/40 10/3") << say << score << "Victoire de Dupont, 50 à 43.";
    // Same sheet, but the distances drop from 60 to 50, so 50 to 43 now ends the match and its
    // result is said.
    QTest::newRow("lower distances end the match: its result")
        << snap(settings(60, 60), "45/40 5/3") << snap(to50, "45/40 5/3") << say << score
        << "Victoire de Dupont, 50 à 43.";

    // "warned" is a copy of "calm" with only the shot clock warning raised at 10 seconds, so that
    // flag is the only change.
    ScoreSnapshot calm = snap(none, "3/-"), warned = calm;
    warned.shotWarning = true;
    warned.shotSecondsLeft = 10;
    // The warning is said on its own as "10 secondes." and marked with the Warning kind.
    QTest::newRow("the shot clock's warning, at once") << calm << warned << say << warning << "10 secondes.";
    // Going from a warned snapshot to the same warned snapshot says nothing, so a warning is
    // spoken only on the change that raises it. The kind column is not checked here because the
    // action is not Say.
    QTest::newRow("the warning goes on: said once") << warned << warned << nothing << score << "";
    ScoreSnapshot expired = warned;
    expired.shotSecondsLeft = 0;
    // A warning with 0 seconds left is not said.
    QTest::newRow("a warning at 0 seconds is not said") << calm << expired << nothing << score << "";
}

void TestAnnouncements::afterChange()
{
    QFETCH(ScoreSnapshot, before);
    QFETCH(ScoreSnapshot, after);
    QFETCH(int, action);
    QFETCH(int, kind);
    QFETCH(QString, text);
    // Every row uses the French voice, which is why the expected texts are in French.
    const Announcement a = announceAfterChange(before, after, Announcements(VoiceLanguage::Fr));
    QCOMPARE(a.text, text);
    QCOMPARE(int(a.action), action);
    // The kind is checked only when something is said; for Cancel and Nothing the kind column is a
    // filler.
    if (action == Announcement::Say)
        QCOMPARE(int(a.kind), kind);
}

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestAnnouncements)
#include "tst_announcements.moc"

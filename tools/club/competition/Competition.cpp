/*
 * Works out a competition's state from its fixtures, recorded results and withdrawn players, and
 * guards every change to that state. fixtureStatus fills each slot through resolve, which for a
 * winner or loser slot calls fixtureStatus on the fixture it points to, so a bracket is read
 * recursively down to its first matches. nextFixture picks work for the tables from those
 * statuses. recordResult, clearResult and withdraw are the only writers of results and withdrawn.
 * recordResult and clearResult ask changeAllowed first, so a decided later match never loses its
 * players from under it.
 */
#include "Competition.h"
#include "Translation.h"

#include "MatchRules.h"

#include <algorithm>

namespace comp {

// Either part may be empty; the last name is upper-cased and runs of spaces collapse, so "  dupont
// " and "Jean" give "DUPONT Jean".
QString Player::displayName() const
{
    const QString last = lastName.simplified().toUpper();
    const QString first = firstName.simplified();
    if (first.isEmpty())
        return last;
    if (last.isEmpty())
        return first;
    return last + QLatin1Char(' ') + first;
}

namespace {

// A word with no letter at all, like "-" or "2", is not capitals; "O'NEIL" is, "Jean" is not.
bool wholeCapitals(const QString &word)
{
    bool letter = false;
    for (const QChar c : word) {
        if (c.isLetter()) {
            letter = true;
            if (c.isLower())
                return false;
        }
    }
    return letter;
}

} // namespace

// The leading run of capitalised words is the last name, the rest the first name: "VAN DAM Jean"
// gives {"VAN DAM", "Jean"}, while "Jean Dupont" and "DUPONT JEAN" both keep one word as last
// name, giving {"Jean", "Dupont"} and {"DUPONT", "JEAN"}. A blank name gives an empty SplitName.
SplitName splitName(const QString &fullName)
{
    const QStringList words = fullName.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    qsizetype capitals = 0;
    while (capitals < words.size() && wholeCapitals(words[capitals]))
        ++capitals;
    // No word in capitals, or nothing but capitals: the federation's order, "Nom Prénom".
    if (capitals == 0 || capitals == words.size())
        capitals = 1;
    return {words.mid(0, capitals).join(QLatin1Char(' ')), words.mid(capitals).join(QLatin1Char(' '))};
}

// Linear search; the first player with that id wins, and nullptr means no such player.
const Player *Competition::player(int id) const
{
    for (const Player &p : players)
        if (p.id == id)
            return &p;
    return nullptr;
}

// Linear search like player(); nullptr when the id is unknown, which resolve treats as nobody.
const Fixture *Competition::fixture(int id) const
{
    for (const Fixture &f : fixtures)
        if (f.id == id)
            return &f;
    return nullptr;
}

// 0 when no knockout fixture exists; changeAllowed reads any positive value as "the knockout is
// drawn".
int Competition::knockoutRounds() const
{
    int rounds = 0;
    for (const Fixture &f : fixtures)
        if (f.stage == Stage::Knockout)
            rounds = std::max(rounds, f.round);
    return rounds;
}

// Returns the first rule broken, in this order, or an empty string when the settings hold.
QString validateSettings(const CompetitionSettings &s)
{
    if (s.discipline.trimmed().isEmpty())
        return ztr("Competition", "Choisissez la discipline de la compétition.");
    if (s.distance < 0 || s.distance > maxDistance)
        return ztr("Competition", "La distance doit être comprise entre 0 (aucune) et %1 points.").arg(maxDistance);
    if (s.inningsLimit < 0 || s.inningsLimit > maxInningsLimit)
        return ztr("Competition", "La limite doit être comprise entre 0 (aucune) et %1 reprises.").arg(maxInningsLimit);
    if (s.handicap) {
        const QString e = validateHandicap(s.handicapTable);
        if (!e.isEmpty())
            return e;
        const bool any = std::any_of(s.handicapTable.begin(), s.handicapTable.end(),
                                     [&](const HandicapRow &r) { return r.discipline == s.discipline; });
        if (!any)
            return ztr("Competition", "Le tableau de handicap n'a aucune ligne pour la discipline « %1 ».").arg(s.discipline);
    } else if (s.distance == 0 && s.inningsLimit == 0) {
        return ztr("Competition", "Donnez une distance ou une limite de reprises : sans l'une ni l'autre, un match ne finit pas.");
    }
    if (s.tempsCoup < 0 || s.tempsCoup > 3600 || s.alerteCoup < 0 || s.alerteCoup > 3600)
        return ztr("Competition", "Le temps par coup et l'alerte doivent être compris entre 0 et 3600 secondes.");
    if (s.prolongations < 0 || s.prolongations > 99)
        return ztr("Competition", "Les prolongations doivent être comprises entre 0 et 99.");
    if (s.poolSize < 3 || s.poolSize > 8)
        return ztr("Competition", "Les poules comptent de 3 à 8 joueurs.");
    if (s.qualifiersPerPool < 1 || s.qualifiersPerPool > 2)
        return ztr("Competition", "Un ou deux joueurs par poule passent en phase finale.");
    return {};
}

// With handicap the player's reference in the competition's discipline picks the row; the
// competition's own target is passed along with it.
Target playerTarget(const CompetitionSettings &s, const Player &p)
{
    const Target own{s.distance, s.inningsLimit};
    if (!s.handicap)
        return own;
    return handicapTarget(s.handicapTable, s.discipline, p.reference(s.discipline), own);
}

// Each side keeps its own distance; the innings limit is none if either side has none, else the
// larger: 40 and 50 give 50, 40 and 0 give 0.
MatchTarget matchTarget(const CompetitionSettings &s, const Player &p1, const Player &p2)
{
    const Target a = playerTarget(s, p1), b = playerTarget(s, p2);
    MatchTarget t;
    t.distance[0] = a.distance;
    t.distance[1] = b.distance;
    t.inningsLimit = (a.inningsLimit == 0 || b.inningsLimit == 0) ? 0 : std::max(a.inningsLimit, b.inningsLimit);
    return t;
}

namespace {

// known false means the slot still waits on an undecided match; id -1 means decided to be nobody.
struct Resolved {
    bool known = false;
    int id = -1;  // -1: nobody
};

// A bye, or a reference to a fixture that does not exist, resolves to nobody; a winner or loser
// slot stays unknown until its fixture is decided.
Resolved resolve(const Competition &c, const Slot &s)
{
    switch (s.kind) {
    case Slot::Kind::Player:
        return {true, s.ref};
    case Slot::Kind::Bye:
        return {true, -1};
    case Slot::Kind::WinnerOf:
    case Slot::Kind::LoserOf: {
        const Fixture *f = c.fixture(s.ref);
        if (!f)
            return {true, -1};
        const FixtureStatus st = fixtureStatus(c, *f);
        if (!st.decided())
            return {};
        return {true, s.kind == Slot::Kind::WinnerOf ? st.winnerId() : st.loserId()};
    }
    }
    return {};
}

} // namespace

// Checks run in a fixed order, so a result outranks a withdrawal and an absent player outranks
// both. Any unknown slot leaves the state at its default.
FixtureStatus fixtureStatus(const Competition &c, const Fixture &f)
{
    using State = FixtureStatus::State;
    FixtureStatus st;
    const Resolved a = resolve(c, f.slot[0]), b = resolve(c, f.slot[1]);
    if (a.known)
        st.player[0] = a.id;
    if (b.known)
        st.player[1] = b.id;
    if (!a.known || !b.known)
        return st;
    if (a.id < 0 && b.id < 0) {
        st.state = State::Void;
        return st;
    }
    // The present player wins: slot 0 empty and slot 1 holding player 7 gives winner 1.
    if (a.id < 0 || b.id < 0) {
        st.state = State::Walkover;
        st.winner = a.id < 0 ? 1 : 0;
        return st;
    }
    const auto r = c.results.find(f.id);
    if (r != c.results.end()) {
        st.state = State::Played;
        st.winner = r->second.winner;
        return st;
    }
    // A withdrawal only decides a match that has no result; both sides withdrawn gives a forfeit
    // with no winner (-1).
    const bool out0 = c.withdrawn.count(a.id) > 0, out1 = c.withdrawn.count(b.id) > 0;
    if (out0 || out1) {
        st.state = State::Forfeit;
        st.winner = (out0 && out1) ? -1 : (out0 ? 1 : 0);
        return st;
    }
    st.state = State::Ready;
    return st;
}

// Players of the fixtures already on tables are busy. The first Ready fixture, in the
// competition's own fixture order, with neither player busy is returned, so a player never gets
// two tables at once.
std::optional<int> nextFixture(const Competition &c, const std::set<int> &onTables)
{
    std::set<int> busy;
    for (const int id : onTables) {
        if (const Fixture *f = c.fixture(id)) {
            const FixtureStatus st = fixtureStatus(c, *f);
            busy.insert(st.player[0]);
            busy.insert(st.player[1]);
        }
    }
    for (const Fixture &f : c.fixtures) {
        if (onTables.count(f.id))
            continue;
        const FixtureStatus st = fixtureStatus(c, f);
        if (st.state == FixtureStatus::State::Ready && !busy.count(st.player[0]) && !busy.count(st.player[1]))
            return f.id;
    }
    return std::nullopt;
}

namespace {

// A new or changed winner must not pull the ground from under what was decided after it:
// the knockout drawn from the pools, or a knockout match its winner or loser played.
QString changeAllowed(const Competition &c, const Fixture &f)
{
    // Once any knockout round exists every pool match is locked. Otherwise the change is refused
    // when a fixture fed by this one's winner or loser already has a result.
    if (f.stage == Stage::Pool && c.knockoutRounds() > 0)
        return ztr("Competition", "La phase finale est tirée : annulez son tirage pour changer un match de poule.");
    for (const Fixture &g : c.fixtures)
        for (const Slot &s : g.slot)
            if ((s.kind == Slot::Kind::WinnerOf || s.kind == Slot::Kind::LoserOf) && s.ref == f.id
                && c.results.count(g.id))
                return ztr("Competition", "Le match suivant a déjà un résultat : annulez-le d'abord.");
    return {};
}

} // namespace

// Checks the fixture, then the bounds of each side, then the winner and decision rules, and only
// then overwrites any earlier result.
QString recordResult(Competition &c, int fixtureId, const MatchResult &r)
{
    using State = FixtureStatus::State;
    const Fixture *f = c.fixture(fixtureId);
    if (!f)
        return ztr("Competition", "Ce match n'existe pas dans la compétition.");
    const FixtureStatus st = fixtureStatus(c, *f);
    if (st.state == State::Waiting)
        return ztr("Competition", "Les joueurs de ce match ne sont pas encore connus.");
    if (st.state == State::Walkover || st.state == State::Void)
        return ztr("Competition", "Ce match ne se joue pas : un des joueurs est exempt.");
    for (int p = 0; p < 2; ++p) {
        const SideResult &s = r.side[p];
        if (s.points < 0 || s.points > 9999999 || s.innings < 0 || s.innings > 99999
            || s.bestRun < 0 || s.bestRun > s.points || s.distance < 0 || s.distance > maxDistance
            || r.extraPoints[p] < 0 || r.extraPoints[p] > 9999999)
            return ztr("Competition", "Le résultat du joueur %1 n'est pas valable (points, reprises, série ou distance).").arg(p + 1);
    }
    if (r.extraInnings < 0 || r.extraInnings > 99999 || r.inningsLimit < 0 || r.inningsLimit > maxInningsLimit)
        return ztr("Competition", "Le nombre de reprises du résultat n'est pas valable.");
    if (r.winner < -1 || r.winner > 1)
        return ztr("Competition", "Le vainqueur du résultat n'est pas valable.");
    if (f->stage == Stage::Knockout && r.winner < 0)
        return ztr("Competition", "Un match à élimination directe ne peut pas finir nul : il faut un vainqueur.");
    for (int p = 0; p < 2; ++p) {
        // Each side's match points must equal what MatchRules gives for the declared winner, so
        // the two cannot disagree.
        if (r.side[p].matchPoints != MatchRules::matchPoints(r.winner, p))
            return ztr("Competition", "Les points de match du résultat ne suivent pas son vainqueur.");
    }
    // A tie-break decision only exists in the knockout; a pool result is always decided by the
    // rules.
    if (r.decidedBy != Decision::Rules && f->stage != Stage::Knockout)
        return ztr("Competition", "Seul un match à élimination directe se départage après un nul.");
    if (r.decidedBy == Decision::FurtherInnings && r.extraInnings < 1)
        return ztr("Competition", "Le départage par reprises supplémentaires doit compter au moins une reprise.");
    const auto before = c.results.find(fixtureId);
    // A knockout result that keeps the same winner skips the downstream check, since later slots
    // only read who won or lost. A pool result, a new one or a changed winner is always checked.
    if (f->stage == Stage::Pool || before == c.results.end() || before->second.winner != r.winner) {
        const QString e = changeAllowed(c, *f);
        if (!e.isEmpty())
            return e;
    }
    c.results[fixtureId] = r;
    return {};
}

// Fails alike for an unknown fixture and a fixture without a result, then applies the same
// downstream guard as recordResult.
QString clearResult(Competition &c, int fixtureId)
{
    const Fixture *f = c.fixture(fixtureId);
    if (!f || !c.results.count(fixtureId))
        return ztr("Competition", "Ce match n'a pas de résultat.");
    const QString e = changeAllowed(c, *f);
    if (!e.isEmpty())
        return e;
    c.results.erase(fixtureId);
    return {};
}

QString withdraw(Competition &c, int playerId)
{
    if (!c.player(playerId))
        return ztr("Competition", "Ce joueur n'est pas inscrit à la compétition.");
    // The set's insert reports a duplicate. Once inserted, the player's unplayed ready matches
    // read as Forfeit in fixtureStatus.
    if (!c.withdrawn.insert(playerId).second)
        return ztr("Competition", "Ce joueur a déjà abandonné la compétition.");
    return {};
}

// Bijective base 26: 0 gives "A", 25 "Z", 26 "AA". Trace 26: n = 27 prepends 'A' (26 % 26), n
// becomes 1 and prepends 'A' again.
QString poolName(int index)
{
    QString name;
    for (int n = index + 1; n > 0; n = (n - 1) / 26)
        name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}

// Names go by distance from the last round: with 4 rounds, round 4 is the final and round 1 the
// round of sixteen; beyond five rounds from the final only the number is shown.
QString roundName(int rounds, int round, bool thirdPlace)
{
    if (thirdPlace)
        return ztr("Competition", "Match pour la 3e place");
    switch (rounds - round) {
    case 0: return ztr("Competition", "Finale");
    case 1: return ztr("Competition", "Demi-finales");
    case 2: return ztr("Competition", "Quarts de finale");
    case 3: return ztr("Competition", "Huitièmes de finale");
    case 4: return ztr("Competition", "Seizièmes de finale");
    case 5: return ztr("Competition", "Trente-deuxièmes de finale");
    default: return ztr("Competition", "Tour %1").arg(round);
    }
}

} // namespace comp

#pragma once
// The names each table published live, kept so that a sheet sent over the frame port can
// be stored under them. The frame carries ASCII only ("?" for every other UTF-16 code
// unit), so "Jérôme Dupré" arrives as "J?r?me Dupr?"; the live snapshots of the same
// scoreboard carried the letters. A sheet is often sent after F2 has started the next
// match, and a whole history may be sent at once: the last few matches of every table are
// kept, each with the totals and innings it reached.
//
// A name is taken only when it is certain: the sheet's two names must be exactly the
// frame's fold of a match's published names; when two different published names fold to
// the same text, the match whose totals and innings are the sheet's decides, and without
// such a match that name stays as the frame gave it.
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct ParsedSheet;

class LiveNames {
public:
    struct Match {
        QString names[2];
        qint64 totals[2] = {0, 0};
        qint64 innings = 0;       // the innings of player 1, as the scoreboard's centre shows
    };

    static constexpr int kMatchesPerTable = 8;
    static constexpr int kMaxTables = 1000;
    // A name longer than this is not kept (nobody types one; it would only cost memory).
    static constexpr int kMaxNameLength = 200;

    // What a snapshot says of its match; nothing when its names are unreadable or absurd.
    static std::optional<Match> matchOf(const QJsonObject &snapshot);
    // What a published name can look like in a sheet sent over the frame: itself, the
    // current sheet's form ("?" for every non-ASCII UTF-16 code unit) and the archives'
    // form (through the Windows-1252 history file first). Each once.
    static QStringList sheetForms(const QString &published);

    // One snapshot of a table, as the hub received it.
    void record(const QString &table, const QJsonObject &snapshot);
    void record(const QString &table, const Match &match);

    // The table's matches, the most recent first.
    QList<Match> matches(const QString &table) const;

    // Gives the sheet the names its table published for it, where they are certain.
    // Returns true when a name changed. The sheet's lines (and so its hash) stay as they
    // came.
    bool apply(const QString &table, ParsedSheet *sheet) const;

private:
    struct Kept {
        Match match;
        QStringList forms[2];   // sheetForms() of each name, worked out once
    };
    struct Table {
        QList<Kept> matches;    // the most recent first
        quint64 used = 0;       // when it was last recorded, for the eviction
    };
    QHash<QString, Table> m_tables;
    quint64 m_clock = 0;
};

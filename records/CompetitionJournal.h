#pragma once
// What a table keeps of a competition day across a crash or a restart, in one file beside
// the backup ("ResultatsClub.json"), written whole with DurableFile before anything is
// sent: the match the club server assigned and shows, the one started with F2, the last result
// sent for it, and the outbox of results the server has not acknowledged yet, in the
// order they were made. A result leaves the outbox only once the server acknowledged it
// (or refused it for good); after a reconnection or a restart every entry goes again
// with its own id, so the server, which stores each id once, never counts one twice.
//
// The outbox is bounded: a newer sending for the same match replaces an older one not
// acknowledged yet (the server takes the higher sequence), and past maxEntries the oldest
// goes, with a French warning for the operator.
#include "LiveCompetition.h"

#include <QList>
#include <QString>
#include <optional>

class CompetitionJournal {
public:
    static constexpr int maxEntries = 200;
    static QString fileName() { return QStringLiteral("ResultatsClub.json"); }

    explicit CompetitionJournal(const QString &path) : m_path(path) {}
    const QString &path() const { return m_path; }

    // Reads the file; none is an empty journal. A file that cannot be read is kept aside
    // under a new name and the journal starts empty: the French text to show is returned.
    QString load();
    // Writes the whole journal; empty on success, else the French reason.
    QString save() const;

    std::optional<LiveAssignment> pending;      // shown, not started yet
    std::optional<LiveAssignment> current;      // started with F2: the match on the table
    std::optional<LiveResultMessage> lastSent;  // the last result made for the current match
    QList<LiveResultMessage> outbox;

    // Puts a result in the outbox (replacing an older one of the same match); returns the
    // warning when the bound dropped the oldest entry, else empty.
    QString enqueue(const LiveResultMessage &r);
    // Removes the entry of that id; false when there is none.
    bool remove(const QString &id);

private:
    QString m_path;
};

/*
 * Loads, saves and edits the journal's four parts: two optional assignments, the optional last
 * result and the outbox list, all public members that callers change between calls. load replaces
 * whatever the members held with the file's contents, or leaves them empty when the file is absent
 * or unreadable. save serialises the same four parts and hands the whole text to
 * DurableFile::write. enqueue and remove touch only the outbox in memory, so a save must follow
 * them for the change to reach the file.
 */
#include "CompetitionJournal.h"

#include "DurableFile.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

QString CompetitionJournal::load()
{
    // All four parts are cleared first, so a missing file or a failed read leaves an empty journal
    // rather than what the members held before.
    pending.reset();
    current.reset();
    lastSent.reset();
    outbox.clear();
    QFile f(m_path);
    if (!f.exists())
        return {};
    QString why;
    if (!f.open(QIODevice::ReadOnly)) {
        why = f.errorString();
    } else {
        QJsonParseError pe;
        const QJsonDocument doc = QJsonDocument::fromJson(f.read(64 * 1024 * 1024), &pe);
        f.close();
        const QJsonObject o = doc.object();
        if (pe.error != QJsonParseError::NoError || !doc.isObject()) {
            why = QStringLiteral("contenu illisible");
        } else {
            // A key that is absent or not an object leaves its slot empty without an error; once
            // why holds a reason, the remaining slots are skipped, and a slot is written only when
            // its own assignment read cleanly.
            for (auto [key, slot] : {std::pair{"pending", &pending}, std::pair{"current", &current}}) {
                const QJsonValue v = o.value(QLatin1String(key));
                if (!why.isEmpty() || !v.isObject())
                    continue;
                LiveAssignment a;
                why = LiveCompetitionJson::readAssignment(v.toObject(), &a);
                if (why.isEmpty())
                    *slot = a;
            }
            if (why.isEmpty() && o.value(QStringLiteral("lastSent")).isObject()) {
                LiveResultMessage r;
                why = LiveCompetitionJson::readResult(o.value(QStringLiteral("lastSent")).toObject(), &r);
                if (why.isEmpty())
                    lastSent = r;
            }
            // A missing or non-array outbox reads as an empty array; each entry must read as a
            // result, and the first bad one stops the loop with its reason.
            const QJsonArray entries = o.value(QStringLiteral("outbox")).toArray();
            for (const QJsonValue &v : entries) {
                if (!why.isEmpty())
                    break;
                LiveResultMessage r;
                why = LiveCompetitionJson::readResult(v.toObject(), &r);
                if (why.isEmpty())
                    outbox << r;
            }
        }
    }
    if (why.isEmpty())
        return {};
    // Kept aside, never lost: the organiser can still read the results in it.
    const QString aside = m_path + QStringLiteral(".illisible-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QFile::rename(m_path, aside);
    // Cleared again because slots or outbox entries read before the failing one may already have
    // been filled.
    pending.reset();
    current.reset();
    lastSent.reset();
    outbox.clear();
    // Only the last path segment of the renamed file goes into the message.
    return QStringLiteral("Le fichier des résultats pour le club (%1) ne peut pas être relu (%2) : il est gardé sous le nom "
                          "« %3 » et les résultats qu'il contient ne seront pas envoyés.")
        .arg(fileName(), why, aside.section(QLatin1Char('/'), -1));
}

QString CompetitionJournal::save() const
{
    QJsonObject o;
    if (pending)
        o.insert(QStringLiteral("pending"), LiveCompetitionJson::assignment(*pending));
    if (current)
        o.insert(QStringLiteral("current"), LiveCompetitionJson::assignment(*current));
    if (lastSent)
        o.insert(QStringLiteral("lastSent"), LiveCompetitionJson::result(*lastSent));
    QJsonArray entries;
    for (const LiveResultMessage &r : outbox)
        entries << LiveCompetitionJson::result(r);
    o.insert(QStringLiteral("outbox"), entries);
    // Indented JSON; the text DurableFile::write returns is this method's result, empty on
    // success.
    return DurableFile::write(m_path, QJsonDocument(o).toJson(QJsonDocument::Indented));
}

QString CompetitionJournal::enqueue(const LiveResultMessage &r)
{
    // Walks backwards so removeAt does not shift entries still to be checked. Example: with
    // sequences 3 and 5 of match A waiting, enqueuing 5 removes both (3 ≤ 5, 5 ≤ 5); enqueuing 4
    // removes only 3, leaving 5 then 4.
    for (int i = outbox.size() - 1; i >= 0; --i)
        if (outbox[i].assignment == r.assignment && outbox[i].sequence <= r.sequence)
            outbox.removeAt(i);
    outbox << r;
    // The bound is checked after the append, so at most one entry, the oldest at the front, is
    // dropped, and the new one always stays.
    if (outbox.size() <= maxEntries)
        return {};
    outbox.removeFirst();
    return QStringLiteral("Trop de résultats attendent le serveur du club (%1) : le plus ancien n'est plus gardé "
                          "(il reste dans l'historique des feuilles).")
        .arg(maxEntries);
}

bool CompetitionJournal::remove(const QString &id)
{
    // Only the first entry with that id is removed.
    for (int i = 0; i < outbox.size(); ++i)
        if (outbox[i].id == id) {
            outbox.removeAt(i);
            return true;
        }
    return false;
}

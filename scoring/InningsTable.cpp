/*
 * Keeps the innings rows in a store shared through a shared_ptr, while each table object holds its
 * own cursor, flags and edit buffer over it. An edit copies the current row into the buffer.
 * setField and clearField change only the buffer. post() writes it back, recomputes the
 * aggregates, signals through the store's owner and runs its after-post hook. Because a clone can
 * remove rows under another cursor, every move first ends an edit and clamps the cursor. Loading
 * decodes and checks the whole file before any state changes; saving encodes the rows, appends a
 * CRC-32 and writes the file durably.
 */
#include "InningsTable.h"
#include "Translation.h"
#include "AppError.h"
#include "DurableFile.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <zlib.h>


// The rows and their aggregates, shared by the owner and its clone cursors.
struct InningsTable::Store {
    // Set by openEmpty and loadFromFile; a clone shares the value and never changes it.
    bool open = false;
    std::vector<InningRow> rows;
    // Laid out as f * 3 + {0 sum, 1 count, 2 max}, in the same order as the Aggregate enum, so
    // aggregate() can index it by the enum's value.
    std::optional<qint64> agg[6];
    // The table whose signals and hooks speak for this store; null once that table is destroyed or
    // has become a clone of another store.
    InningsTable *owner = nullptr;

    // Rescans every row on each change. Example: Pts1 holding 3, null, 7 gives agg[0] = 10, agg[1]
    // = 2, agg[2] = 7, and the null row is skipped.
    void recompute()
    {
        for (int f = 0; f < 2; ++f) {
            qint64 sum = 0, count = 0, max = 0;
            for (const InningRow &r : rows) {
                if (!r.pts[f])
                    continue;
                const qint64 v = *r.pts[f];
                // The first value seeds max, so a column of negative points does not report 0 as
                // its maximum.
                if (count == 0 || v > max)
                    max = v;
                sum += v;
                ++count;
            }
            // Over a column without any value, Count is null like Sum and Max.
            const int base = f * 3;
            agg[base] = count ? std::optional<qint64>(sum) : std::nullopt;
            agg[base + 1] = count ? std::optional<qint64>(count) : std::nullopt;
            agg[base + 2] = count ? std::optional<qint64>(max) : std::nullopt;
        }
    }
};

namespace {

// --- backup file layout ------------------------------------------------------------
// "ZVFM", format version, then a QDataStream body: field count and names, row count, one
// null mask byte per row followed by its non-null values; a CRC-32 of everything before
// closes the file so a torn or foreign file is refused instead of half loaded.
constexpr char kMagic[4] = {'Z', 'V', 'F', 'M'};
// decode refuses any other version, so changing the layout needs a new value here.
constexpr quint16 kFormatVersion = 1;
// Pinned on both sides so the encoding of the same types cannot drift with the Qt version that
// runs.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_15;
const char *const kFieldNames[2] = {"Pts1", "Pts2"};

// zlib's CRC-32 (the one of zip and PNG).
quint32 checksum(QByteArrayView data)
{
    return quint32(crc32_z(0, reinterpret_cast<const Bytef *>(data.data()), size_t(data.size())));
}

// Each row is a mask byte (bit 0 for Pts1, bit 1 for Pts2) followed by its present values in field
// order. Example: (5, null) gives mask 1 then qint32 5; (null, null) gives only mask 0.
QByteArray encode(const std::vector<InningRow> &rows)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(kStreamVersion);
        // Both encode and decode set big-endian, so the file reads the same on any machine.
        out.setByteOrder(QDataStream::BigEndian);
        out.writeRawData(kMagic, 4);
        out << kFormatVersion;
        out << quint32(2);
        for (const char *name : kFieldNames)
            out << QByteArray(name);
        out << quint32(rows.size());
        for (const InningRow &r : rows) {
            const quint8 mask = (r.pts[0] ? 1 : 0) | (r.pts[1] ? 2 : 0);
            out << mask;
            for (const auto &v : r.pts)
                if (v)
                    out << qint32(*v);
        }
    }
    // The stream is closed by the end of the block above, so the CRC covers every byte written; it
    // is appended big-endian and is not part of what it covers.
    char sum[4];
    qToBigEndian(checksum(bytes), sum);
    bytes.append(sum, 4);
    return bytes;
}

QString badBackupMessage(const QString &path, const QString &why)
{
    return ztr("InningsTable", "Le fichier \"%1\" n'est pas une sauvegarde de feuille de match valide. %2")
        .arg(path, why);
}

std::vector<InningRow> decode(const QByteArray &bytes, const QString &path)
{
    // fail always throws, so nothing after a failed check runs for that file.
    auto fail = [&](const char *why) { throw AppError(badBackupMessage(path, QString::fromUtf8(why))); };

    // Anything shorter than the magic plus the CRC cannot be a backup.
    if (bytes.size() < 4 + 4 || !bytes.startsWith(QByteArray(kMagic, 4)))
        fail("Format inconnu.");
    // The last four bytes hold the CRC and the body is everything before them; the body is checked
    // before any field is parsed.
    const QByteArray body = bytes.left(bytes.size() - 4);
    const quint32 stored = qFromBigEndian<quint32>(bytes.constData() + body.size());
    if (stored != checksum(body))
        fail("Fichier endommagé.");

    QDataStream in(body);
    in.setVersion(kStreamVersion);
    in.setByteOrder(QDataStream::BigEndian);
    // The magic was already compared above.
    in.skipRawData(4);
    quint16 version = 0;
    in >> version;
    if (version != kFormatVersion)
        fail("Version de format non prise en charge.");
    quint32 fieldCount = 0;
    in >> fieldCount;
    if (in.status() != QDataStream::Ok || fieldCount != 2)
        fail("Structure de table inattendue.");
    for (const char *name : kFieldNames) {
        QByteArray read;
        in >> read;
        if (in.status() != QDataStream::Ok || read != name)
            fail("Structure de table inattendue.");
    }
    quint32 rowCount = 0;
    in >> rowCount;
    // Every row takes at least its mask byte: a count beyond what is left is a lie, and
    // must not make us reserve gigabytes.
    if (in.status() != QDataStream::Ok || rowCount > quint32(body.size()))
        fail("Fichier endommagé.");
    std::vector<InningRow> rows;
    rows.reserve(rowCount);
    for (quint32 i = 0; i < rowCount; ++i) {
        quint8 mask = 0;
        in >> mask;
        // Only bits 0 and 1 mean something; any other bit marks a foreign or damaged file.
        if (mask > 3)
            fail("Fichier endommagé.");
        InningRow r;
        for (int f = 0; f < 2; ++f) {
            if (mask & (1 << f)) {
                qint32 v = 0;
                in >> v;
                r.pts[f] = v;
            }
        }
        if (in.status() != QDataStream::Ok)
            fail("Fichier endommagé.");
        rows.push_back(r);
    }
    // Trailing bytes after the declared rows are refused too, so the row count must match the
    // content exactly.
    if (!in.atEnd())
        fail("Fichier endommagé.");
    return rows;
}

void requireOpen(bool open)
{
    if (!open)
        throw AppError(ztr("InningsTable", "Impossible d'effectuer cette opération sur un ensemble de données fermé"));
}

void requireEditing(bool editing)
{
    if (!editing)
        throw AppError(ztr("InningsTable", "L'ensemble de données n'est pas en mode édition ou insertion"));
}

void checkField(int field)
{
    if (field != InningsTable::Pts1 && field != InningsTable::Pts2)
        throw AppError(ztr("InningsTable", "Index de champ hors limites (%1)").arg(field));
}

} // namespace

// --- the table -------------------------------------------------------------------------

InningsTable::InningsTable(QObject *parent) : QObject(parent), m_store(std::make_shared<Store>())
{
    // A new table owns its store until cloneCursor makes it a cursor over another one.
    m_store->owner = this;
}

InningsTable::~InningsTable()
{
    // Only a table that still owns its store clears the link. Clones outliving it keep the rows
    // alive but then emit no store signals and run no hooks.
    if (m_isOwner && m_store && m_store->owner == this)
        m_store->owner = nullptr;
}

void InningsTable::openEmpty()
{
    // A change in the edit buffer is dropped, not posted: opening resets every edit flag.
    if (!m_isOwner) {
        // A clone asked to open detaches into a table of its own.
        m_store = std::make_shared<Store>();
        m_store->owner = this;
        m_isOwner = true;
    }
    m_editing = m_inserting = m_modified = false;
    m_store->rows.clear();
    m_store->open = true;
    m_store->recompute();
    m_cur = -1;
    m_bof = m_eof = true;
    if (m_store->owner)
        emit m_store->owner->rowsReset();
    emit currentChanged(-1);
}

void InningsTable::loadFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(ztr("InningsTable", "Impossible d'ouvrir le fichier \"%1\". %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw AppError(ztr("InningsTable", "Impossible de lire le fichier \"%1\". %2").arg(path, file.errorString()));
    file.close();
    // Decoding fully before the detach below means a bad file throws with the rows, cursor and
    // ownership untouched.
    std::vector<InningRow> rows = decode(bytes, path); // throws before anything changes

    if (!m_isOwner) {
        m_store = std::make_shared<Store>();
        m_store->owner = this;
        m_isOwner = true;
    }
    m_editing = m_inserting = m_modified = false;
    m_store->rows = std::move(rows);
    m_store->open = true;
    m_store->recompute();
    if (m_store->rows.empty()) {
        m_cur = -1;
        m_bof = m_eof = true;
    } else {
        // A loaded sheet starts on its first row with bof set, as first() leaves it.
        m_cur = 0;
        m_bof = true;
        m_eof = false;
    }
    if (m_store->owner)
        emit m_store->owner->rowsReset();
    emit currentChanged(m_cur);
}

void InningsTable::saveToFile(const QString &path)
{
    requireOpen(isOpen());
    // Ending the edit can post a changed row and so run afterPost before this save writes.
    endEdit();
    const QByteArray bytes = encode(m_store->rows);
    // An empty reason means the write succeeded. The reason is also passed to AppError so callers
    // can read it apart from the translated message.
    const QString reason = DurableFile::write(path, bytes);
    if (!reason.isEmpty())
        throw AppError(ztr("InningsTable", "Impossible de créer le fichier \"%1\". %2").arg(path, reason), reason);
}

void InningsTable::cloneCursor(InningsTable &source)
{
    if (&source == this)
        return;
    // A table giving up its own store stops being its signalling owner, so views of that store
    // hear nothing more from it.
    if (m_isOwner && m_store->owner == this)
        m_store->owner = nullptr;
    m_store = source.m_store;
    m_isOwner = false;
    // Any edit in progress is dropped without posting.
    m_editing = m_inserting = m_modified = false;
    m_cur = m_store->rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_store->rows.empty();
    emit currentChanged(m_cur);
}

bool InningsTable::isOpen() const
{
    return m_store && m_store->open;
}

// --- cursor ------------------------------------------------------------------------

void InningsTable::clampCursor()
{
    // The owner or a clone may have removed rows under this cursor.
    const int n = int(m_store->rows.size());
    // Another cursor may have removed rows. Example: with the cursor on index 4 and only 3 rows
    // left, it moves to index 2.
    if (n == 0) {
        m_cur = -1;
        m_bof = m_eof = true;
    } else if (m_cur < 0) {
        m_cur = 0;
        m_bof = m_eof = false;
    } else if (m_cur >= n) {
        m_cur = n - 1;
    }
    // Both flags set means a cursor left from an empty table; once rows exist, neither end is
    // claimed.
    if (n > 0 && m_bof && m_eof)
        m_bof = m_eof = false;
}

void InningsTable::setCurrent(int index)
{
    // currentChanged goes out only on a real move, so setting the same index twice emits nothing.
    const bool moved = index != m_cur;
    m_cur = index;
    if (moved)
        emit currentChanged(index);
}

void InningsTable::first()
{
    endEdit();
    clampCursor();
    if (m_store->rows.empty())
        return;
    setCurrent(0);
    m_bof = true;
    m_eof = false;
}

void InningsTable::last()
{
    endEdit();
    clampCursor();
    if (m_store->rows.empty())
        return;
    setCurrent(int(m_store->rows.size()) - 1);
    m_bof = false;
    m_eof = true;
}

void InningsTable::next()
{
    endEdit();
    clampCursor();
    if (m_store->rows.empty())
        return;
    m_bof = false;
    // On the last row next() only raises eof, so a loop on !eof() ends after visiting that row
    // once.
    if (m_cur >= int(m_store->rows.size()) - 1) {
        m_eof = true;
        return;
    }
    m_eof = false;
    setCurrent(m_cur + 1);
}

void InningsTable::prior()
{
    endEdit();
    clampCursor();
    if (m_store->rows.empty())
        return;
    m_eof = false;
    // On the first row prior() only raises bof, matching next() at the other end.
    if (m_cur <= 0) {
        m_bof = true;
        return;
    }
    m_bof = false;
    setCurrent(m_cur - 1);
}

void InningsTable::moveTo(int recNo)
{
    endEdit();
    clampCursor();
    // A recNo out of range moves nothing, but the edit in progress has still been ended.
    if (recNo < 1 || recNo > int(m_store->rows.size()))
        return;
    m_bof = m_eof = false;
    setCurrent(recNo - 1);
}

bool InningsTable::bof() const
{
    const int n = int(m_store->rows.size());
    if (n == 0)
        return true;
    // Both flags with rows present is a cursor left over from an empty table.
    return m_bof && !m_eof;
}

bool InningsTable::eof() const
{
    const int n = int(m_store->rows.size());
    if (n == 0)
        return true;
    return m_eof && !m_bof;
}

int InningsTable::recordCount() const
{
    return int(m_store->rows.size());
}

// Tolerates a stale cursor: -1 with rows present reads as row 1, and past the end reads as the
// last row (n = 3, m_cur = 5 gives 3).
int InningsTable::recNo() const
{
    const int n = int(m_store->rows.size());
    if (n == 0)
        return 0;
    if (m_cur < 0)
        return 1;
    return (m_cur >= n ? n - 1 : m_cur) + 1;
}

// --- editing -------------------------------------------------------------------------

void InningsTable::edit()
{
    requireOpen(isOpen());
    if (m_editing)
        return;
    clampCursor();
    m_editing = true;
    m_modified = false;
    // On an empty table the edit is an insert of a null row, which post() appends.
    if (m_store->rows.empty()) {
        m_inserting = true;
        m_buffer = InningRow{};
    } else {
        m_inserting = false;
        // clampCursor has just put m_cur within the rows, so this index is valid.
        m_buffer = m_store->rows[size_t(m_cur)];
    }
}

bool InningsTable::isEditing() const
{
    return m_editing;
}

void InningsTable::setField(int field, qint32 value)
{
    checkField(field);
    requireEditing(m_editing);
    m_buffer.pts[field] = value;
    m_modified = true;
}

void InningsTable::clearField(int field)
{
    checkField(field);
    requireEditing(m_editing);
    m_buffer.pts[field].reset();
    m_modified = true;
}

void InningsTable::post()
{
    if (!m_editing)
        return;
    // The buffer and flags are taken, then cleared before the store changes, so any slot or hook
    // reading this table sees the stored row and not the buffer.
    const InningRow row = m_buffer;
    const bool inserting = m_inserting;
    m_editing = m_inserting = m_modified = false;
    clampCursor();

    int index;
    // If every row was removed under this edit by another cursor, the edited row is appended
    // instead of written to a missing index.
    if (inserting || m_store->rows.empty()) {
        m_store->rows.push_back(row);
        index = int(m_store->rows.size()) - 1;
    } else {
        index = m_cur;
        m_store->rows[size_t(index)] = row;
    }
    m_store->recompute();
    InningsTable *owner = m_store->owner;
    // An insert moves the cursor onto the new row; an update leaves the cursor where it was.
    if (inserting) {
        m_bof = m_eof = false;
        setCurrent(index);
        if (owner)
            emit owner->rowInserted(index);
    } else if (owner) {
        emit owner->rowChanged(index);
    }
    // The table is consistent before the hook runs: a failing save leaves the row posted.
    if (owner && owner->afterPost)
        owner->afterPost();
}

void InningsTable::cancel()
{
    m_editing = m_inserting = m_modified = false;
    m_buffer = InningRow{};
}

// Even though no edit posted anything, the hook runs, so an appended null row is saved like a
// posted one.
void InningsTable::appendEmpty()
{
    requireOpen(isOpen());
    endEdit();
    m_store->rows.push_back(InningRow{});
    const int index = int(m_store->rows.size()) - 1;
    m_store->recompute();
    m_bof = m_eof = false;
    setCurrent(index);
    InningsTable *owner = m_store->owner;
    if (owner)
        emit owner->rowInserted(index);
    if (owner && owner->afterPost)
        owner->afterPost();
}

void InningsTable::deleteCurrent()
{
    requireOpen(isOpen());
    if (m_inserting) {
        // The row being inserted is not stored yet: deleting it is dropping it.
        cancel();
        return;
    }
    // A change not yet posted to the current row is lost with it.
    cancel();
    clampCursor();
    if (m_store->rows.empty())
        throw AppError(ztr("InningsTable", "Impossible d'effectuer cette opération sur un ensemble de données vide"));
    const int index = m_cur;
    m_store->rows.erase(m_store->rows.begin() + index);
    m_store->recompute();
    const int n = int(m_store->rows.size());
    InningsTable *owner = m_store->owner;
    if (owner)
        emit owner->rowRemoved(index);
    if (n == 0) {
        m_cur = -1;
        m_bof = m_eof = true;
        emit currentChanged(-1);
    } else {
        // The row that followed takes the place; after the last row, the new last one.
        m_bof = m_eof = false;
        // Example: deleting index 3 of 4 rows leaves n = 3, so the cursor goes to index 2.
        m_cur = index < n ? index : n - 1;
        emit currentChanged(m_cur);
    }
    if (owner && owner->afterDelete)
        owner->afterDelete();
}

void InningsTable::emptyTable()
{
    // A changed row is posted, with its hook, before the rows are cleared; emptying itself runs no
    // hook.
    endEdit();
    if (!isOpen())
        return;
    m_store->rows.clear();
    m_store->recompute();
    m_cur = -1;
    m_bof = m_eof = true;
    if (m_store->owner)
        emit m_store->owner->rowsReset();
    emit currentChanged(-1);
}

void InningsTable::endEdit()
{
    if (!m_editing)
        return;
    // An edit with no setField or clearField call stores nothing and runs no hook.
    if (m_modified)
        post();
    else
        cancel();
}

// --- reading ---------------------------------------------------------------------------

bool InningsTable::isNull(int field) const
{
    checkField(field);
    // While editing, reads come from the buffer, so a value set but not yet posted is already
    // visible here.
    if (m_editing)
        return !m_buffer.pts[field];
    const int n = int(m_store->rows.size());
    if (n == 0)
        return true;
    // recNo() - 1 keeps a stale cursor within the rows, which this const method cannot clamp.
    return !m_store->rows[size_t(recNo() - 1)].pts[field];
}

qint32 InningsTable::asInteger(int field) const
{
    // A null reads 0, so callers that need to tell 0 from null must ask isNull first.
    if (isNull(field))
        return 0;
    if (m_editing)
        return *m_buffer.pts[field];
    return *m_store->rows[size_t(recNo() - 1)].pts[field];
}

QString InningsTable::asText(int field) const
{
    return isNull(field) ? QString() : QString::number(asInteger(field));
}

std::optional<qint64> InningsTable::aggregate(Aggregate a) const
{
    // Returns the value cached by the last recompute; a clone reads the same aggregates as the
    // owner.
    return m_store->agg[int(a)];
}

// The reference reaches into the shared store, so a clone sees changes made through any cursor.
const std::vector<InningRow> &InningsTable::rows() const
{
    return m_store->rows;
}

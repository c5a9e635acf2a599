/*
 * Holds each incoming frame in memory, and in a spool file when the sink has a spool, and hands
 * its lines to the Store only once it ends whole. begin makes one DbFrame per frame. write feeds
 * both copies. complete syncs the spool file before storing the lines. cut and discard drop
 * everything. Resetting the spool file after a successful store removes it, and a failed store
 * keeps it for the next start.
 */
#include "DbFrameSink.h"
#include "Translation.h"

#include "LineList.h"

namespace {
class DbFrame : public FrameSinkFrame {
public:
    DbFrame(const DbFrameSink::Store &store, QString address,
            std::unique_ptr<FrameSpool::File> spooled)
        : m_store(store), m_address(std::move(address)), m_spooled(std::move(spooled)) {}
    bool write(QByteArrayView bytes, QString *error) override
    {
        if (m_spooled && !m_spooled->write(bytes.data(), bytes.size(), error))
            return false;
        m_bytes.append(bytes);
        return true;
    }
    bool complete(quint32, QString *stored, QString *error) override
    {
        // On disk for good before the base is touched.
        if (m_spooled && !m_spooled->sync(error))
            return false;
        const QByteArray bytes = std::exchange(m_bytes, QByteArray());
        // On failure keep() closes the file so that destroying it no longer unlinks it. The memory
        // copy is already gone, so without a spool the frame is lost.
        if (!m_store(LineList::splitCrLf(bytes), m_address, stored, error)) {
            if (m_spooled)
                m_spooled->keep(); // for the next start
            return false;
        }
        // Destroying the File unlinks it, because its lines are now stored.
        m_spooled.reset();
        return true;
    }
    bool cut(quint32 linesDone, QString *stored, QString *) override
    {
        m_bytes.clear();
        m_spooled.reset();
        *stored = ztr("DbFrameSink", "rien (trame incomplète, %1 lignes reçues, non enregistrée)").arg(linesDone);
        return true;
    }
    void discard() override
    {
        m_bytes.clear();
        m_spooled.reset();
    }

private:
    // This is a reference to the sink's own Store, so the sink must outlive every frame it began.
    const DbFrameSink::Store &m_store;
    QString m_address;
    std::unique_ptr<FrameSpool::File> m_spooled; // removed with it unless kept
    QByteArray m_bytes;
};
} // namespace

std::unique_ptr<FrameSinkFrame> DbFrameSink::begin(const FrameInfo &info, QString *error)
{
    const QString address = addressOf(info.peer);
    std::unique_ptr<FrameSpool::File> spooled;
    if (m_spool) {
        spooled = m_spool->create(info.expectedLines, address, error);
        if (!spooled)
            return nullptr;
    }
    return std::make_unique<DbFrame>(m_store, address, std::move(spooled));
}

QString DbFrameSink::addressOf(const QString &peer)
{
    const qsizetype colon = peer.lastIndexOf(u':');
    // For "host:4000" this gives "host". A peer with no colon, or with a colon only at index 0, is
    // returned whole.
    return colon > 0 ? peer.left(colon) : peer;
}

#pragma once
// The frame sink of zelvano-club: a frame that arrived whole is read as sheets and each
// sheet stored in the base (in its own transaction, once however often it is sent). A frame
// cut short or refused is dropped: a half sheet would only be a wrong record. The frame's
// bytes are held until it ends, within the frame server's size limit.
//
// With a spool, the bytes also go to a spool file as they come; the file is synced once the
// frame is whole, before the sheets are stored, and removed once they are: a frame the
// server could not store (the base failing, or the server dying meanwhile) waits there for
// the next start. A frame that cannot be spooled is refused.
#include "FrameSink.h"
#include "FrameSpool.h"

#include <QByteArray>
#include <QList>
#include <functional>

class DbFrameSink : public FrameSink {
public:
    // Called with the frame's lines (without their CR LF) and the sender's address; returns
    // what it stored, for the server's report, or false with the reason.
    using Store = std::function<bool(const QList<QByteArray> &lines, const QString &address,
                                     QString *stored, QString *error)>;
    explicit DbFrameSink(Store store) : m_store(std::move(store)) {}
    // Null: frames are held in memory only. The spool must outlive the sink.
    void setSpool(FrameSpool *spool) { m_spool = spool; }
    std::unique_ptr<FrameSinkFrame> begin(const FrameInfo &info, QString *error) override;

    // "address:port" -> "address" (IPv6 addresses keep their own colons).
    static QString addressOf(const QString &peer);

private:
    Store m_store;
    FrameSpool *m_spool = nullptr;
};

/*
 * Builds the two reply lines a server sends after a frame and classifies what a sender has read so
 * far, judging only the first line that ends in CR LF.
 */
#include "FrameReply.h"

namespace FrameReply {

QByteArray stored(quint32 lines)
{
    return QByteArrayLiteral("ZELVANO OK ") + QByteArray::number(lines) + QByteArrayLiteral("\r\n");
}

QByteArray failed()
{
    return QByteArrayLiteral("ZELVANO ERREUR\r\n");
}

Answer read(QByteArrayView received, quint32 sentLines)
{
    const qsizetype end = received.indexOf(QByteArrayView("\r\n"));
    // Without a CR LF yet, 64 bytes or more already exceed any reply, so waiting longer cannot
    // produce one.
    if (end < 0)
        return received.size() >= maxLength ? Answer::Other : Answer::Incomplete;
    const QByteArrayView line = received.first(end + 2);
    // The expected line carries the sender's own count, so "ZELVANO OK" with any other number
    // falls through to Other.
    if (line == QByteArrayView(stored(sentLines)))
        return Answer::Stored;
    if (line == QByteArrayView(failed()))
        return Answer::Failed;
    return Answer::Other;
}

} // namespace FrameReply

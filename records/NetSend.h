#pragma once
// Sending a line list to the club's server: a 4-byte big-endian line count, then each
// line in ASCII ("?" for every other UTF-16 code unit) followed by CR LF, all built in
// memory and written at once over one TCP connection. The server's one-line answer (see
// FrameReply) tells whether it stored the sheets; an older server answers nothing.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace NetSend {
// What a sending that went through came to.
enum class Receipt {
    Stored,     // the server answered that it stored the frame for good
    Unconfirmed // the server's system has every byte; it said nothing of storing them
                // (an older server, or no answer within the time allowed)
};

QByteArray buildFrame(const QStringList &lines);
// The port text as the operator typed it: decimal, "0x"/"$" hex, leading spaces; the low
// 16 bits are kept. Throws the conversion AppError for a text that is not an integer.
quint16 portFromText(const QString &text);
// Blocking: resolve, connect within timeoutMs, write everything, wait for the server's
// answer (timeoutMs, plus 4 s a MiB of frame), close. Throws AppError with a French
// message (empty host, port 0, host not found, refused, time-out, broken, the connection
// reset before an answer, the server's answer that it could not store the frame).
Receipt sendFrame(const QString &host, quint16 port, const QByteArray &frame, int timeoutMs = 4000);
}

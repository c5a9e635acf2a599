#pragma once
// What a server answers a frame with, once it has ended: one short ASCII line the sender
// reads before the close. The frame itself does not change; an older server answers
// nothing and only closes.
//   "ZELVANO OK <n>\r\n"    the frame's n lines (the count it announced) are stored for
//                            good: synced to disk, or committed by the database
//   "ZELVANO ERREUR\r\n"    the frame arrived whole but could not be stored; the server's
//                            log says why (the reason stays there: it may name paths)
// A frame cut short or refused gets no answer: the connection is only closed.
//
// A close proves nothing by itself (a server killed in the middle closes too): only the
// first line counts.
#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

namespace FrameReply {

QByteArray stored(quint32 lines);
QByteArray failed();

enum class Answer {
    Incomplete, // no whole line yet
    Stored,     // "ZELVANO OK n" with the count the sender announced
    Failed,     // "ZELVANO ERREUR"
    Other       // anything else, a wrong count included: not an answer of ours
};
// Reads the answer from what the server sent so far.
Answer read(QByteArrayView received, quint32 sentLines);
// No answer is longer: a sender stops reading there.
constexpr qsizetype maxLength = 64;

} // namespace FrameReply

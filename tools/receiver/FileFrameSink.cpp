/*
 * Stores each received frame as a file in one folder. begin opens a hidden temporary ".part" file
 * named by process number and a counter, and FileFrame writes each piece straight through to it.
 * complete or cut then flushes and fsyncs it, renames it to a "feuille-…" name ending in ".txt" or
 * ".incomplet.txt", and syncs the folder; a frame dropped before that is deleted by discard, which
 * the destructor also calls. prepare creates the folder and renames the .part files of receivers
 * no longer running to ".incomplet.txt" names kept in m_recovered. nextName and both counters are
 * shared by every frame of one sink.
 */
#include "FileFrameSink.h"

#include "DurableFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <unistd.h>
#endif

class FileFrame : public FrameSinkFrame {
public:
    // Only the path is set here; nothing is created on disk until open.
    FileFrame(FileFrameSink *sink, const QString &path) : m_sink(sink), m_file(path) {}
    ~FileFrame() override { discard(); }

    bool open(QString *error)
    {
        // NewOnly: never write into a file that is already there. Unbuffered: every piece
        // reaches the system as it comes (the pieces are a socket read each), so what a
        // receiver stopped abnormally leaves is what it had received.
        if (m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return true;
        // Marking the frame done stops the destructor's discard from removing a file this frame
        // never created.
        m_done = true; // the name is someone else's: leave that file alone
        *error = QStringLiteral("impossible de créer %1 : %2")
                     .arg(QDir::toNativeSeparators(m_file.fileName()), m_file.errorString());
        return false;
    }

    bool write(QByteArrayView bytes, QString *error) override
    {
        // A short write counts as a failure, as well as an error.
        if (m_file.write(bytes.data(), bytes.size()) == bytes.size())
            return true;
        *error = QStringLiteral("écriture impossible dans %1 : %2")
                     .arg(QDir::toNativeSeparators(m_file.fileName()), m_file.errorString());
        return false;
    }

    // The quint32 argument is not used here: a complete frame and a cut one differ only by the
    // suffix of their final name.
    bool complete(quint32, QString *stored, QString *error) override
    {
        return finish(QStringLiteral(".txt"), stored, error);
    }

    bool cut(quint32, QString *stored, QString *error) override
    {
        return finish(QStringLiteral(".incomplet.txt"), stored, error);
    }

    // m_done makes this a no-op after finish or a failed open, so the destructor never deletes a
    // renamed frame or another process's file.
    void discard() override
    {
        if (m_done)
            return;
        m_done = true;
        m_file.close();
        m_file.remove();
    }

private:
    bool finish(const QString &suffix, QString *stored, QString *error)
    {
        // Set first, so whatever finish leaves behind is not touched again by discard; finish
        // removes the temporary itself on every failure before the rename.
        m_done = true;
        const QString temporary = m_file.fileName();
        bool ok = m_file.flush();
#ifdef Q_OS_UNIX
        // The data is forced to the disk before the file gets its final name, so a visible name
        // never points at bytes still in memory.
        ok = ok && ::fsync(m_file.handle()) == 0;
#endif
        if (!ok) {
            *error = QStringLiteral("écriture impossible dans %1 : %2")
                         .arg(QDir::toNativeSeparators(temporary), m_file.errorString());
            m_file.close();
            QFile::remove(temporary);
            return false;
        }
        m_file.close();
        // QFile::rename never replaces a file: a name taken meanwhile gets the next number.
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QString name = m_sink->nextName(suffix);
            // Each attempt asks nextName again, whose counter has moved on, so a lost race on a
            // name becomes the next number.
            if (QFile::rename(temporary, m_sink->m_folder.filePath(name))) {
                // The sender is told the frame is kept only once its name is on the disk
                // (its folder synced); the file stays either way.
                if (DurableFile::syncFolder(m_sink->m_folder.path()) != 0) {
                    *error = QStringLiteral("impossible de synchroniser le dossier %1 après "
                                            "l'écriture de %2")
                                 .arg(QDir::toNativeSeparators(m_sink->m_folder.path()), name);
                    // The rename has happened: the frame stays under its new name, but stored is
                    // not set and the sender is not told it is kept.
                    return false;
                }
                *stored = name;
                return true;
            }
            // With the temporary gone, another try cannot succeed, so the loop stops early.
            if (!QFile::exists(temporary))
                break;
        }
        *error = QStringLiteral("impossible de renommer %1 : %2")
                     .arg(QDir::toNativeSeparators(temporary), m_file.errorString());
        QFile::remove(temporary);
        return false;
    }

    FileFrameSink *m_sink;
    QFile m_file;
    bool m_done = false;
};

FileFrameSink::FileFrameSink(const QString &folder) : m_folder(folder) {}

QString FileFrameSink::temporaryPrefix()
{
    return QStringLiteral(".zelvano-reception-");
}

QString FileFrameSink::prepare()
{
    // The folder and any missing parents are created; an existing folder is used as it is.
    if (!m_folder.exists() && !m_folder.mkpath(QStringLiteral(".")))
        return QStringLiteral("impossible de créer le dossier %1").arg(m_folder.path());
    // Leftovers are recovered before any frame of this sink begins, so none of its own temporaries
    // can be among them.
    recoverLeftovers();
    return QString();
}

void FileFrameSink::recoverLeftovers()
{
#ifdef Q_OS_UNIX
    // Only names this program makes: ".zelvano-reception-PID-N.part".
    static const QRegularExpression ours(QStringLiteral("^%1(\\d+)-\\d+\\.part$")
                                             .arg(QRegularExpression::escape(temporaryPrefix())));
    // The wildcard only narrows the listing; the expression then confirms the exact shape and
    // takes out the process number.
    const QStringList names = m_folder.entryList({temporaryPrefix() + QStringLiteral("*.part")},
                                                 QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names) {
        const QRegularExpressionMatch m = ours.match(name);
        bool ok = false;
        const qint64 pid = m.hasMatch() ? m.captured(1).toLongLong(&ok) : 0;
        // The process's own files are live frames; numbers outside the pid_t range are skipped
        // before the cast.
        if (!ok || pid <= 0 || pid > 0x7FFFFFFF || pid == QCoreApplication::applicationPid())
            continue;
        // A receiver still running on this folder is writing it.
        if (::kill(pid_t(pid), 0) == 0 || errno == EPERM)
            continue;
        // A renamed leftover keeps its bytes under an ".incomplet.txt" name, like a frame that was
        // cut.
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QString kept = nextName(QStringLiteral(".incomplet.txt"));
            if (QFile::rename(m_folder.filePath(name), m_folder.filePath(kept))) {
                m_recovered << kept;
                break;
            }
            if (!m_folder.exists(name))
                break;
        }
    }
    // One folder sync covers every rename done above.
    if (!m_recovered.isEmpty())
        DurableFile::syncFolder(m_folder.path());
#endif
}

QString FileFrameSink::nextName(const QString &suffix)
{
    // The stamp is taken once per call; a name already in the folder only raises the counter,
    // which is never reset during the sink's life.
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString name;
    do {
        name = QStringLiteral("feuille-%1-%2%3").arg(stamp).arg(++m_sequence).arg(suffix);
    } while (m_folder.exists(name));
    return name;
}

// The FrameInfo is not used; on failure error is set by open and the frame, already marked done,
// is destroyed without touching any file.
std::unique_ptr<FrameSinkFrame> FileFrameSink::begin(const FrameInfo &, QString *error)
{
    // The process number keeps two receivers sharing a folder apart.
    const QString name = QStringLiteral("%1%2-%3.part")
                             .arg(temporaryPrefix())
                             .arg(QCoreApplication::applicationPid())
                             .arg(++m_temporarySequence);
    auto frame = std::make_unique<FileFrame>(this, m_folder.filePath(name));
    if (!frame->open(error))
        return nullptr;
    return frame;
}

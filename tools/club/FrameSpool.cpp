/*
 * Keeps each incoming frame in a file of its own until its sheets are stored, and stores leftover
 * files on a later start. open fixes the folder and the start time, then checks that writing and
 * syncing work there. create makes a uniquely named, locked file with a head line, and the File it
 * returns is written, synced, then removed or kept. replay takes the files oldest first and skips
 * locked ones. It drops frames that never came whole and passes complete ones to a Store callback.
 */
#include "FrameSpool.h"
#include "Translation.h"

#include "DurableFile.h"
#include "LineList.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each file's first line starts with these bytes, followed by the line count and the address.
// replay uses them to recognise a file and, as a prefix, to spot a file cut within its first line.
const QByteArray magic = QByteArrayLiteral("ZELVANO-SPOOL 1 ");
// Above the club's largest frame (16 MiB) with room to spare: a larger file is not ours.
constexpr qint64 largestFile = qint64(64) * 1024 * 1024;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Reads until end of file and retries on EINTR. On failure errno holds the reason, and the caller
// turns it into its message.
bool readFully(int fd, QByteArray *out)
{
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return true;
        // Past largestFile the read stops with EFBIG, so a stray large file is reported instead of
        // being loaded whole.
        if (out->size() + n > largestFile) {
            errno = EFBIG;
            return false;
        }
        out->append(buffer, n);
    }
}

} // namespace

QString FrameSpool::open(const QString &folder)
{
    m_folder = QDir(folder).absolutePath();
    m_started = QDateTime::currentSecsSinceEpoch();
    const QFileInfo info(m_folder);
    if (info.exists() && !info.isDir())
        return ztr("FrameSpool", "le dossier d'attente %1 est un fichier").arg(native(m_folder));
    if (!QDir().mkpath(m_folder)) {
        // QDir does not say why: the system does.
        const int e = ::mkdir(QFile::encodeName(m_folder).constData(), 0750) == 0 ? 0 : errno;
        return ztr("FrameSpool", "impossible de créer le dossier d'attente %1 : %2")
            .arg(native(m_folder), systemError(e ? e : EIO));
    }
    // A probe written and synced as a frame is: a read-only or full disk shows now, not at
    // the first sheet.
    const QString probe = QDir(m_folder).filePath(
        QStringLiteral(".sonde-%1").arg(QCoreApplication::applicationPid()));
    const QByteArray probeName = QFile::encodeName(probe);
    const int fd = ::open(probeName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        const QByteArray bytes(4096, '\0');
        if (!DurableFile::writeAll(fd, bytes.constData(), bytes.size()) || ::fsync(fd) != 0)
            error = errno;
        ::close(fd);
        ::unlink(probeName.constData());
    }
    if (!error)
        error = DurableFile::syncFolder(m_folder);
    if (error)
        return ztr("FrameSpool", "impossible d'écrire dans le dossier d'attente %1 : %2")
            .arg(native(m_folder), systemError(error));
    return QString();
}

FrameSpool::File::File(int fd, QString path, QString folder)
    : m_fd(fd), m_path(std::move(path)), m_folder(std::move(folder))
{
}

FrameSpool::File::~File()
{
    remove();
}

// After keep or remove m_fd is -1, so a later write fails with EBADF.
bool FrameSpool::File::write(const char *bytes, qsizetype n, QString *error)
{
    if (m_fd >= 0 && DurableFile::writeAll(m_fd, bytes, n))
        return true;
    *error = ztr("FrameSpool", "écriture impossible dans le fichier d'attente %1 : %2")
                 .arg(native(m_path), systemError(m_fd >= 0 ? errno : EBADF));
    return false;
}

bool FrameSpool::File::sync(QString *error)
{
    // The data is fsynced first and then the folder, so that both the bytes and the name survive a
    // crash. The first errno met is reported.
    int e = m_fd < 0 ? EBADF : (::fsync(m_fd) == 0 ? 0 : errno);
    if (!e)
        e = DurableFile::syncFolder(m_folder);
    if (!e)
        return true;
    *error = ztr("FrameSpool", "écriture impossible dans le fichier d'attente %1 : %2")
                 .arg(native(m_path), systemError(e));
    return false;
}

void FrameSpool::File::remove()
{
    if (m_fd < 0)
        return;
    // Removed before it is let go: no other server may take it for a leftover between.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
}

void FrameSpool::File::keep()
{
    // Closing releases the flock, so a replay in this or another server can take the file. The
    // destructor's remove then finds m_fd at -1 and leaves the file.
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
}

std::unique_ptr<FrameSpool::File> FrameSpool::create(quint32 lines, const QString &address,
                                                      QString *error)
{
    const QDir dir(m_folder);
    // m_sequence grows on each attempt, so a name already taken is skipped for the next number.
    // After 1000 taken names create gives up.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        // The start time keeps apart the files of processes that had one number (a
        // container's server is often process 1 at every start).
        const QString path = dir.filePath(QStringLiteral("frame-%1-%2-%3.spool")
                                              .arg(QCoreApplication::applicationPid())
                                              .arg(m_started)
                                              .arg(++m_sequence));
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0640);
        if (fd < 0) {
            if (errno == EEXIST)
                continue; // left by an earlier process of the same number
            *error = ztr("FrameSpool", "impossible de créer le fichier d'attente %1 : %2")
                         .arg(native(path), systemError(errno));
            return nullptr;
        }
        // New and unnamed to any other server until now: the lock is free.
        ::flock(fd, LOCK_EX | LOCK_NB);
        std::unique_ptr<File> file(new File(fd, path, m_folder));
        // For 12 lines from address "h" the head is "ZELVANO-SPOOL 1 12 h\n". If writing it fails,
        // the unique_ptr's destructor removes the new file.
        const QByteArray head = magic + QByteArray::number(lines) + ' ' + address.toUtf8() + '\n';
        if (!file->write(head.constData(), head.size(), error))
            return nullptr;
        return file;
    }
    *error = ztr("FrameSpool", "aucun nom libre dans le dossier d'attente %1").arg(native(m_folder));
    return nullptr;
}

FrameSpool::Replay FrameSpool::replay(const Store &store)
{
    Replay result;
    QDir dir(m_folder);
    // Oldest first: the sheets keep the order they came in.
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("frame-*.spool")},
                                                  QDir::Files | QDir::Hidden,
                                                  QDir::Time | QDir::Reversed);
    for (const QFileInfo &info : files) {
        const QString path = info.absoluteFilePath();
        const QByteArray name = QFile::encodeName(path);
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue; // gone meanwhile
        // Held: another server is writing or storing it.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        QByteArray bytes;
        if (!readFully(fd, &bytes)) {
            const int e = errno;
            result.errors << ztr("FrameSpool", "fichier d'attente %1 illisible, laissé en place : %2")
                                 .arg(native(path), systemError(e));
            ::close(fd);
            continue;
        }
        // Only an empty file last modified more than 60 seconds ago is unlinked and counted as
        // dropped. A newer one is skipped without an error.
        if (bytes.isEmpty()) {
            // Its writer may have created it an instant ago, before taking its lock.
            if (info.lastModified().secsTo(QDateTime::currentDateTime()) > 60) {
                ::unlink(name.constData());
                ++result.dropped;
            }
            ::close(fd);
            continue;
        }
        const qsizetype eol = bytes.indexOf('\n');
        const QByteArray head = eol > 0 ? bytes.left(eol) : QByteArray();
        // After the magic, the head splits on spaces into exactly two fields, the count and the
        // address. An address holding a space would give three fields, and the file would be left
        // as unknown.
        const QList<QByteArray> fields = head.mid(magic.size()).split(' ');
        bool countOk = false;
        const quint32 lines = fields.value(0).toUInt(&countOk);
        // A file with no newline whose bytes match the magic as far as they go is dropped, for
        // example "ZELVANO-SPOOL 1 12 h" with no "\n". Any other head failing the check is
        // reported and left in place.
        if (!head.startsWith(magic) || fields.size() != 2 || !countOk) {
            // A write cut within the first line is a frame that had barely begun.
            if (eol < 0 && magic.startsWith(bytes.left(magic.size()))) {
                ::unlink(name.constData());
                ++result.dropped;
            } else {
                result.errors << ztr("FrameSpool", "fichier d'attente %1 d'un format inconnu, laissé en place")
                                     .arg(native(path));
            }
            ::close(fd);
            continue;
        }
        const QByteArrayView body = QByteArrayView(bytes).sliced(eol + 1);
        const QList<QByteArray> frameLines = LineList::splitCrLf(body);
        // A body is whole only if it ends in CR LF and splitCrLf yields exactly the head's count.
        // An empty body is whole only for a count of 0. A frame cut mid-line, or with fewer lines
        // than announced, is removed as dropped.
        const bool whole = body.isEmpty() ? lines == 0
                                          : body.endsWith("\r\n") && quint32(frameLines.size()) == lines;
        if (!whole) {
            ::unlink(name.constData());
            ++result.dropped;
            ::close(fd);
            continue;
        }
        QString error;
        // The file is unlinked only after store reports success. On failure, closing the
        // descriptor frees the lock and the file waits for the next replay.
        if (store(frameLines, QString::fromUtf8(fields.value(1)), &error)) {
            ::unlink(name.constData());
            ++result.stored;
        } else {
            result.errors << ztr("FrameSpool", "feuilles du fichier d'attente %1 non enregistrées, "
                                            "laissé en place : %2")
                                 .arg(native(path), error);
        }
        ::close(fd);
    }
    return result;
}

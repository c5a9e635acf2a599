/*
 * Writes a file so that its target is only ever replaced by a complete file: the bytes go to a
 * temporary file beside the target, named with TemporaryMark and 12 random hex digits, and are
 * flushed before that file is renamed over the target. On Unix the data are synced to disk and the
 * folder can be synced too, so the rename itself lasts. Failures come back as a French reason
 * text, empty on success, rather than as an exception. probeFolder tests that a folder takes a new
 * file the same way, and isTemporaryOf and removeTemporaries find and delete temporaries left
 * behind by an interrupted write.
 */
#include "DurableFile.h"
#include "Translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <filesystem>
#include <system_error>
#endif

namespace DurableFile {

namespace {

QString randomSuffix()
{
    const quint64 r = QRandomGenerator::global()->generate64();
    // The low 48 bits as 12 lowercase hex digits, zero padded (0xABC gives "000000000abc");
    // isTemporaryOf accepts exactly this form.
    return QStringLiteral("%1").arg(r & 0xFFFFFFFFFFFFULL, 12, 16, QLatin1Char('0'));
}

QString temporaryNameFor(const QString &target)
{
    return target + QLatin1String(TemporaryMark) + randomSuffix();
}

} // namespace

QString reasonText(int errorNumber)
{
    // The common errno values get a French sentence; any other falls back to the system's own
    // text.
    switch (errorNumber) {
    case ENOSPC:
        return ztr("DurableFile", "Le disque est plein.");
#ifdef EDQUOT
    case EDQUOT:
        return ztr("DurableFile", "Le quota du disque est atteint.");
#endif
    case EACCES:
    case EPERM:
        return ztr("DurableFile", "Accès refusé.");
    case EROFS:
        return ztr("DurableFile", "Le support est en lecture seule.");
    case EISDIR:
        return ztr("DurableFile", "Un dossier porte ce nom.");
    case ENOENT:
        return ztr("DurableFile", "Le dossier n'existe pas.");
    case ENOTDIR:
        return ztr("DurableFile", "Le chemin ne mène pas à un dossier.");
    case EIO:
        return ztr("DurableFile", "Erreur d'entrée-sortie du disque.");
    case ENAMETOOLONG:
        return ztr("DurableFile", "Le nom du fichier est trop long.");
    case EMFILE:
    case ENFILE:
        return ztr("DurableFile", "Trop de fichiers ouverts.");
    default:
        return qt_error_string(errorNumber);
    }
}

// Returns 0 or the errno; fsyncing the directory is what makes a rename inside it durable.
// Elsewhere it does nothing and reports success.
int syncFolder(const QString &folder)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int result = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return result;
#else
    Q_UNUSED(folder);
    return 0;
#endif
}

int syncFolderOf(const QString &path)
{
    return syncFolder(QFileInfo(path).absolutePath());
}

#ifdef Q_OS_UNIX

namespace {

// Creates the temporary file with a fresh name; -1 and errno on failure.
int createTemporary(const QString &target, QByteArray *name)
{
    // O_EXCL never opens an existing file: a taken name (EEXIST) tries a fresh one, while any
    // other error stops at once. After 32 collisions it returns -1 with errno still EEXIST.
    for (int attempt = 0; attempt < 32; ++attempt) {
        *name = QFile::encodeName(temporaryNameFor(target));
        const int fd = ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

bool writeAll(int fd, const char *bytes, qsizetype size)
{
    const char *p = bytes;
    qsizetype left = size;
    while (left > 0) {
        // write may take fewer bytes than asked, so the loop resumes where it stopped and retries
        // after a signal (EINTR).
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            // A write of zero bytes makes no progress, so it is reported as a full disk rather
            // than looping forever.
            errno = ENOSPC;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

QString write(const QString &path, const QByteArray &bytes, bool syncFolder)
{
    // A link is written through, to the file it points at, as an editor would.
    QString target = path;
    const QFileInfo info(path);
    if (info.isSymLink() && !info.symLinkTarget().isEmpty())
        target = info.symLinkTarget();
    const QByteArray targetName = QFile::encodeName(target);

    struct stat st;
    const bool exists = ::stat(targetName.constData(), &st) == 0;
    // Checked before the temporary is created, so a folder at that name leaves nothing behind.
    if (exists && S_ISDIR(st.st_mode))
        return reasonText(EISDIR);

    QByteArray tempName;
    const int fd = createTemporary(target, &tempName);
    if (fd < 0)
        return reasonText(errno);
    // The errno is taken as an argument before close and unlink, which could overwrite it. The
    // temporary is always removed, and the descriptor is closed only while it is still open.
    const auto fail = [&](int err, bool open) {
        if (open)
            ::close(fd);
        ::unlink(tempName.constData());
        return reasonText(err);
    };
    // The replacement keeps the permissions of the file it replaces.
    if (exists)
        ::fchmod(fd, st.st_mode & 07777);
    if (!writeAll(fd, bytes.constData(), bytes.size()))
        return fail(errno, true);
    // A full disk or a failing device may only show here, when the data reach the disk.
    if (::fsync(fd) != 0)
        return fail(errno, true);
    // Close can still report an error the device deferred.
    if (::close(fd) != 0)
        return fail(errno, false);
    if (::rename(tempName.constData(), targetName.constData()) != 0)
        return fail(errno, false);
    if (syncFolder)
        syncFolderOf(target);
    return {};
}

QString probeFolder(const QString &folder)
{
    QByteArray name;
    const int fd = createTemporary(QDir(folder).filePath(QStringLiteral(".zelvano-probe")), &name);
    if (fd < 0)
        return reasonText(errno);
    const bool ok = writeAll(fd, "\n", 1);
    // Saved before close and unlink, which may change errno.
    const int err = errno;
    ::close(fd);
    ::unlink(name.constData());
    return ok ? QString() : reasonText(err);
}

#else

QString write(const QString &path, const QByteArray &bytes, bool syncFolder)
{
    Q_UNUSED(syncFolder);
    QString tempName;
    QFile file;
    for (int attempt = 0; attempt < 32; ++attempt) {
        tempName = temporaryNameFor(path);
        file.setFileName(tempName);
        // NewOnly fails on an existing name. If the name does not exist afterwards, the failure
        // had another cause and is returned at once.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
        if (!QFile::exists(tempName))
            return file.errorString();
    }
    if (!file.isOpen())
        return file.errorString();
    // The flush only hands the data to the system; nothing here forces them to the disk.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.close();
        QFile::remove(tempName);
        return reason;
    }
    file.close();
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(tempName.toStdWString()),
                            std::filesystem::path(path.toStdWString()), ec);
    if (ec) {
        QFile::remove(tempName);
        return QString::fromStdString(ec.message());
    }
    return {};
}

QString probeFolder(const QString &folder)
{
    QFile file(temporaryNameFor(QDir(folder).filePath(QStringLiteral(".zelvano-probe"))));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return file.errorString();
    const bool ok = file.write("\n", 1) == 1 && file.flush();
    const QString reason = file.errorString();
    file.close();
    file.remove();
    return ok ? QString() : reason;
}

#endif

bool isTemporaryOf(const QString &fileName, const QString &target)
{
    const QString prefix = target + QLatin1String(TemporaryMark);
    // The name must be the prefix plus exactly 12 characters, each 0-9 or a-f.
    if (fileName.size() != prefix.size() + 12 || !fileName.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < fileName.size(); ++i) {
        const QChar c = fileName.at(i);
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return true;
}

int removeTemporaries(const QString &folder, const QStringList &targets)
{
    QDir dir(folder);
    int removed = 0;
    // Hidden is included because a temporary inherits a leading dot from its target. The break
    // deletes and counts each file once, even when it matches several targets.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        for (const QString &target : targets) {
            if (isTemporaryOf(name, target)) {
                if (dir.remove(name))
                    ++removed;
                break;
            }
        }
    }
    return removed;
}

}

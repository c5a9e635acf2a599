#pragma once
// The club server's spool: what it reads of a frame goes to a file of its own as it comes,
// synced to disk once the frame is whole and before its sheets go to the base; the file is
// removed once they are committed. A frame whose storing was cut by the server's death
// (kill -9, a crash, a power cut) is thus still on disk, and the next start stores it
// (the sheets' hashes make a repeat harmless); a frame that had not come whole is dropped
// then, as it is at run time.
//
// A file "frame-<pid>-<start time>-<n>.spool" holds one line "ZELVANO-SPOOL 1 <line count> <sender's
// address>\n", then the frame's lines exactly as they came, each with its CR LF. Its
// writer holds an flock on it as long as it has it open, so several servers may share one
// folder (two on one SQLite base, PostgreSQL instances with one data folder): none touches
// a file that another still holds.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>

class FrameSpool {
public:
    // Creates the folder when needed and checks that a file can be written and synced
    // there. Returns an empty string, else the French reason.
    QString open(const QString &folder);
    QString folder() const { return m_folder; }

    class File {
    public:
        ~File(); // removes the file unless keep() was called
        bool write(const char *bytes, qsizetype n, QString *error);
        // Data and name on disk for good.
        bool sync(QString *error);
        // Stored: the file goes.
        void remove();
        // Not stored: the file stays for the next start, and this server lets go of it.
        void keep();

    private:
        friend class FrameSpool;
        File(int fd, QString path, QString folder);
        int m_fd;
        QString m_path;
        QString m_folder;
    };
    // A file for a frame of `lines` lines from `address`, its first line written.
    std::unique_ptr<File> create(quint32 lines, const QString &address, QString *error);

    // Stores the frames of files left by a server that stopped before storing them, each
    // with `store` (given the lines without their CR LF and the sender's address), and
    // removes each file once stored; a file whose storing fails stays for the next start.
    // The files of frames that had not come whole are removed. Files another running
    // server holds are left alone.
    struct Replay {
        int stored = 0;      // frames stored
        int dropped = 0;     // frames that had not come whole
        QStringList errors;  // one French line per file that stays
    };
    using Store = std::function<bool(const QList<QByteArray> &lines, const QString &address,
                                     QString *error)>;
    Replay replay(const Store &store);

private:
    QString m_folder;
    qint64 m_started = 0;
    quint64 m_sequence = 0;
};

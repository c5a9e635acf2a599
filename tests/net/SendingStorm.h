#pragma once
// A storm of real sendings: threads each sending one sheet after another with the
// scoreboard's own NetSend::sendFrame, every sheet under a name of its own, and what the
// sending reported for each kept: stored (the server's answer), sent without an answer
// (what an older server gives), the connection reset after the last byte and before an
// answer, or another error. Servers are stopped and started under it; the tests then
// compare what the sending reported with what the server kept. The sendings that went
// through without an answer, and those reset before one, are what the sending called
// done before servers answered.
#include "AppError.h"
#include "NetSend.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace StormTest {

enum class Reported { Stored, Unconfirmed, ResetBeforeAnswer, Failed };

class SendingStorm {
public:
    // `sheetOf(name)` makes the frame's lines of a sheet named `name`.
    SendingStorm(int senders, quint16 port, std::function<QStringList(const QString &)> sheetOf)
        : m_port(port), m_sheetOf(std::move(sheetOf)), m_results(size_t(senders))
    {
        for (int i = 0; i < senders; ++i)
            m_threads.emplace_back([this, i] { run(i); });
    }
    ~SendingStorm() { stop(); }

    // Waits for every sending in progress to end; the storm is over.
    void stop()
    {
        m_stop = true;
        for (auto &t : m_threads)
            if (t.joinable())
                t.join();
    }

    // Once stopped: what was reported for every sheet sent.
    QHash<QString, Reported> results() const
    {
        QHash<QString, Reported> all;
        for (const auto &r : m_results)
            all.insert(r);
        return all;
    }
    int sendingsDone() const { return m_done; }

private:
    void run(int sender)
    {
        int n = 0;
        while (!m_stop) {
            const QString name = QStringLiteral("S%1-%2").arg(sender).arg(n++);
            const QByteArray frame = NetSend::buildFrame(m_sheetOf(name));
            Reported what = Reported::Failed;
            try {
                what = NetSend::sendFrame(QStringLiteral("127.0.0.1"), m_port, frame, 4000)
                               == NetSend::Receipt::Stored
                           ? Reported::Stored
                           : Reported::Unconfirmed;
            } catch (const AppError &e) {
                if (e.message().contains(QLatin1String("avant d'avoir confirmé l'enregistrement")))
                    what = Reported::ResetBeforeAnswer;
                // Refused while the server is down: no need to knock a thousand times.
                QThread::msleep(5);
            }
            m_results[size_t(sender)].insert(name, what);
            ++m_done;
        }
    }

    quint16 m_port;
    std::function<QStringList(const QString &)> m_sheetOf;
    std::vector<QHash<QString, Reported>> m_results; // one per sender: no lock needed
    std::vector<std::thread> m_threads;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_done{0};
};

// What the server kept against what the sending reported.
struct Tally {
    int stored = 0, unconfirmed = 0, reset = 0, failed = 0;
    int storedMissing = 0, unconfirmedMissing = 0, resetMissing = 0, failedKept = 0, twice = 0;
    QStringList storedMissingNames;

    Tally(const QHash<QString, Reported> &reported, const QHash<QString, int> &kept)
    {
        for (auto it = reported.cbegin(); it != reported.cend(); ++it) {
            const int copies = kept.value(it.key());
            twice += copies > 1 ? 1 : 0;
            switch (it.value()) {
            case Reported::Stored:
                ++stored;
                if (copies == 0) {
                    ++storedMissing;
                    if (storedMissingNames.size() < 10)
                        storedMissingNames << it.key();
                }
                break;
            case Reported::Unconfirmed:
                ++unconfirmed;
                unconfirmedMissing += copies == 0 ? 1 : 0;
                break;
            case Reported::ResetBeforeAnswer:
                ++reset;
                resetMissing += copies == 0 ? 1 : 0;
                break;
            case Reported::Failed:
                ++failed;
                failedKept += copies > 0 ? 1 : 0;
                break;
            }
        }
    }
    QString text() const
    {
        return QStringLiteral("confirmed %1 (missing %2), sent without answer %3 (missing %4), "
                              "reset before an answer %5 (missing %6), other errors %7 (kept "
                              "anyway %8), kept twice %9")
            .arg(stored).arg(storedMissing).arg(unconfirmed).arg(unconfirmedMissing).arg(reset)
            .arg(resetMissing).arg(failed).arg(failedKept).arg(twice);
    }
};

} // namespace StormTest

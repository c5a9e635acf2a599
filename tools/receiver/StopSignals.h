#pragma once
// SIGTERM and SIGINT (what `systemctl stop` and Ctrl-C send) as a Qt signal on the event
// loop, so a server can stop in order: stop accepting, finish what is in progress, exit.
// The handler itself only writes one byte to a socket pair, which is async-signal-safe; a
// QSocketNotifier on the other end emits stopRequested() from the event loop.
#include <QObject>
#include <QString>

class QSocketNotifier;

class StopSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; only one instance at a time. error() tells when it could not.
    explicit StopSignals(QObject *parent = nullptr);
    // Gives SIGTERM and SIGINT back their default action.
    ~StopSignals() override;
    QString error() const { return m_error; }

signals:
    // Once per signal received: a second one may ask to stop at once.
    void stopRequested(int signal);

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
    QString m_error;
};

#pragma once
// One memory budget for everything the club server has accepted to send but the network
// has not taken yet: HTTP answers and the live messages to browsers. Each socket reports
// what waits in its write buffer after every write and every progress of the network;
// the budget keeps the sum. A sender asks fits() before writing; a browser that cannot
// be served now gets the latest state later (see LiveHub), an HTTP answer gets a short 503.
#include <QHash>
#include <QObject>

class SendBudget : public QObject {
    Q_OBJECT
public:
    explicit SendBudget(qint64 limit = qint64(32) * 1024 * 1024, QObject *parent = nullptr)
        : QObject(parent), m_limit(limit) {}

    void setLimit(qint64 limit) { m_limit = limit; }
    qint64 limit() const { return m_limit; }
    qint64 used() const { return m_used; }
    bool fits(qint64 bytes) const { return m_used + bytes <= m_limit; }

    // What now waits for this sender (a socket); emits freed() when the sum went down.
    void account(const void *sender, qint64 waiting)
    {
        qint64 &was = m_waiting[sender];
        const qint64 delta = waiting - was;
        was = waiting;
        if (waiting == 0)
            m_waiting.remove(sender);
        m_used += delta;
        if (delta < 0)
            emit freed();
    }
    void release(const void *sender) { account(sender, 0); }

signals:
    void freed();

private:
    qint64 m_limit;
    qint64 m_used = 0;
    QHash<const void *, qint64> m_waiting;
};

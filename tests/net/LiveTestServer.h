/*
 * A local WebSocket server for tests that records each text message by its JSON "type" and answers
 * "hello" according to a setting that can be changed at any time. Each accepted socket goes into a
 * client list; a socket leaves the list when it disconnects or when stop() runs. "hello" messages
 * are kept in order, and so are "snapshot" ones; every other message, including unreadable JSON,
 * goes to a shared list. The answer setting is read when each hello arrives, so a test can switch
 * it between connections. listen() must run before clients can connect.
 */
#pragma once
// A real club-server stand-in for the live publishing tests: a QWebSocketServer on
// 127.0.0.1 (port chosen by the system) in the test's own thread, so a client that
// blocked waiting for it would never get its answer. It answers the hello as told and
// records everything it receives.
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QWebSocket>
#include <QWebSocketServer>

class LiveTestServer : public QObject {
    Q_OBJECT
public:
    // Accept sends "accepted". Refuse sends "refused" with the reason, then closes with code 4001.
    // RefuseByCloseOnly only closes with 4001. Silent records the hello and never answers.
    enum class Answer { Accept, Refuse, RefuseByCloseOnly, Silent };

    Answer answer = Answer::Accept;
    QString refuseReason = QStringLiteral("Clé du club incorrecte");
    QList<QJsonObject> hellos;
    QList<QJsonObject> snapshots;
    QList<QJsonObject> messages;   // every other message (a competition's), in order
    QList<QString> paths;
    // Counts every accepted connection and never goes down, so reconnections add up.
    int connections = 0;

    explicit LiveTestServer(QObject *parent = nullptr)
        : QObject(parent), m_server(QStringLiteral("club"), QWebSocketServer::NonSecureMode)
    {
        connect(&m_server, &QWebSocketServer::newConnection, this, &LiveTestServer::onNew);
    }
    ~LiveTestServer() override { stop(); }

    // Port 0 lets the system choose a free port; port() reports the one it chose.
    bool listen(quint16 port = 0) { return m_server.listen(QHostAddress::LocalHost, port); }
    quint16 port() const { return m_server.serverPort(); }
    bool isListening() const { return m_server.isListening(); }
    // Stops listening and drops every client, as a killed server would.
    void stop()
    {
        m_server.close();
        for (QWebSocket *c : m_clients) {
            // Disconnecting first keeps the disconnected handler from calling removeAll on
            // m_clients while this loop walks it.
            c->disconnect(this);
            c->abort();
            c->deleteLater();
        }
        m_clients.clear();
    }
    void sendToAll(const QString &text)
    {
        // Reaches only the sockets still connected; closed ones have already left m_clients.
        for (QWebSocket *c : m_clients)
            c->sendTextMessage(text);
    }
    void sendToAll(const QJsonObject &o) { sendToAll(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact))); }
    int clientCount() const { return int(m_clients.size()); }
    // Returns the recorded non-hello, non-snapshot messages whose "type" matches, in the order
    // they arrived.
    QList<QJsonObject> messagesOf(const QString &type) const
    {
        QList<QJsonObject> out;
        for (const QJsonObject &o : messages)
            if (o.value(QStringLiteral("type")).toString() == type)
                out << o;
        return out;
    }
    // Returns an empty object when no snapshot has come in yet.
    QJsonObject lastSnapshot() const { return snapshots.isEmpty() ? QJsonObject() : snapshots.last(); }

private:
    QWebSocketServer m_server;
    QList<QWebSocket *> m_clients;

    void onNew()
    {
        // Takes every pending connection, because one newConnection signal can stand for several.
        while (QWebSocket *c = m_server.nextPendingConnection()) {
            ++connections;
            paths << c->requestUrl().path();
            m_clients << c;
            // The captured socket lets onText answer the client that sent the hello.
            connect(c, &QWebSocket::textMessageReceived, this, [this, c](const QString &text) { onText(c, text); });
            connect(c, &QWebSocket::disconnected, this, [this, c] {
                m_clients.removeAll(c);
                c->deleteLater();
            });
        }
    }
    void onText(QWebSocket *c, const QString &text)
    {
        // Text that is not a JSON object gives an empty object with an empty type, which lands in
        // messages.
        const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
        const QString type = o.value(QStringLiteral("type")).toString();
        if (type == QLatin1String("hello")) {
            hellos << o;
            switch (answer) {
            case Answer::Accept:
                c->sendTextMessage(QStringLiteral("{\"type\":\"accepted\"}"));
                break;
            case Answer::Refuse:
                c->sendTextMessage(QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("type"), QStringLiteral("refused")},
                                                                               {QStringLiteral("reason"), refuseReason}})
                                                         .toJson(QJsonDocument::Compact)));
                c->close(QWebSocketProtocol::CloseCode(4001), refuseReason);
                break;
            case Answer::RefuseByCloseOnly:
                c->close(QWebSocketProtocol::CloseCode(4001), refuseReason);
                break;
            case Answer::Silent:
                break;
            }
        } else if (type == QLatin1String("snapshot")) {
            snapshots << o;
        } else {
            messages << o;
        }
    }
};

#pragma once
// zelvano-club put together: the frames of port 50000 go to the store, the live hub takes
// the scoreboards' WebSockets, and the HTTP front answers pages and JSON from both.
#include "ClubStore.h"
#include "DbFrameSink.h"
#include "FrameServer.h"
#include "FrameSpool.h"
#include "HttpFront.h"
#include "Language.h"
#include "LiveHub.h"
#include "Organiser.h"
#include "SendBudget.h"

#include <QHostAddress>
#include <QObject>
#include <memory>
#include <optional>

class ClubServer : public QObject {
    Q_OBJECT
public:
    struct Options {
        QHostAddress address = QHostAddress(QHostAddress::AnyIPv4);
        quint16 httpPort = 8080;
        quint16 framePort = 50000;
        QString db;
        QByteArray key;
        bool quiet = false;
        // --langue: every page in this language; none: each request's own (ClubLanguage.h).
        std::optional<Language> language;
        // Where frames wait until stored (FrameSpool); empty: "<SQLite file>-spool", or
        // "zelvano-club-spool" in the current folder with PostgreSQL.
        QString spoolDir;
        // Bounds against hostile clients (see HttpFront.h and LiveHub.h).
        HttpFront::Limits http;
        LiveHub::Limits live;
        qint64 sendBudget = qint64(32) * 1024 * 1024;   // bytes waiting to be sent, in all
    };

    explicit ClubServer(Options options, QObject *parent = nullptr);
    ~ClubServer() override;

    // Opens the base (and checks it can be written), stores the frames a previous run
    // left in the spool, then listens.
    QString start();
    // Takes no more frames; those in progress are stored and answered within graceMs, then
    // framesStopped() follows. Called again, it cuts them at once.
    void stopFrames(int graceMs);
    QString spoolFolder() const { return m_spool.folder(); }
    quint16 httpPort() const { return m_http ? m_http->port() : 0; }
    quint16 framePort() const { return m_frames ? m_frames->port() : 0; }
    ClubStore &store() { return m_store; }
    LiveHub &hub() { return m_hub; }

    // What the HTTP front answers; public so that tests reach it without a socket.
    HttpAnswer respond(const HttpRequest &request);
    HttpAnswer respond(const QByteArray &method, const QUrl &url);
    OrganiserSite &site() { return m_site; }

    // Stores every sheet of a frame; false with the reason when one could not be stored.
    bool storeFrame(const QList<QByteArray> &lines, const QString &address, QString *stored,
                    QString *error);

signals:
    void frameStored(int stored, int duplicates);
    void framesStopped();

private:
    void giveLetters(const QString &table, const QString &peer, const QJsonObject &snapshot);
    QString startSpool();
    void report(const QString &line) const;
    void reportError(const QString &line) const;

    Options m_options;
    ClubStore m_store;
    SendBudget m_budget;
    LiveHub m_hub;
    FrameSpool m_spool;
    DbFrameSink m_sink;
    std::unique_ptr<FrameServer> m_frames;
    std::unique_ptr<HttpFront> m_http;
    OrganiserSite m_site;
};

#pragma once
// The competitions on the club server: the public pages ("/competitions/...", readable by
// all) and the organiser's ("/organisation/...").
//
// Nothing changes data without an organiser's session:
// - a session is opened by the login form (name and password, Auth.h) and carried by the
//   cookie "zv_session" (HttpOnly, SameSite=Strict, Path=/, 12 hours after the last use);
//   the base keeps its hash only, so sessions survive a restart and hold on every instance
//   of one PostgreSQL base;
// - every POST carries the form token of its session (field "jeton"), the login form that
//   of the login page's own cookie; a POST without it, or with another, is refused (403);
// - at most 5 failed logins a minute per address (then 429, the right password too; the
//   count is kept by each instance);
// - every action is written to the audit table (who, when, from where, what);
// - the club key of the tables is no part of any of it: it opens nothing here.
#include "Auth.h"
#include "CompetitionStore.h"
#include "HttpFront.h"

#include <QStringList>

class LiveHub;

class OrganiserSite {
public:
    OrganiserSite(ClubStore &store, LiveHub *hub);

    // `path`: the request's decoded segments, the first "competitions" or "organisation".
    HttpAnswer respond(const HttpRequest &request, const QStringList &path);

    CompetitionStore &competitions() { return m_comps; }

    static constexpr qint64 idleSeconds = 12 * 3600;

private:
    struct Session {
        OrganiserSession session;
        QByteArray token;
    };
    HttpAnswer publicPage(const HttpRequest &r, const QStringList &path);
    HttpAnswer login(const HttpRequest &r, const QHash<QByteArray, QByteArray> &cookies);
    HttpAnswer organiser(const HttpRequest &r, const QStringList &path, const Session &s);
    void changed(qint64 competition);

    ClubStore &m_store;
    CompetitionStore m_comps;
    LiveHub *m_hub;
    Auth::LoginThrottle m_throttle;
    QString m_dummyHash;   // verified against when the name is unknown: the same time either way
};

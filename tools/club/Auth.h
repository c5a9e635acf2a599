#pragma once
// The organiser's credentials, through libsodium:
// - passwords are kept as Argon2id strings (crypto_pwhash_str: salt and parameters inside),
//   never in clear;
// - a session is a random 256-bit token in a cookie; the base keeps only its BLAKE2b hash,
//   so a copy of the base opens no session;
// - the form token (against requests forged by another site) is derived from the session's
//   token with a key of its own: it is tied to the session, needs no storage, and every
//   instance sharing a PostgreSQL base finds the same;
// - failed logins are counted per address (addressKey) over a sliding minute.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

namespace Auth {

// Once before anything else; false when libsodium cannot start (no entropy source).
bool init();

// The stored form of a password; empty with *error on failure (out of memory).
QString hashPassword(const QByteArray &password, QString *error);
bool verifyPassword(const QString &stored, const QByteArray &password);
// Empty when the password can be used, else the French reason.
QString passwordProblem(const QByteArray &password);

// 32 random bytes as URL-safe base64 without padding (43 characters).
QByteArray newToken();
// Whether a cookie's value has the form of a token (nothing else is ever hashed or looked up).
bool wellFormed(const QByteArray &token);
// The hex BLAKE2b-256 of a token: what the base keeps.
QString tokenHash(const QByteArray &token);
// The form token of a session (or of the login page's own cookie), hex.
QByteArray formToken(const QByteArray &sessionToken);
// Compares in constant time.
bool sameToken(const QByteArray &a, const QByteArray &b);

// Failed logins per address over the last minute. Past `maxFailures`, every attempt from
// that address is refused, the right password too, until the oldest failure is a minute old.
class LoginThrottle {
public:
    explicit LoginThrottle(int maxFailures = 5, qint64 windowMs = 60000)
        : m_max(maxFailures), m_window(windowMs) {}
    // Milliseconds until the address may try again; 0: it may try now.
    qint64 waitMs(const QString &address, qint64 nowMs);
    // A success does not wipe the failures: one good account does not open a minute of guesses.
    void failed(const QString &address, qint64 nowMs);
private:
    void purge(qint64 nowMs);
    int m_max;
    qint64 m_window;
    qint64 m_lastPurge = 0;
    QHash<QString, QVector<qint64>> m_failures;
};

} // namespace Auth

#include "Auth.h"
#include "Translation.h"

#include <sodium.h>

namespace Auth {

bool init()
{
    return sodium_init() >= 0;
}

QString hashPassword(const QByteArray &password, QString *error)
{
    char out[crypto_pwhash_STRBYTES];
    // Argon2id with libsodium's interactive limits (64 MiB, 2 passes): a login stays well
    // under a second on a club's small computer, a guess costs an attacker as much.
    if (crypto_pwhash_str(out, password.constData(), quint64(password.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0) {
        *error = ztr("Auth", "mémoire insuffisante pour protéger le mot de passe");
        return QString();
    }
    return QString::fromLatin1(out);
}

bool verifyPassword(const QString &stored, const QByteArray &password)
{
    const QByteArray s = stored.toLatin1();
    if (s.isEmpty() || s.size() >= crypto_pwhash_STRBYTES)
        return false;
    return crypto_pwhash_str_verify(s.constData(), password.constData(), quint64(password.size())) == 0;
}

QString passwordProblem(const QByteArray &password)
{
    if (QString::fromUtf8(password).size() < 8)
        return ztr("Auth", "mot de passe trop court : 8 caractères au moins");
    if (password.size() > 1024)
        return ztr("Auth", "mot de passe trop long : 1024 octets au plus");
    return QString();
}

QByteArray newToken()
{
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    return QByteArray(reinterpret_cast<const char *>(bytes), sizeof bytes)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

bool wellFormed(const QByteArray &token)
{
    if (token.size() != 43)
        return false;
    for (char c : token)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            return false;
    return true;
}

namespace {
QByteArray blake(const QByteArray &data, const QByteArray &key)
{
    unsigned char out[32];
    crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char *>(data.constData()),
                       quint64(data.size()),
                       key.isEmpty() ? nullptr : reinterpret_cast<const unsigned char *>(key.constData()),
                       size_t(key.size()));
    return QByteArray(reinterpret_cast<const char *>(out), sizeof out).toHex();
}
} // namespace

QString tokenHash(const QByteArray &token)
{
    return QString::fromLatin1(blake(token, QByteArray()));
}

QByteArray formToken(const QByteArray &sessionToken)
{
    // Keyed by the session's token: nobody without the cookie can compute it, and it is
    // not the token's stored hash (which would let a copy of the base forge forms).
    return blake(QByteArrayLiteral("zelvano-club formulaire"), sessionToken);
}

bool sameToken(const QByteArray &a, const QByteArray &b)
{
    return a.size() == b.size() && !a.isEmpty() && sodium_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

void LoginThrottle::purge(qint64 nowMs)
{
    // At most once a second: the table only holds addresses that failed within the minute.
    if (nowMs - m_lastPurge < 1000 && m_failures.size() < 10000)
        return;
    m_lastPurge = nowMs;
    for (auto it = m_failures.begin(); it != m_failures.end();) {
        QVector<qint64> &v = it.value();
        while (!v.isEmpty() && nowMs - v.first() >= m_window)
            v.removeFirst();
        it = v.isEmpty() ? m_failures.erase(it) : std::next(it);
    }
}

qint64 LoginThrottle::waitMs(const QString &address, qint64 nowMs)
{
    purge(nowMs);
    auto it = m_failures.find(address);
    if (it == m_failures.end())
        return 0;
    QVector<qint64> &v = it.value();
    while (!v.isEmpty() && nowMs - v.first() >= m_window)
        v.removeFirst();
    if (v.size() < m_max)
        return 0;
    return v.first() + m_window - nowMs;
}

void LoginThrottle::failed(const QString &address, qint64 nowMs)
{
    QVector<qint64> &v = m_failures[address];
    v.append(nowMs);
    while (v.size() > m_max)
        v.removeFirst();
}

} // namespace Auth

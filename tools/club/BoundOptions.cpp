/*
 * Adds three time options (given in seconds) and two count options to a command-line parser, and
 * reads them back into the server's HTTP, live and send-budget bounds. add() has to run before the
 * parser processes the command line, since read() only looks up values the parser already holds,
 * the defaults included. read() checks the options in a fixed order and returns at the first bad
 * value with its message; the fields set before it stay set in *o. A time may use a comma or a
 * point as its decimal separator and is stored in milliseconds.
 */
#include "BoundOptions.h"
#include "Translation.h"

namespace {
// One time option: its name on the command line, its help text kept untranslated here
// (QT_TRANSLATE_NOOP only marks it for the catalogue, ztr translates it when the option is added),
// and its default written as text.
struct Seconds {
    const char *name;
    const char *help;
    const char *fallback;
};
const Seconds kSeconds[] = {
    {"request-timeout", QT_TRANSLATE_NOOP("BoundOptions", "Temps accordé à une requête HTTP, de son premier octet à sa réponse "
                        "envoyée, en secondes (15)."), "15"},
    {"hello-timeout", QT_TRANSLATE_NOOP("BoundOptions", "Temps accordé à un tableau pour se présenter après sa connexion au "
                      "direct, en secondes (5)."), "5"},
    {"forget-offline", QT_TRANSLATE_NOOP("BoundOptions", "Délai après lequel une table hors ligne disparaît des pages, en "
                       "secondes (3600)."), "3600"},
};

bool seconds(const QCommandLineParser &cli, const char *name, qint64 *ms, QString *error)
{
    const QString text = cli.value(QLatin1String(name));
    bool ok = false;
    // A comma counts as a decimal point, so "2,5" and "2.5" both give 2.5 s; the accepted range is
    // above 0 and at most 604800 s, a week.
    const double v = QString(text).replace(u',', u'.').toDouble(&ok);
    if (!ok || v <= 0 || v > 7 * 24 * 3600) {
        *error = QStringLiteral("--") + QLatin1String(name) + QStringLiteral(" : « ") + text
            + ztr("BoundOptions", " » n'est pas un nombre de secondes (plus de 0, au plus une semaine)");
        return false;
    }
    *ms = qint64(v * 1000 + 0.5);
    return true;
}

bool count(const QCommandLineParser &cli, const char *name, qint64 low, qint64 high, qint64 *out,
           QString *error)
{
    const QString text = cli.value(QLatin1String(name));
    bool ok = false;
    // toLongLong refuses decimals, commas and blanks, so "3.0" is an error; both bounds are
    // inclusive.
    const qint64 v = text.toLongLong(&ok);
    if (!ok || v < low || v > high) {
        *error = QStringLiteral("--") + QLatin1String(name) + QStringLiteral(" : « ") + text
            + ztr("BoundOptions", " » n'est pas un nombre entier de ") + QString::number(low)
            + ztr("BoundOptions", " à ", "de N à M") + QString::number(high);
        return false;
    }
    *out = v;
    return true;
}
} // namespace

void BoundOptions::add(QCommandLineParser &cli)
{
    for (const Seconds &s : kSeconds)
        cli.addOption(QCommandLineOption(QLatin1String(s.name), ztr("BoundOptions", s.help),
                                         ztr("BoundOptions", "secondes"), QLatin1String(s.fallback)));
    cli.addOption(QCommandLineOption(QStringLiteral("max-tables"),
                                     ztr("BoundOptions", "Tables connues à la fois, en direct ou hors ligne (200)."),
                                     ztr("BoundOptions", "nombre"), QStringLiteral("200")));
    cli.addOption(QCommandLineOption(QStringLiteral("send-budget"),
                                     ztr("BoundOptions", "Mémoire pour ce qui attend d'être envoyé aux navigateurs, "
                                                    "en Mio (32)."),
                                     ztr("BoundOptions", "Mio"), QStringLiteral("32")));
}

QString BoundOptions::read(const QCommandLineParser &cli, ClubServer::Options *o)
{
    QString e;
    qint64 ms = 0, n = 0;
    if (!seconds(cli, "request-timeout", &ms, &e))
        return e;
    // The int casts keep every value: a week is 604800000 ms, which fits in an int.
    o->http.requestMs = int(ms);
    if (!seconds(cli, "hello-timeout", &ms, &e))
        return e;
    o->live.helloMs = int(ms);
    if (!seconds(cli, "forget-offline", &ms, &e))
        return e;
    o->live.forgetOfflineMs = ms;
    if (!count(cli, "max-tables", 1, 10000, &n, &e))
        return e;
    o->live.maxTables = int(n);
    if (!count(cli, "send-budget", 1, 4096, &n, &e))
        return e;
    // Mio to bytes: the default 32 gives 33554432, and the highest accepted value, 4096, gives 4
    // GiB, which needs the qint64.
    o->sendBudget = n * 1024 * 1024;
    return QString();
}

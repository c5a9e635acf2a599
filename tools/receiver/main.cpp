// zelvano-receiver: the server that collects the sheets the scoreboards send.
#include "FileFrameSink.h"
#include "FrameServer.h"
#include "StopSignals.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <csignal>
#include <cstdio>

namespace {

// Prints the message on stderr after the program's name and returns 2, so every setup error in
// main() ends the program with that exit code.
int fail(const QString &message)
{
    std::fprintf(stderr, "zelvano-receiver : %s\n", message.toUtf8().constData());
    return 2;
}

// Flushes after every line: when the output goes to a pipe or a log, each report shows at once
// instead of waiting for a full buffer.
void print(FILE *stream, const QString &line)
{
    std::fprintf(stream, "%s\n", line.toUtf8().constData());
    std::fflush(stream);
}

// A whole number of at least `least`; false for anything else.
bool wholeNumber(const QString &text, qint64 least, qint64 *value)
{
    // ok is false for text that is not a number or does not fit a qint64; for example "-5" with
    // least 0 parses but fails the bound.
    bool ok = false;
    *value = text.toLongLong(&ok);
    return ok && *value >= least;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zelvano-receiver"));
    // An answer written to a sender that has gone is no reason to die.
    std::signal(SIGPIPE, SIG_IGN);

    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral(
        "Reçoit les feuilles de match envoyées par les tableaux de score Zelvano et les "
        "enregistre, une par fichier texte."));
    cli.addHelpOption();
    const QCommandLineOption listen(
        QStringLiteral("listen"),
        QStringLiteral("Adresse d'écoute (0.0.0.0 : toutes les interfaces)."),
        QStringLiteral("adresse"), QStringLiteral("0.0.0.0"));
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Port d'écoute (0 : un port libre)."),
                                  QStringLiteral("port"), QStringLiteral("50000"));
    const QCommandLineOption dir(QStringLiteral("dir"),
                                 QStringLiteral("Dossier des feuilles reçues (dossier courant)."),
                                 QStringLiteral("dossier"), QStringLiteral("."));
    const QCommandLineOption idle(
        QStringLiteral("idle-ms"),
        QStringLiteral("Délai en ms après lequel un client muet est abandonné."),
        QStringLiteral("ms"), QStringLiteral("30000"));
    const QCommandLineOption maxConnections(
        QStringLiteral("max-connections"),
        QStringLiteral("Nombre maximal de connexions simultanées ; les suivantes sont fermées "
                       "aussitôt."),
        QStringLiteral("n"), QStringLiteral("64"));
    const QCommandLineOption minRate(
        QStringLiteral("min-rate"),
        QStringLiteral("Débit minimal en octets par seconde, en moyenne sur la fenêtre ; un "
                       "client plus lent est abandonné (0 : aucun minimum)."),
        QStringLiteral("octets/s"), QStringLiteral("1024"));
    const QCommandLineOption rateWindow(
        QStringLiteral("rate-window-ms"),
        QStringLiteral("Fenêtre en ms sur laquelle le débit minimal est mesuré."),
        QStringLiteral("ms"), QStringLiteral("30000"));
    const QCommandLineOption maxFrameBytes(
        QStringLiteral("max-frame-bytes"),
        QStringLiteral("Taille maximale d'une trame en octets ; une trame plus grande est "
                       "refusée et son fichier supprimé."),
        QStringLiteral("octets"), QStringLiteral("67108864"));
    const QCommandLineOption stopGrace(
        QStringLiteral("stop-grace-ms"),
        QStringLiteral("À l'arrêt (SIGTERM, SIGINT), délai en ms laissé aux trames en cours "
                       "pour finir ; celles qui ne sont pas finies sont gardées incomplètes."),
        QStringLiteral("ms"), QStringLiteral("10000"));
    const QCommandLineOption quiet(QStringLiteral("quiet"),
                                   QStringLiteral("N'affiche pas une ligne par feuille reçue."));
    cli.addOptions({listen, port, dir, idle, maxConnections, minRate, rateWindow, maxFrameBytes,
                    stopGrace, quiet});
    // process() handles --help and unknown options itself, printing and ending the program before
    // the checks below run.
    cli.process(app);
    if (!cli.positionalArguments().isEmpty())
        return fail(QStringLiteral("argument inattendu : %1").arg(cli.positionalArguments().first()));

    FrameServer::Options options;
    // setAddress parses a literal IPv4 or IPv6 address only, so a host name is refused here.
    if (!options.address.setAddress(cli.value(listen)))
        return fail(QStringLiteral("adresse d'écoute invalide : %1").arg(cli.value(listen)));
    bool ok = false;
    // toUInt already refuses a negative value; 0 passes and lets the system pick a free port,
    // which the listening line printed later shows.
    const uint portValue = cli.value(port).toUInt(&ok);
    if (!ok || portValue > 65535)
        return fail(QStringLiteral("port invalide : %1").arg(cli.value(port)));
    options.port = quint16(portValue);
    const int idleMs = cli.value(idle).toInt(&ok);
    if (!ok || idleMs <= 0)
        return fail(QStringLiteral("délai invalide : %1").arg(cli.value(idle)));
    options.idleMs = idleMs;
    qint64 value = 0;
    if (!wholeNumber(cli.value(maxConnections), 1, &value) || value > 100000)
        return fail(QStringLiteral("nombre de connexions invalide : %1").arg(cli.value(maxConnections)));
    options.maxConnections = int(value);
    // 0 is allowed and turns the rate check off, since the server then never starts its rate
    // timer.
    if (!wholeNumber(cli.value(minRate), 0, &value))
        return fail(QStringLiteral("débit minimal invalide : %1").arg(cli.value(minRate)));
    options.minRate = value;
    // At least 10 ms so each of the server's 10 rate steps lasts at least 1 ms, at most a day so
    // int(value) is exact; with 30000 the rate is sampled every 3000 ms.
    if (!wholeNumber(cli.value(rateWindow), 10, &value) || value > 86400000)
        return fail(QStringLiteral("fenêtre de débit invalide : %1").arg(cli.value(rateWindow)));
    options.rateWindowMs = int(value);
    // The 4 bytes of the count and one empty line at least.
    if (!wholeNumber(cli.value(maxFrameBytes), 6, &value))
        return fail(QStringLiteral("taille de trame invalide : %1").arg(cli.value(maxFrameBytes)));
    // Only maxBytes comes from the command line; maxLines keeps the parser's default.
    options.limits.maxBytes = value;
    if (!wholeNumber(cli.value(stopGrace), 0, &value) || value > 3600000)
        return fail(QStringLiteral("délai d'arrêt invalide : %1").arg(cli.value(stopGrace)));
    // Capped at an hour so the int cast is exact; with 0 the frames in progress are cut as soon as
    // the grace timer fires.
    const int graceMs = int(value);
    const bool isQuiet = cli.isSet(quiet);

    // A relative --dir is resolved against the working directory at launch, so the messages name
    // the folder in full.
    FileFrameSink sink(QDir(cli.value(dir)).absolutePath());
    // The folder is prepared before the server listens, so a folder problem ends the program
    // before any sender is accepted.
    QString error = sink.prepare();
    if (!error.isEmpty())
        return fail(error);
    // Declared before stopSignals, so it is destroyed after it: the default signal actions are
    // back before the server cuts the frames still open.
    FrameServer server(options, &sink);
    // SIGTERM or SIGINT: no new sender, the frames in progress end (within the grace) and
    // are answered, then the program exits with 0. A second signal cuts them at once.
    StopSignals stopSignals;
    // Where signals are not supported the constructor always sets an error, so the program does
    // not run there.
    if (!stopSignals.error().isEmpty())
        return fail(stopSignals.error());
    QObject::connect(&stopSignals, &StopSignals::stopRequested, &server, [&server, graceMs, isQuiet](int) {
        const bool first = !server.stopping();
        server.stop(graceMs);
        // Said once the port is closed.
        if (first && !isQuiet)
            print(stdout, QStringLiteral("arrêt demandé : plus de nouvelle connexion, %1 trames "
                                         "en cours")
                              .arg(server.openConnections()));
    });
    // stopped() arrives from the event loop once no connection is left; quit() then makes exec()
    // return 0.
    QObject::connect(&server, &FrameServer::stopped, &app, [isQuiet] {
        if (!isQuiet)
            print(stdout, QStringLiteral("arrêté"));
        QCoreApplication::quit();
    });
    QObject::connect(&server, &FrameServer::report, &server, [isQuiet](const QString &line) {
        if (!isQuiet)
            print(stdout, line);
    });
    // Failures go to stderr even with --quiet, since they mean a sheet was not kept.
    QObject::connect(&server, &FrameServer::failure, &server,
                     [](const QString &line) { print(stderr, line); });
    error = server.start();
    if (!error.isEmpty())
        return fail(error);
    // Always printed, quiet or not: with --port 0 it is how a caller learns the port.
    print(stdout, QStringLiteral("à l'écoute sur %1:%2, dossier %3")
                      .arg(server.address().toString())
                      .arg(server.port())
                      .arg(QDir::toNativeSeparators(sink.folderPath())));
    // Each name sink.recovered() returns is reported as an incomplete frame kept from a stop of
    // the receiver; with --quiet they are not listed.
    if (!isQuiet) {
        for (const QString &name : sink.recovered())
            print(stdout, QStringLiteral("gardé %1 : trame en cours de réception lors d'un arrêt "
                                         "du récepteur, incomplète")
                              .arg(name));
    }
    // Returns the code given to quit(), 0, once the server has stopped; until then every
    // connection is driven by this loop.
    return app.exec();
}

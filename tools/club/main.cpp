// zelvano-club: the club's server. Sheets sent to port 50000 are stored in a SQL base
// (SQLite by default, PostgreSQL for a region); scoreboards publish their live state over
// WebSocket and every browser of the club sees the tables live.
#include "Auth.h"
#include "BoundOptions.h"
#include "ClubServer.h"
#include "CompetitionStore.h"
#include "Import.h"
#include "StopSignals.h"
#include "LogText.h"
#include "Translation.h"
#include "ClubLanguage.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace {
// --langue, read before anything is said so that every message follows it: the language,
// or an error text for a value that is none of ours.
QString chooseLanguage(const QStringList &arguments, std::optional<Language> *chosen)
{
    // Reads the raw arguments by hand, before QCommandLineParser is built, so that every option
    // text and message below is already in the chosen language. A later valid --langue replaces an
    // earlier one; the first bad value ends the scan with its error text.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        QString value;
        // Both spellings are accepted: "--langue xx" takes the next argument, only when there is
        // one, and "--langue=xx" takes what follows the nine-character prefix.
        if (a == QLatin1String("--langue") && i + 1 < arguments.size())
            value = arguments[i + 1];
        else if (a.startsWith(QLatin1String("--langue=")))
            value = a.mid(9);
        else
            continue;
        *chosen = languageFromCode(value);
        // Besides being known to languageFromCode, the value must be exactly two characters long.
        // On this path *chosen may still hold a language, which main then applies.
        if (!*chosen || value.size() != 2)
            return ztr("main", "langue inconnue : %1 (fr, nl, de ou en)").arg(value);
    }
    // An empty text means nothing to report, whether or not --langue was given; without it *chosen
    // is left as it was.
    return QString();
}

// Every console error goes through here, prefixed with the program's name on stderr; its 2 is the
// exit code main returns as is.
int fail(const QString &message)
{
    std::fprintf(stderr, "zelvano-club : %s\n", logLine(message).toUtf8().constData());
    return 2;
}
// One line of standard input, without its end; on a terminal, not echoed.
QByteArray readPassword(const char *prompt, bool terminal, bool *ok)
{
    // saved stays zeroed off a terminal; it is only put back on the terminal path.
    termios saved{};
    if (terminal) {
        std::fprintf(stderr, "%s", prompt);
        std::fflush(stderr);
        // Echo is off only for this read and the saved settings are restored after it; TCSAFLUSH
        // also drops any input typed before the prompt.
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    QByteArray line;
    int c;
    // Reading stops at the first newline or end of input; bytes past 4096 are still consumed but
    // dropped, so an overlong line is cut rather than left for the next read.
    while ((c = std::fgetc(stdin)) != EOF && c != '\n')
        if (line.size() < 4096)
            line += char(c);
    *ok = c == '\n' || !line.isEmpty();
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        // The user's Enter was not echoed, so a newline is written to put the next output on its
        // own line.
        std::fprintf(stderr, "\n");
    }
    // A line ended by CR LF, as in a piped file, loses its CR too.
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

// zelvano-club --organisateur NOM: sets (or changes) an organiser's password.
int setOrganiser(const QString &db, const QString &name)
{
    // For instance " Anne", an empty name or one of 101 characters is refused before anything else
    // is done.
    if (name.trimmed() != name || name.isEmpty() || name.size() > 100)
        return fail(ztr("main", "nom d'organisateur incorrect : 1 à 100 caractères, sans espace au début ni à la fin"));
    for (QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return fail(ztr("main", "nom d'organisateur incorrect : caractère de contrôle"));
    // libsodium is started before the prompt, so a missing random source stops the command before
    // the user types anything.
    if (!Auth::init())
        return fail(ztr("main", "libsodium ne démarre pas (source d'aléa indisponible)"));
    const bool terminal = isatty(STDIN_FILENO);
    bool ok = false;
    const QByteArray password = readPassword(ztr("main", "Mot de passe : ").toUtf8().constData(), terminal, &ok);
    if (!ok)
        return fail(ztr("main", "aucun mot de passe lu sur l'entrée standard"));
    const QString problem = Auth::passwordProblem(password);
    if (!problem.isEmpty())
        return fail(problem);
    // Off a terminal the password is read once, from the first line of input; on a terminal a
    // second entry must give the same bytes, or nothing is written.
    if (terminal && readPassword(ztr("main", "Encore une fois : ").toUtf8().constData(), true, &ok) != password)
        return fail(ztr("main", "les deux mots de passe diffèrent : rien n'est changé"));
    QString error;
    const QString hash = Auth::hashPassword(password, &error);
    if (hash.isEmpty())
        return fail(error);
    // The base is opened only once the password is checked and hashed, so a refused password never
    // touches it.
    ClubStore store;
    error = store.open(db);
    if (!error.isEmpty())
        return fail(error);
    CompetitionStore comps(store);
    bool created = false;
    error = comps.setOrganiserPassword(name, hash, &created);
    if (!error.isEmpty())
        return fail(error);
    // The change is logged under the organiser's own name, with "console" as where it came from.
    comps.audit(name, QStringLiteral("console"),
                created ? QStringLiteral("organisateur créé") : QStringLiteral("mot de passe changé"), QString());
    std::fprintf(stdout, "%s\n",
                 (created ? ztr("main", "organisateur « %1 » créé dans %2")
                          : ztr("main", "mot de passe de l'organisateur « %1 » changé dans %2 "
                                           "(ses sessions ouvertes sont fermées)"))
                     .arg(name, store.describe())
                     .toUtf8()
                     .constData());
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zelvano-club"));
    // A write to a socket the other side has closed then fails with an error instead of killing
    // the process.
    std::signal(SIGPIPE, SIG_IGN);
    // Up to 2000 browsers and 256 senders at once: the usual soft limit of 1024 open files
    // would refuse them before our own bounds do.
    rlimit files{};
    // The soft limit is raised only when it is below the hard limit; a failing setrlimit is
    // ignored and the server starts with the old limit.
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }

    ClubLanguage::use();
    std::optional<Language> language;
    // The language error is kept, not reported yet, so that --help still prints its text first.
    const QString languageError = chooseLanguage(app.arguments(), &language);
    if (language)
        setProcessLanguage(*language);

    QCommandLineParser cli;
    cli.setApplicationDescription(ztr("main", 
        "Serveur du club : feuilles reçues sur le port des feuilles, tables en direct et "
        "historique des joueurs dans le navigateur."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, ztr("main", "Affiche cette aide."));
    cli.addOption(help);
    const QCommandLineOption listen(QStringLiteral("listen"), ztr("main", "Adresse d'écoute (0.0.0.0 par défaut)."),
                                    ztr("main", "adresse", "nom de valeur d'une option"), QStringLiteral("0.0.0.0"));
    const QCommandLineOption httpPort(QStringLiteral("http-port"), ztr("main", "Port des pages et du direct (8080)."),
                                      QStringLiteral("port"), QStringLiteral("8080"));
    const QCommandLineOption framePort(QStringLiteral("frame-port"), ztr("main", "Port des feuilles envoyées (50000)."),
                                       QStringLiteral("port"), QStringLiteral("50000"));
    const QCommandLineOption db(QStringLiteral("db"),
                                ztr("main", "Base : un fichier SQLite, ou postgresql://utilisateur:motdepasse@hôte[:port]/base "
                                               "(zelvano-club.sqlite dans le dossier de données par défaut)."),
                                ztr("main", "base", "nom de valeur d'une option"));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), ztr("main", "Dossier de la base SQLite (dossier courant par défaut)."),
                                     ztr("main", "dossier", "nom de valeur d'une option"));
    const QCommandLineOption keyFile(QStringLiteral("key-file"),
                                     ztr("main", "Fichier de la clé du club demandée aux tableaux qui diffusent "
                                                    "(sans ce fichier, toute clé est acceptée)."),
                                     ztr("main", "fichier", "nom de valeur d'une option"));
    const QCommandLineOption spoolDir(QStringLiteral("spool-dir"),
                                      ztr("main", "Dossier où chaque trame reçue attend d'être enregistrée dans la base "
                                                     "(par défaut : le fichier SQLite suivi de -spool ; avec PostgreSQL, "
                                                     "zelvano-club-spool dans le dossier de données)."),
                                      ztr("main", "dossier", "nom de valeur d'une option"));
    const QCommandLineOption stopGrace(QStringLiteral("stop-grace-ms"),
                                       ztr("main", "À l'arrêt (SIGTERM, SIGINT), délai en ms laissé aux trames en cours "
                                                      "pour être reçues et enregistrées (10000)."),
                                       QStringLiteral("ms"), QStringLiteral("10000"));
    const QCommandLineOption quiet(QStringLiteral("quiet"), ztr("main", "N'écrit que les erreurs."));
    const QCommandLineOption import(QStringLiteral("import"),
                                    ztr("main", "Charge un fichier historique (FeuilleMatch.txt) dans la base, puis s'arrête."),
                                    ztr("main", "fichier", "nom de valeur d'une option"));
    const QCommandLineOption organiser(QStringLiteral("organisateur"),
                                       ztr("main", "Crée l'organisateur NOM ou change son mot de passe (demandé deux fois "
                                                      "sans écho ; hors d'un terminal, lu sur la première ligne de l'entrée "
                                                      "standard), puis s'arrête."),
                                       ztr("main", "NOM", "nom de valeur d'une option"));
    const QCommandLineOption langue(QStringLiteral("langue"),
                                    ztr("main", "Langue des pages, des messages et de la console : fr (par défaut), "
                                                "nl, de ou en. Sans elle, chaque page suit la langue du navigateur "
                                                "ou le choix du visiteur."),
                                    ztr("main", "code", "nom de valeur d'une option"));
    cli.addOptions({listen, httpPort, framePort, db, dataDir, keyFile, spoolDir, stopGrace, quiet, import, organiser,
                    langue});
    BoundOptions::add(cli);
    // Qt's parser errors are replaced by our own texts. An unknown name longer than one character
    // is shown with "--", a single letter with "-".
    if (!cli.parse(app.arguments())) {
        // Qt's own texts are English.
        if (!cli.unknownOptionNames().isEmpty())
            return fail(ztr("main", "option inconnue : ")
                        + (cli.unknownOptionNames().first().size() > 1 ? QStringLiteral("--") : QStringLiteral("-"))
                        + cli.unknownOptionNames().first() + ztr("main", " (--help pour la liste)"));
        // Any other parse failure is reported as an option given without its value.
        return fail(ztr("main", "une option attend une valeur après elle (--help pour la liste)"));
    }
    if (cli.isSet(help)) {
        QString text = cli.helpText();
        // Only the two headings Qt writes in English are replaced in the help text.
        text.replace(QLatin1String("Usage:"), ztr("main", "Utilisation :"))
            .replace(QLatin1String("Options:"), ztr("main", "Options :"));
        std::fprintf(stdout, "%s", text.toUtf8().constData());
        return 0;
    }
    if (!languageError.isEmpty())
        return fail(languageError);
    // Any positional argument is refused; only the first is named.
    if (!cli.positionalArguments().isEmpty())
        return fail(ztr("main", "argument inattendu : %1").arg(cli.positionalArguments().first()));

    ClubServer::Options o;
    o.language = language;
    // The text must parse as an address, or the server does not start.
    if (!o.address.setAddress(cli.value(listen)))
        return fail(ztr("main", "adresse d'écoute incorrecte : %1").arg(cli.value(listen)));
    // toUInt refuses negative and non-numeric text, and the bound refuses, say, "70000"; "0"
    // passes.
    auto port = [&](const QCommandLineOption &opt, quint16 *out) {
        bool ok = false;
        const uint v = cli.value(opt).toUInt(&ok);
        if (!ok || v > 65535)
            return false;
        *out = quint16(v);
        return true;
    };
    if (!port(httpPort, &o.httpPort))
        return fail(ztr("main", "port des pages incorrect : %1").arg(cli.value(httpPort)));
    if (!port(framePort, &o.framePort))
        return fail(ztr("main", "port des feuilles incorrect : %1").arg(cli.value(framePort)));
    o.quiet = cli.isSet(quiet);
    const QString bounds = BoundOptions::read(cli, &o);
    if (!bounds.isEmpty())
        return fail(bounds);
    // --db takes precedence over --data-dir. The data folder must already exist: it is not created
    // here.
    if (cli.isSet(db)) {
        o.db = cli.value(db);
    } else {
        const QDir dir(cli.isSet(dataDir) ? cli.value(dataDir) : QDir::currentPath());
        if (!dir.exists())
            return fail(ztr("main", "le dossier de données %1 n'existe pas").arg(dir.path()));
        o.db = dir.filePath(QStringLiteral("zelvano-club.sqlite"));
    }
    if (cli.isSet(spoolDir))
        o.spoolDir = cli.value(spoolDir);
    else if (cli.isSet(dataDir) && o.db.startsWith(QLatin1String("postgres")))
        o.spoolDir = QDir(cli.value(dataDir)).filePath(QStringLiteral("zelvano-club-spool"));
    bool graceOk = false;
    const int graceMs = cli.value(stopGrace).toInt(&graceOk);
    // The grace must be from 0 to 3600000 ms, one hour.
    if (!graceOk || graceMs < 0 || graceMs > 3600000)
        return fail(ztr("main", "délai d'arrêt incorrect : %1").arg(cli.value(stopGrace)));
    if (cli.isSet(keyFile)) {
        QFile f(cli.value(keyFile));
        // The error tells a missing key file from one that exists but cannot be read.
        if (!f.open(QIODevice::ReadOnly))
            return fail(ztr("main", "impossible de lire le fichier de clé %1 : %2")
                            .arg(cli.value(keyFile), f.exists() ? ztr("main", "lecture refusée")
                                                                : ztr("main", "fichier absent")));
        // The key is the file's first line; what follows (a comment, a date) is not part of it.
        o.key = f.readLine(4096).trimmed();
        // trimmed also removes the line's end, so a first line of blanks is refused even when
        // later lines hold text.
        if (o.key.isEmpty())
            return fail(ztr("main", "la première ligne du fichier de clé %1 est vide").arg(cli.value(keyFile)));
    }

    // The organiser command runs after every option is checked and before the server or an import
    // starts; setOrganiser starts libsodium itself.
    if (cli.isSet(organiser))
        return setOrganiser(o.db, cli.value(organiser));
    if (!Auth::init())
        return fail(ztr("main", "libsodium ne démarre pas (source d'aléa indisponible)"));

    if (cli.isSet(import)) {
        ClubStore store;
        const QString e = store.open(o.db);
        if (!e.isEmpty())
            return fail(e);
        const ImportResult r = Import::historyFile(store, cli.value(import));
        // Only a run that stored nothing at all fails here; a partial import still prints its
        // counts and the error.
        if (r.sheets == 0 && !r.error.isEmpty())
            return fail(r.error);
        std::fprintf(stdout, "%s\n",
                     // One pass of arg(): a file name or an error holding "%1" stays as it is.
                     ztr("main", "%1 : %2 feuilles lues, %3 enregistrées, %4 déjà connues%5%6")
                         .arg(cli.value(import), QString::number(r.sheets), QString::number(r.stored),
                              QString::number(r.duplicates),
                              r.failed ? QStringLiteral(", ") + QString::number(r.failed)
                                             + ztr("main", " en échec (") + r.error + u')'
                                       : QString(),
                              r.skippedLines ? ztr("main", ", %1 lignes illisibles ignorées").arg(r.skippedLines)
                                             : QString())
                         .toUtf8()
                         .constData());
        // Exit 1 when any sheet failed, even if others were stored.
        return r.failed ? 1 : 0;
    }

    ClubServer server(o);
    // SIGTERM (systemctl stop, restart) or SIGINT: no new sender, the frames in progress are
    // stored and answered within the grace, then the program exits with 0. A second signal
    // cuts them at once.
    StopSignals stopSignals;
    // Signal handling must be in place before the server starts.
    if (!stopSignals.error().isEmpty())
        return fail(stopSignals.error());
    // Each signal calls stopFrames with the grace; the flag keeps the message to the first one.
    bool stopping = false;
    auto say = [&o](const QString &line) {
        if (o.quiet)
            return;
        std::fprintf(stdout, "%s\n", line.toUtf8().constData());
        std::fflush(stdout);
    };
    QObject::connect(&stopSignals, &StopSignals::stopRequested, &server, [&](int) {
        server.stopFrames(graceMs);
        // Said once the port is closed.
        if (!stopping)
            say(ztr("main", "arrêt demandé : plus de nouvelle feuille, celles en cours de réception "
                               "sont enregistrées avant l'arrêt"));
        stopping = true;
    });
    // quit makes app.exec return 0 once the frames are stopped.
    QObject::connect(&server, &ClubServer::framesStopped, &app, [&] {
        say(ztr("main", "arrêté"));
        QCoreApplication::quit();
    });
    // The connections are made before the start, so a signal received as soon as the ports open is
    // handled.
    const QString e = server.start();
    if (!e.isEmpty())
        return fail(e);
    return app.exec();
}

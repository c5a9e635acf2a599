// The scoreboard's voice in a process of its own: says a text (and, 300 ms after its audio
// is ready, a second one over it) and prints, a line each, what the voice reports, then
// exits once the last one is over.
//   voice_driver LANG TEXT [TEXT2]
//     unavailable: <French reason>
//     audio <n>: <milliseconds of speech>
//     played <n>: heard=<0|1> <milliseconds since it was said>
#include "Voice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3 || args.size() > 4) {
        std::fprintf(stderr, "voice_driver LANG TEXT [TEXT2]\n");
        return 2;
    }
    const QStringList texts = args.mid(2);
    Voice voice;
    VoiceSettings s;
    s.active = true;
    s.language = VoiceLanguages::fromCode(args.at(1)).value_or(VoiceLanguage::Fr);
    voice.setSettings(s);
    auto print = [](const QString &line) {
        std::printf("%s\n", line.toUtf8().constData());
        std::fflush(stdout);
    };
    QElapsedTimer since;
    auto number = [&](const QString &text) { return texts.indexOf(text) + 1; };
    QObject::connect(&voice, &Voice::unavailable, [&](const QString &reason) { print("unavailable: " + reason); });
    QObject::connect(&voice, &Voice::audioReady, [&](const QString &text, qint64 ms) {
        print(QStringLiteral("audio %1: %2").arg(number(text)).arg(ms));
        if (number(text) == 1 && texts.size() == 2)
            QTimer::singleShot(300, &app, [&] {
                since.restart();
                voice.say(texts.at(1), AnnouncementKind::Warning);
            });
    });
    QObject::connect(&voice, &Voice::played, [&](const QString &text, bool heard) {
        print(QStringLiteral("played %1: heard=%2 %3").arg(number(text)).arg(heard ? 1 : 0).arg(since.elapsed()));
        if (number(text) == texts.size())
            app.quit();
    });
    since.start();
    voice.say(texts.at(0), AnnouncementKind::Warning);
    QTimer::singleShot(60000, &app, [&] {
        print(QStringLiteral("timeout"));
        app.exit(3);
    });
    return app.exec();
}

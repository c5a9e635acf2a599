// The scoreboard's voice in a process of its own: says one text and prints, a line each,
// what the voice reports, then exits.
//   voice_driver LANG TEXT
//     unavailable: <French reason>
//     audio: <milliseconds>
//     played: heard=<0|1>
#include "Voice.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "voice_driver LANG TEXT\n");
        return 2;
    }
    Voice voice;
    VoiceSettings s;
    s.active = true;
    s.language = VoiceLanguages::fromCode(args.at(1)).value_or(VoiceLanguage::Fr);
    voice.setSettings(s);
    auto print = [](const QString &line) {
        std::printf("%s\n", line.toUtf8().constData());
        std::fflush(stdout);
    };
    QObject::connect(&voice, &Voice::unavailable, [&](const QString &reason) { print("unavailable: " + reason); });
    QObject::connect(&voice, &Voice::audioReady,
                     [&](const QString &, qint64 ms) { print(QStringLiteral("audio: %1").arg(ms)); });
    QObject::connect(&voice, &Voice::played, [&](const QString &, bool heard) {
        print(QStringLiteral("played: heard=%1").arg(heard ? 1 : 0));
        app.quit();
    });
    voice.say(args.at(2), AnnouncementKind::Warning);
    QTimer::singleShot(20000, &app, [&] {
        print(QStringLiteral("timeout"));
        app.exit(3);
    });
    return app.exec();
}

#pragma once
// TSerie: the run being entered by the player to play, its points and, with timing on,
// its lap stopwatch. TEnrSerie: what a finished run hands over to the sheet.
//
// No widget here: the run keeps the two texts the scoreboard shows of it (the points and
// the lap time) and writes them at the moments it always showed them; whoever draws the
// scoreboard reads them after `onShown`.
#include <QString>
#include <QtGlobal>
#include <functional>

class QTimer;

struct TEnrSerie {
    qint32 pointsSerie = 0;
    qint64 msecsSerie = 0;
};

// Monotonic milliseconds; tests inject their own so time passes without sleeping.
using MonotonicClock = std::function<qint64()>;
MonotonicClock systemMonotonicClock();

// Start/stop/reset/elapsed whole milliseconds, read from a monotonic clock.
class TStopwatch {
public:
    explicit TStopwatch(MonotonicClock clock = systemMonotonicClock());
    void start();            // no effect when running
    void stop();             // keeps the elapsed time
    void reset();            // stops, elapsed := 0
    qint64 elapsedMs() const;
    bool isRunning() const { return m_running; }

private:
    MonotonicClock m_clock;
    bool m_running = false;
    qint64 m_startedAt = 0;
    qint64 m_accumulated = 0;
};

class TSerie {
public:
    explicit TSerie(MonotonicClock clock = systemMonotonicClock());
    virtual ~TSerie();
    TSerie(const TSerie &) = delete;
    TSerie &operator=(const TSerie &) = delete;

    void AddCharValue(QChar toAdd); // throws AppError for a character that is not a digit
    void DecCharValue();
    void AddValue1();
    void DecValue1();
    static QString msToStrMs(qint64 ms);
    static QString msToStrHms(qint64 ms);
    void SetZeroChrono(bool TouteSerie);
    TEnrSerie Reset();

    qint32 Points() const { return fPoints; }
    bool EnabledChrono() const { return fEnabledChrono; }
    void setEnabledChrono(bool value);
    bool PausedChrono() const;
    void setPausedChrono(bool value);

    // What the scoreboard shows: the points ("--" below 1; null until the first Reset, the
    // creation writes nothing) and the lap time ("00:00"; empty while timing is off, and
    // refreshed only when the run shows it again: a tick, a lap, a pause).
    const QString &pointsText() const { return m_pointsText; }
    const QString &lapText() const { return m_lapText; }
    // Runs after either text was written.
    std::function<void()> onShown;

    // The tick handler of the 900 ms timer; public so tests can tick without waiting.
    void ShowChrono();
    QTimer *timer() const { return Timer; }
    qint64 creditedMs() const { return fMilisecondesSerie; }
    qint64 lapMs() const { return chrono.elapsedMs(); } // the lap as it runs, to the ms

    // Optional hooks for the match rules and the shot clock; unset, the run behaves as it
    // always did. allowPoints is asked before a digit or a +1 with the run's new points
    // and may refuse them (nothing happens then, not even a lap); onLapRestart runs
    // whenever the lap starts again from zero; onPausedChanged whenever the stopwatch
    // stops or starts.
    std::function<bool(qint64 newPoints)> allowPoints;
    std::function<void()> onLapRestart;
    std::function<void(bool paused)> onPausedChanged;

private:
    qint32 fPoints = 0;
    bool fEnabledChrono = false;
    TStopwatch chrono;
    QTimer *Timer;
    qint64 fMilisecondesSerie = 0;
    QString m_pointsText;
    QString m_lapText;

    void ShowPoints();
    void SetPoints(qint32 value);
    void LapChrono();
    void showLap(const QString &text);
};

#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <memory>

class InputMonkey;
class ScreenDriver;
class ScreenView;

// One seeded monkey run over the real app on a range database: boot, N random
// events each followed by the checks, then a known situation calculated from
// the Shove screen. Every warning the app logs meanwhile fails the run.
class MonkeyRun
{
public:
    MonkeyRun(QString database, std::uint64_t seed, int events);
    ~MonkeyRun();

    // True when every check held; failure() says which did not and when.
    bool run();
    const QString &failure() const { return m_failure; }
    // How many checks found each screen on display, for the run's summary.
    const QMap<QString, int> &screensSeen() const { return m_screensSeen; }
    // Every event is printed as it goes out.
    void setVerbose(bool verbose) { m_verbose = verbose; }
    // Events sent so far; a watchdog reads it from another thread.
    const std::atomic<int> &progress() const { return m_progress; }

    // Every warning, critical or fatal message from the message handler.
    static void noteWarning(const QString &message);

private:
    bool boot();
    bool check(const QString &event);
    QList<ScreenView *> overlaidScreens() const;
    bool answersArrived();
    QString screenProblem() const;
    QString towardsTheShoveTab(int attempt);
    bool backToShove();
    bool calculateKnownSituation();
    bool fail(const QString &why);

    QString m_database;
    std::uint64_t m_seed;
    int m_events;
    std::unique_ptr<ScreenDriver> m_driver;
    std::unique_ptr<InputMonkey> m_monkey;
    QStringList m_recent;  // the last events, for the report
    QString m_failure;
    QMap<QString, int> m_screensSeen;
    bool m_verbose = false;
    std::atomic<int> m_progress = 0;
};

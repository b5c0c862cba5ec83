// jamlet-monkey [--seed S] [--events N] [--database FILE] [--verbose]: boots the real app
// offscreen on the shipped range database, sends N random but valid input
// events and checks after each one that nothing crashed, hung or warned, that
// one screen shows and that every answer asked for arrived; then calculates a
// known situation from the Shove screen. Exit status 0 only when every check
// held. The seed is printed, so a failed run can be repeated.

#include "MonkeyRun.h"

#include "model/managers/DatabaseManager.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTextStream>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

QtMessageHandler passOn = nullptr;

void watchMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        MonkeyRun::noteWarning(message);
    passOn(type, context, message);
}

// A hang is a failure too: when no event has gone out for a minute the run
// stops with a message rather than waiting for ever.
void watchForHangs(const std::atomic<int> &progress, const std::atomic<bool> &done)
{
    int last = -1;
    auto since = std::chrono::steady_clock::now();
    while (!done) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const int now = progress;
        if (now != last) {
            last = now;
            since = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(60)) {
            std::fprintf(stderr, "jamlet-monkey: no progress for 60 s after event %d: the app hangs\n", now);
            std::_Exit(3);
        }
    }
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication application(argc, argv);
    passOn = qInstallMessageHandler(watchMessages);
    QTextStream out(stdout);
    QTextStream err(stderr);

    std::uint64_t seed = QRandomGenerator::system()->generate64() % 1000000000;
    int events = 2000;
    bool verbose = false;
    QString database = DatabaseManager::shippedDatabasePath();
    const QStringList arguments = application.arguments().mid(1);
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &option = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        bool number = true;
        if (option == QLatin1String("--seed") && hasValue)
            seed = arguments[++i].toULongLong(&number);
        else if (option == QLatin1String("--events") && hasValue)
            events = arguments[++i].toInt(&number);
        else if (option == QLatin1String("--verbose"))
            verbose = true;
        else if (option == QLatin1String("--database") && hasValue)
            database = arguments[++i];
        else
            number = false;
        if (!number || events < 0) {
            err << "usage: jamlet-monkey [--seed S] [--events N] [--database FILE] [--verbose]\n";
            return 2;
        }
    }
    if (!QFileInfo::exists(database)) {
        err << "jamlet-monkey: no range database at " << database << "\n";
        return 2;
    }
    out << "jamlet-monkey --seed " << seed << " --events " << events << "\n";
    out.flush();

    MonkeyRun run(database, seed, events);
    run.setVerbose(verbose);
    std::atomic<bool> done = false;
    std::thread watchdog(watchForHangs, std::cref(run.progress()), std::cref(done));
    const bool held = run.run();
    done = true;
    watchdog.join();
    if (!held) {
        err << "jamlet-monkey --seed " << seed << ": " << run.failure() << "\n";
        return 1;
    }
    out << "all checks held over " << events << " events; screens checked:";
    for (auto seen = run.screensSeen().begin(); seen != run.screensSeen().end(); ++seen)
        out << " " << seen.key() << " " << seen.value();
    out << "\n";
    return 0;
}

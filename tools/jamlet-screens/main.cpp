// jamlet-screens OUTDIR [SCENARIO...]: boots the app offscreen for each named
// scenario, drives it there with real taps and writes OUTDIR/<scenario>.png.
// --list prints the scenarios. The shipped range database beside the program
// is used when it is there, else the tests' fixture.

#include "ScreenDriver.h"
#include "ScreenScenarios.h"
#include "model/managers/DatabaseManager.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>
#include <atomic>

namespace {
// A picture taken while QML complains is not a picture of a working screen:
// every warning is passed on and makes the run fail.
std::atomic<int> warnings = 0;
QtMessageHandler passOn = nullptr;

void countWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        ++warnings;
    passOn(type, context, message);
}
}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication application(argc, argv);
    // From here on: the platform's own start-up notes are not the screens'.
    passOn = qInstallMessageHandler(countWarnings);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QStringList arguments = application.arguments().mid(1);
    if (arguments.contains(QStringLiteral("--list"))) {
        for (const ScreenScenario &scenario : ScreenScenarios::all())
            out << scenario.name << "\t" << scenario.summary << "\n";
        return 0;
    }
    if (arguments.isEmpty() || arguments.first().startsWith(QLatin1Char('-'))) {
        err << "usage: jamlet-screens OUTDIR [SCENARIO...] | --list\n";
        return 2;
    }
    const QDir outDir(arguments.takeFirst());
    if (!QDir().mkpath(outDir.path())) {
        err << "cannot create " << outDir.path() << "\n";
        return 1;
    }
    for (const QString &name : std::as_const(arguments)) {
        const auto &all = ScreenScenarios::all();
        if (std::none_of(all.begin(), all.end(), [&](const ScreenScenario &s) { return s.name == name; })) {
            err << "no scenario " << name << " (see --list)\n";
            return 2;
        }
    }

    const QString shipped = DatabaseManager::shippedDatabasePath();
    const QString database = QFileInfo::exists(shipped) ? shipped : QString();
    out << "database: " << (database.isEmpty() ? QStringLiteral("test fixture") : shipped) << "\n";
    out.flush();

    int failures = 0;
    for (const ScreenScenario &scenario : ScreenScenarios::all()) {
        if (!arguments.isEmpty() && !arguments.contains(scenario.name))
            continue;
        ScreenDriver driver(database);
        const QString file = outDir.filePath(scenario.name + QStringLiteral(".png"));
        const bool booted = scenario.boot ? scenario.boot(driver) : driver.boot();
        const bool done = booted && scenario.run(driver) && driver.save(file);
        if (done) {
            out << "wrote " << file << "\n";
        } else {
            ++failures;
            err << scenario.name << ": " << driver.failure() << "\n";
        }
        out.flush();
        err.flush();
    }
    if (warnings > 0)
        err << warnings << " warning(s) while the screens ran\n";
    return failures == 0 && warnings == 0 ? 0 : 1;
}

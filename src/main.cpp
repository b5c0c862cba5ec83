#include "ApplicationFacade.h"
#include "model/managers/DatabaseManager.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/LocalizationModel.h"
#include "model/managers/SettingsManager.h"
#include "utils/AppVersion.h"
#include "view/AppWindow.h"
#include "view/SelfCheck.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char *argv[])
{
    // What shows no window runs offscreen whatever display there is (or none),
    // so the check runs anywhere the app is installed; the platform is chosen
    // as the application starts, before the options are read.
    const auto given = [&](std::initializer_list<const char *> names) {
        return std::any_of(argv + 1, argv + argc, [&](const char *arg) {
            return std::any_of(names.begin(), names.end(), [&](const char *name) { return !std::strcmp(arg, name); });
        });
    };
    const bool selfCheck = given({"--self-check"});
    if (selfCheck || given({"-h", "--help", "--help-all", "-v", "--version"})) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }

    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Jamlet"));
    QGuiApplication::setApplicationName(QStringLiteral("Jamlet"));
    QGuiApplication::setApplicationVersion(AppVersion::text());
    QGuiApplication::setDesktopFileName(QStringLiteral("jamlet"));

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Push/fold ranges for short-stacked tournament poker."));
    options.addHelpOption();
    options.addVersionOption();
    options.addOption({QStringLiteral("self-check"),
                       QStringLiteral("Start offscreen, wait until the first screen shows and the range database "
                                      "answers, print one line and exit (0: passed).")});
    options.process(app);

    std::unique_ptr<SelfCheck> check;
    if (selfCheck) {
        check = std::make_unique<SelfCheck>();
        QObject::connect(check.get(), &SelfCheck::finished, &app, [&app](bool passed, const QString &report) {
            std::fprintf(passed ? stdout : stderr, "%s\n", qPrintable(report));
            app.exit(passed ? 0 : 1);
        });
    }

    auto window = std::make_unique<AppWindow>();
    // The check reports a window that did not load itself.
    if (window->status() == QQuickView::Error && !check)
        return 1;
    window->show();
    if (check)
        check->start(window.get());
    const int status = app.exec();

    // Screens and mediators go before the model they use, and all of it while
    // the application still exists: the database thread is stopped and the
    // settings store written on the way.
    check.reset();
    window.reset();
    ApplicationFacade::destroyInstance();
    DatabaseManager::destroyInstance();
    SettingsManager::destroyInstance();
    LocalDataManager::destroyInstance();
    LocalizationModel::destroyInstance();
    return status;
}

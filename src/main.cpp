#include "ApplicationFacade.h"
#include "model/managers/DatabaseManager.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/LocalizationModel.h"
#include "model/managers/SettingsManager.h"
#include "utils/AppVersion.h"
#include "view/AppWindow.h"

#include <QGuiApplication>

#include <memory>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Jamlet"));
    QGuiApplication::setApplicationName(QStringLiteral("Jamlet"));
    QGuiApplication::setApplicationVersion(AppVersion::text());

    auto window = std::make_unique<AppWindow>();
    if (window->status() == QQuickView::Error)
        return 1;
    window->show();
    const int status = app.exec();

    // Screens and mediators go before the model they use, and all of it while
    // the application still exists: the database thread is stopped and the
    // settings store written on the way.
    window.reset();
    ApplicationFacade::destroyInstance();
    DatabaseManager::destroyInstance();
    SettingsManager::destroyInstance();
    LocalDataManager::destroyInstance();
    LocalizationModel::destroyInstance();
    return status;
}

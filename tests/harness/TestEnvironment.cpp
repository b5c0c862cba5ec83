#include "TestEnvironment.h"

#include "ApplicationFacade.h"
#include "model/managers/DatabaseManager.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/LocalizationModel.h"
#include "model/managers/SettingsManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace TestEnvironment {

QString settingsFolder()
{
    // A folder of this process's own: the same test built twice may run at
    // the same time, and must not share a settings store.
    static const bool isolated = [] {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("%1-%2").arg(
            QCoreApplication::applicationName(), QString::number(QCoreApplication::applicationPid())));
        return true;
    }();
    Q_UNUSED(isolated);
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void forgetApp()
{
    // Let views and mediators handed to deleteLater() go before their managers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ApplicationFacade::destroyInstance();
    SettingsManager::destroyInstance();
    LocalDataManager::destroyInstance();
    DatabaseManager::destroyInstance();
    LocalizationModel::destroyInstance();
}

void resetApp()
{
    forgetApp();
    QDir(settingsFolder()).removeRecursively();
}

void failOnWarnings()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

}  // namespace TestEnvironment

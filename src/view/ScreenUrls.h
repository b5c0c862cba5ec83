#pragma once

#include <QUrl>

// Where the QML layout of each screen lives in the app's QML module.
namespace ScreenUrls {
inline QUrl screen(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Jamlet/view/components/%1.qml").arg(QLatin1String(file)));
}
inline QUrl settingsScreen(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Jamlet/view/components/settings/%1.qml").arg(QLatin1String(file)));
}
inline QUrl skin(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Jamlet/view/skins/%1.qml").arg(QLatin1String(file)));
}
}  // namespace ScreenUrls

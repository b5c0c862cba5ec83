/*
 * Fixes the window's size rules, then loads the root object from the app's resources.
 */
#include "AppWindow.h"

#include "Jamlet.h"

#include <QQmlEngine>

AppWindow::AppWindow(const QVariantMap &initialProperties)
{
    engine()->addImportPath(QStringLiteral("qrc:/"));
    setResizeMode(QQuickView::SizeRootObjectToView);
    setMinimumSize(kPortraitSize);
    resize(kPortraitSize);
    setTitle(QStringLiteral("Jamlet"));
    // Must precede setSource(), which creates the root object with these values.
    setInitialProperties(initialProperties);
    setSource(QUrl(QStringLiteral("qrc:/Jamlet/Jamlet.qml")));
}

Jamlet *AppWindow::root() const
{
    // Null while no root is loaded or when it is not a Jamlet.
    return qobject_cast<Jamlet *>(rootObject());
}

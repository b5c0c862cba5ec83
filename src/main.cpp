#include "view/AppWindow.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Jamlet"));
    QGuiApplication::setApplicationName(QStringLiteral("Jamlet"));
    QGuiApplication::setApplicationVersion(QStringLiteral(JAMLET_VERSION));

    AppWindow window;
    if (window.status() == QQuickView::Error)
        return 1;
    window.show();
    return app.exec();
}

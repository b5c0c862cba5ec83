#include "DesktopBrowser.h"

#include <QDesktopServices>

bool DesktopBrowser::openInNewWindow(const QUrl &request)
{
    // False when the desktop has no browser to start (or no way to start one).
    return QDesktopServices::openUrl(request);
}

#include "DesktopBrowser.h"

#include <QDesktopServices>

void DesktopBrowser::openInNewWindow(const QUrl &request)
{
    // Whether a browser came up is not the app's concern: nothing is shown
    // to the player either way.
    QDesktopServices::openUrl(request);
}

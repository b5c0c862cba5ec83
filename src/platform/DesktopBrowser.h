#pragma once

#include "Browser.h"

// The desktop's default browser, through the desktop services of Qt, which
// open every address in a new window or tab of that browser.
class DesktopBrowser : public Browser
{
public:
    bool openInNewWindow(const QUrl &request) override;
};

#pragma once

#include <QUrl>

// The phone platform's web browser: a request opened there shows in a new
// browser window. The app does not wait for the page nor learn whether it
// loaded, only whether a browser took the request.
class Browser
{
public:
    virtual ~Browser() = default;

    // False when no browser could be opened for the request.
    virtual bool openInNewWindow(const QUrl &request) = 0;
};

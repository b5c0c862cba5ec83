#pragma once

#include <QUrl>

// The phone platform's web browser: a request opened there shows in a new
// browser window. The app neither waits for the page nor learns whether it
// loaded.
class Browser
{
public:
    virtual ~Browser() = default;

    virtual void openInNewWindow(const QUrl &request) = 0;
};

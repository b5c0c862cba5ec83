#pragma once

#include "platform/Browser.h"

#include <QList>
#include <QUrl>

// A browser that opens nothing and remembers every request, in order.
class RecordingBrowser : public Browser
{
public:
    explicit RecordingBrowser(QList<QUrl> *requests) : m_requests(requests) {}

    void openInNewWindow(const QUrl &request) override { m_requests->append(request); }

private:
    QList<QUrl> *m_requests;
};

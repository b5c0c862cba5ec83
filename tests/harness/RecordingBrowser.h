#pragma once

#include "platform/Browser.h"

#include <QList>
#include <QUrl>

// A browser that opens nothing and remembers every request, in order. It
// says it opened each one while `*opens` holds true.
class RecordingBrowser : public Browser
{
public:
    RecordingBrowser(QList<QUrl> *requests, const bool *opens) : m_requests(requests), m_opens(opens) {}

    bool openInNewWindow(const QUrl &request) override
    {
        m_requests->append(request);
        return *m_opens;
    }

private:
    QList<QUrl> *m_requests;
    const bool *m_opens;
};

/*
 * Appends analytics calls, as text and in call order, to a list the test can compare.
 */
#pragma once

#include "platform/AnalyticsService.h"

#include <QStringList>

// An analytics service that is supported and remembers every report as
// "view:<name>" or "event:<category>/<action>/<label>".
class RecordingAnalytics : public AnalyticsService
{
public:
    explicit RecordingAnalytics(QStringList *reports) : m_reports(reports) {}

    bool isSupported() const override { return true; }
    // Recorded as "tracker:<id>", so tracker creation shows up among the reports.
    void createDefaultTracker(const QString &trackingId) override { *m_reports << "tracker:" + trackingId; }
    void trackScreenView(const QString &screenName) override { *m_reports << "view:" + screenName; }
    void trackEvent(const QString &category, const QString &action, const QString &label) override
    {
        *m_reports << QStringLiteral("event:%1/%2/%3").arg(category, action, label);
    }

private:
    // Not owned: the list must outlive this service.
    QStringList *m_reports;
};

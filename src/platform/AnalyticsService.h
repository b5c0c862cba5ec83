#pragma once

#include <QString>

// The analytics service of the phone platform: a default tracker that reports
// screen views and events. Reporting never fails the caller: a service that
// cannot report drops the report itself.
class AnalyticsService
{
public:
    virtual ~AnalyticsService() = default;

    virtual bool isSupported() const = 0;
    virtual void createDefaultTracker(const QString &trackingId) = 0;
    virtual void trackScreenView(const QString &screenName) = 0;
    virtual void trackEvent(const QString &category, const QString &action, const QString &label) = 0;
};

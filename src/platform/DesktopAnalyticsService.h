#pragma once

#include "AnalyticsService.h"

// Google Analytics exists only on the phone platforms: here the service says it
// is unsupported and every report fails, which the app drops.
class DesktopAnalyticsService : public AnalyticsService
{
public:
    bool isSupported() const override { return false; }
    void createDefaultTracker(const QString &trackingId) override;
    void trackScreenView(const QString &screenName) override;
    void trackEvent(const QString &category, const QString &action, const QString &label) override;
};

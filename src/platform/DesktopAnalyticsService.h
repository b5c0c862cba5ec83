#pragma once

#include "AnalyticsService.h"

// Google Analytics exists only on the phone platforms: here the service says it
// is unsupported, and every report goes nowhere.
class DesktopAnalyticsService : public AnalyticsService
{
public:
    bool isSupported() const override { return false; }
    void createDefaultTracker(const QString &) override {}
    void trackScreenView(const QString &) override {}
    void trackEvent(const QString &, const QString &, const QString &) override {}
};

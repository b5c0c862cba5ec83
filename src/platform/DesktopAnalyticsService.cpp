/*
 * The three reporting functions defined here share one helper, which throws std::runtime_error, so
 * a call to them does not return normally.
 */
#include "DesktopAnalyticsService.h"

#include <stdexcept>

namespace {
[[noreturn]] void unsupported()
{
    throw std::runtime_error("analytics is not supported on this platform");
}
}  // namespace

void DesktopAnalyticsService::createDefaultTracker(const QString &) { unsupported(); }
void DesktopAnalyticsService::trackScreenView(const QString &) { unsupported(); }
void DesktopAnalyticsService::trackEvent(const QString &, const QString &, const QString &) { unsupported(); }

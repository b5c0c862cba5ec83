/*
 * Picks the service call from the record's type: a page becomes a screen view, a button a "click"
 * event in "uiEvents" with the record's value as its label.
 */
#include "AnalyticsCommand.h"

#include "ApplicationFacade.h"
#include "framework/Notification.h"
#include "platform/AnalyticsService.h"
#include "types/AnalyticsRecord.h"
#include "types/AnalyticsType.h"

void AnalyticsCommand::execute(const Notification &notification)
{
    const auto record = notification.bodyAs<AnalyticsRecord>();
    AnalyticsService &analytics = ApplicationFacade::getInstance().analyticsService();
    if (record.type == AnalyticsType::PAGE_ANALYTICS)
        analytics.trackScreenView(record.value);
    else if (record.type == AnalyticsType::BUTTON_ANALYTICS)
        analytics.trackEvent(QStringLiteral("uiEvents"), QStringLiteral("click"), record.value);
}

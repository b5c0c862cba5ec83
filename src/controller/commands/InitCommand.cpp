/*
 * Asks the analytics service whether it is supported and, if so, creates the default tracker with
 * the configured tracking id.
 */
#include "InitCommand.h"

#include "ApplicationFacade.h"
#include "platform/AnalyticsService.h"
#include "utils/AppConfig.h"

#include <QDebug>

void InitCommand::execute(const Notification &)
{
    AnalyticsService &analytics = ApplicationFacade::getInstance().analyticsService();
    if (!analytics.isSupported()) {
        qDebug().noquote() << "Google Anaytics only works on iOS or Android.";
        return;
    }
    analytics.createDefaultTracker(AppConfig::shipped().trackingId());
}

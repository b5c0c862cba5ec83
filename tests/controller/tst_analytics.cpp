/*
 * Checks the way of an analytics record from a notification through the facade to the service, and
 * what startup tells that service. Most tests install a recorder that writes each report as a line
 * into a local list, then compare the list. The app is reset before and after every test, so a
 * service installed by one does not carry over to the next.
 */
#include "ApplicationFacade.h"
#include "RecordingAnalytics.h"
#include "TestEnvironment.h"
#include "controller/commands/InitCommand.h"
#include "events/ApplicationEvent.h"
#include "framework/Notification.h"
#include "types/AnalyticsRecord.h"
#include "types/AnalyticsType.h"
#include "utils/AppConfig.h"

#include <QtTest>

class TestAnalytics : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestEnvironment::resetApp();
        TestEnvironment::failOnWarnings();
    }
    void cleanup() { TestEnvironment::resetApp(); }

    void recordsBecomeReports_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("reports");
        // Both kinds carry the same name in the record, so the difference in the reports comes
        // from the type alone.
        QTest::newRow("page") << AnalyticsType::PAGE_ANALYTICS << QStringList{"view:SHOW_SHOVE"};
        QTest::newRow("button") << AnalyticsType::BUTTON_ANALYTICS
                                << QStringList{"event:uiEvents/click/SHOW_SHOVE"};
        // An unknown or empty type must produce no report at all, not a report of some default
        // kind.
        QTest::newRow("other type") << QStringLiteral("SOMETHING_ELSE") << QStringList{};
        QTest::newRow("empty type") << QString() << QStringList{};
    }
    void recordsBecomeReports()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, reports);
        // The recorder writes through this pointer, so no report may be sent once the function has
        // returned.
        QStringList seen;
        ApplicationFacade &facade = ApplicationFacade::getInstance();
        facade.setAnalyticsService(std::make_unique<RecordingAnalytics>(&seen));
        facade.sendNotification(ApplicationEvent::ANALYTICS,
                                QVariant::fromValue(AnalyticsRecord{type, QStringLiteral("SHOW_SHOVE")}));
        // Compared straight after sending, without running the event loop: the report has to
        // arrive before sendNotification() returns.
        QCOMPARE(seen, reports);
    }

    void recordWithoutBodyIsDropped()
    {
        QStringList seen;
        ApplicationFacade &facade = ApplicationFacade::getInstance();
        facade.setAnalyticsService(std::make_unique<RecordingAnalytics>(&seen));
        facade.sendNotification(ApplicationEvent::ANALYTICS);
        QVERIFY(seen.isEmpty());
    }

    void unsupportedServiceSaysSoAndDropsEveryReport()
    {
        // The desktop service is the facade's default.
        ApplicationFacade &facade = ApplicationFacade::getInstance();
        // QtTest fails the test if this message does not appear, and the text has to match in
        // full. That makes it the check that startup speaks up; the two reports after it only have
        // to pass without trouble.
        QTest::ignoreMessage(QtDebugMsg, "Google Anaytics only works on iOS or Android.");
        InitCommand().execute(Notification(ApplicationFacade::STARTUP));
        facade.sendNotification(ApplicationEvent::ANALYTICS,
                                QVariant::fromValue(AnalyticsRecord{AnalyticsType::PAGE_ANALYTICS, "SHOW_SHOVE"}));
        facade.sendNotification(ApplicationEvent::ANALYTICS,
                                QVariant::fromValue(AnalyticsRecord{AnalyticsType::BUTTON_ANALYTICS, "Shove"}));
    }

    void supportedServiceGetsTheConfiguredTracker()
    {
        QStringList seen;
        ApplicationFacade::getInstance().setAnalyticsService(std::make_unique<RecordingAnalytics>(&seen));
        InitCommand().execute(Notification(ApplicationFacade::STARTUP));
        // The whole list is compared, so startup must set the tracker once and send nothing else.
        QCOMPARE(seen, QStringList{"tracker:" + AppConfig::shipped().trackingId()});
        // Keeps the comparison above from passing on an empty id.
        QVERIFY(!AppConfig::shipped().trackingId().isEmpty());
    }
};

QTEST_MAIN(TestAnalytics)
#include "tst_analytics.moc"

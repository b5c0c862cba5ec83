/*
 * Presses the four tabs of the bar in a started application and checks what navigation each press
 * sends, which screen appears and which tab ends up selected. Where a press leads depends on the
 * screens opened before it: it may do nothing, go back one screen or open a new one. Notifications
 * sent directly put the application into the starting state, and the depth of the navigator tells
 * going back from opening anew.
 */
#include "AppHarness.h"
#include "ApplicationFacade.h"
#include "Jamlet.h"
#include "Pointer.h"
#include "TestEnvironment.h"
#include "events/ApplicationEvent.h"
#include "model/managers/LocalDataManager.h"
#include "view/components/NavigatorMenu.h"
#include "view/components/ScreenNavigator.h"
#include "view/components/ToggleButton.h"

#include <QtTest>

using namespace ApplicationEvent;

namespace {
// The order is that of the tabs, and the index serves as tab number throughout: 0 is Shove, 3 is
// Settings.
const QStringList kLabels = {"Shove", "Call", "Training", "Settings"};

void send(const QString &name)
{
    ApplicationFacade::getInstance().sendNotification(name);
}
}  // namespace

// Each data row starts from a fresh application on the Shove screen, so depths and selections can
// be compared without undoing earlier steps.
class TestTabBar : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestEnvironment::failOnWarnings();
        m_app = std::make_unique<AppHarness>();
        QVERIFY(m_app->start());
        // The tab bar, shown with the first Shove screen, takes its place
        // below the screens at the next polish.
        Jamlet *root = m_app->root();
        QTRY_COMPARE(root->navbar()->y(), root->height() - root->navbar()->height());
    }
    void cleanup() { m_app.reset(); }

    void fourTabsShareTheBarWithShoveSelected()
    {
        NavigatorMenu *menu = m_app->root()->navmenu();
        QVERIFY(menu && menu->isVisible());
        // The bar is 50 high at the bottom of the 360 by 640 window, hence y = 590; four tabs
        // share the width at 90 each.
        QCOMPARE(menu->mapRectToScene(menu->boundingRect()), QRectF(0, 590, 360, 50));
        QCOMPARE(menu->childItems().size(), kLabels.size());
        for (int i = 0; i < kLabels.size(); ++i) {
            ToggleButton *tab = this->tab(i);
            QVERIFY(tab);
            QCOMPARE(tab->label(), kLabels[i]);
            QCOMPARE(tab->record().label, kLabels[i]);
            QCOMPARE(QRectF(tab->position(), tab->size()), QRectF(i * 90, 0, 90, 50));
            QCOMPARE(tab->cornerRadius(), 0.0);
            QCOMPARE(tab->isSelected(), i == 0);
        }
        // Selected: a white fill with a black caption.
        QCOMPARE(tab(0)->fillColor(), QColor(Qt::white));
        QCOMPARE(tab(0)->captionColor(), QColor(Qt::black));
        // The selected colours alone would also pass if every tab were white, so one unselected
        // tab is checked too.
        QVERIFY(tab(1)->fillColor() != QColor(Qt::white));
    }

    void aPressLeadsByTheScreenRecord_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("sent");  // empty: no navigation at all
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("depthChange");
        QTest::newRow("Shove on the Shove screen") << QStringList{} << 0 << "" << "ShoveViewMediator" << 0;
        QTest::newRow("Settings on the settings list")
            << QStringList{SHOW_SETTINGS} << 3 << "" << "SettingsViewMediator" << 0;
        // A result opened from Shove has the Shove screen right beneath it, so the tab goes back
        // and the depth drops by one.
        QTest::newRow("Shove on a result opened from Shove")
            << QStringList{SHOW_CALCULATION} << 0 << BACK_FROM_CALCULATOR_VIEW << "ShoveViewMediator" << -1;
        // Here the screen beneath is Call, so going back would end on the wrong screen; Shove is
        // opened anew, one deeper.
        QTest::newRow("Shove on a result opened from Call")
            << QStringList{SHOW_CALL, SHOW_CALCULATION_VIEW} << 0 << SHOW_SHOVE << "ShoveViewMediator" << 1;
        QTest::newRow("Call on the calculator opened from Call")
            << QStringList{SHOW_CALL, SHOW_BB_CALCULATOR_VIEW} << 1 << BACK_FROM_BB_CALCULATOR_VIEW
            << "CallViewMediator" << -1;
        QTest::newRow("Call on the calculator opened from Shove")
            << QStringList{SHOW_BB_CALCULATOR_VIEW} << 1 << SHOW_CALL << "CallViewMediator" << 1;
        QTest::newRow("Shove on the calculator opened from Shove")
            << QStringList{SHOW_BB_CALCULATOR_VIEW} << 0 << BACK_FROM_BB_CALCULATOR_VIEW << "ShoveViewMediator"
            << -1;
        QTest::newRow("Training") << QStringList{} << 2 << SHOW_TRAINING_SETTINGS << "TrainingSettingsViewMediator"
                                  << 1;
        // Only the settings list itself counts as being there already. From a page opened from it,
        // the tab opens the list again instead of going back.
        QTest::newRow("Settings on the ante settings")
            << QStringList{SHOW_SETTINGS, SHOW_ANTE_SETTINGS} << 3 << SHOW_SETTINGS << "SettingsViewMediator" << 1;
    }
    void aPressLeadsByTheScreenRecord()
    {
        QFETCH(QStringList, before);
        QFETCH(int, tab);
        QFETCH(QString, sent);
        QFETCH(QString, screen);
        QFETCH(int, depthChange);
        for (const QString &step : before)
            send(step);
        const int depth = m_app->navigator()->depth();
        // Screens opened by notification may leave another tab selected than the one pressed, so
        // the selection is noted before the press and must survive a press that leads nowhere.
        ToggleButton *selectedBefore = selectedTab();
        // Cleared after the preparing steps, so that only the press and what follows from it are
        // recorded.
        m_app->notifications.clear();
        m_app->analytics.clear();

        // Taken when the finger goes down.
        Pointer::press(this->tab(tab));
        const QStringList expected = sent.isEmpty() ? QStringList{ANALYTICS} : QStringList{ANALYTICS, sent};
        // Only the beginning is compared, since the screen that opens may send more. A press
        // without navigation must send nothing beyond its report, so there the whole list is
        // compared.
        QCOMPARE(m_app->notifications.mid(0, expected.size()), expected);
        if (sent.isEmpty())
            QCOMPARE(m_app->notifications, expected);
        Pointer::release(this->tab(tab));
        // The tab reports one click, first; the screen it opens reports its own.
        const QStringList clicks = m_app->analytics.filter(QRegularExpression("^event:"));
        const QString click = "event:uiEvents/click/" + kLabels[tab];
        QVERIFY(!clicks.isEmpty());
        QCOMPARE(clicks.first(), click);
        // The count guards against a second report on release.
        QCOMPARE(clicks.count(click), 1);

        QVERIFY(m_app->waitForScreen(screen));
        QCOMPARE(m_app->navigator()->depth(), depth + depthChange);
        QCOMPARE(selectedTab(), sent.isEmpty() ? selectedBefore : this->tab(tab));
    }

    void showShoveFromAnySenderSelectsTheShoveTab()
    {
        Pointer::click(tab(3));
        QVERIFY(m_app->waitForScreen("SettingsViewMediator"));
        QCOMPARE(selectedTab(), tab(3));
        // Sent without touching the bar: the selection has to follow the notification, whoever
        // sends it.
        send(SHOW_SHOVE);
        QCOMPARE(selectedTab(), tab(0));
        QVERIFY(!tab(3)->isSelected());
    }

    void theScreensOwnBackLeavesTheSelection()
    {
        Pointer::click(tab(1));
        QVERIFY(m_app->waitForScreen("CallViewMediator"));
        // Opens a result above Call and goes back without the bar, which must leave the Call tab
        // selected.
        send(SHOW_CALCULATION_VIEW);
        send(BACK_FROM_CALCULATOR_VIEW);
        QVERIFY(m_app->waitForScreen("CallViewMediator"));
        QCOMPARE(selectedTab(), tab(1));
    }

private:
    ToggleButton *tab(int position) const
    {
        // Tabs are found by object name, "menu0" to "menu3"; an unknown number gives null.
        return m_app->root()->navmenu()->findChild<ToggleButton *>(QStringLiteral("menu%1").arg(position));
    }
    // Gives null both when no tab is selected and when several are, so comparing with one tab also
    // proves that the selection is unique.
    ToggleButton *selectedTab() const
    {
        ToggleButton *selected = nullptr;
        for (int i = 0; i < kLabels.size(); ++i) {
            if (tab(i)->isSelected()) {
                if (selected)
                    return nullptr;  // more than one
                selected = tab(i);
            }
        }
        return selected;
    }

    std::unique_ptr<AppHarness> m_app;
};

QTEST_MAIN(TestTabBar)
#include "tst_tabbar.moc"

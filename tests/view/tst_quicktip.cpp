/*
 * Puts quick tips over the main window of a running app and checks where the highlight and text
 * box lie, how a tap dismisses them and when tip buttons are visible. Most tests send the tip
 * notification for a plain item whose position and size they choose, so the expected layout can be
 * worked out by hand; one taps a real tip button instead. The init step waits until the tab bar
 * has settled, and the tests then read the layer through the root item.
 */
#include "AppHarness.h"
#include "ApplicationFacade.h"
#include "Jamlet.h"
#include "Pointer.h"
#include "TestEnvironment.h"
#include "events/ApplicationEvent.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/SettingsManager.h"
#include "types/SettingsType.h"
#include "types/TipType.h"
#include "view/QuickTipRecord.h"
#include "view/components/NavigatorMenu.h"
#include "view/components/ScreenNavigator.h"
#include "view/components/ShoveView.h"
#include "view/components/TapArea.h"
#include "view/components/TipButton.h"
#include "view/components/ToggleButton.h"

#include <QtTest>

using namespace ApplicationEvent;

namespace {
// Takes the route of a notification through the facade instead of calling the root, so sending,
// handling and layout are tested together. With `exact` false the highlight becomes a band across
// the window.
void showTip(QQuickItem *target, const QString &tip, bool exact)
{
    ApplicationFacade::getInstance().sendNotification(SHOW_QUICK_TIP,
                                                      QVariant::fromValue(QuickTipRecord{target, tip, exact}));
}

// The position is relative to the item's parent. The target is a child of the root, so its numbers
// can be compared with the highlight's directly.
QRectF bounds(const QQuickItem *item)
{
    return {item->position(), item->size()};
}
}  // namespace

class TestQuickTip : public QObject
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
        // The unique_ptr owns the target; setParentItem only places it in the scene and hands over
        // no ownership.
        m_target = std::make_unique<QQuickItem>();
        m_target->setParentItem(m_app->root());
    }
    void cleanup()
    {
        // The target leaves the scene first, while the root it is placed under still exists.
        m_target.reset();
        m_app.reset();
    }

    void theHighlightAndTheBoxAreLaidOutAroundTheTarget_data()
    {
        QTest::addColumn<QRectF>("target");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<QRectF>("highlight");
        QTest::addColumn<bool>("boxBelow");
        const QRectF high(30, 100, 100, 40);
        const QRectF low(30, 600, 100, 30);
        // A band takes the full width of 360 and reaches 15 past the target on both sides: y is
        // 100 - 15 = 85 and the height 40 + 30 = 70.
        QTest::newRow("band across the window") << high << false << QRectF(0, 85, 360, 70) << true;
        QTest::newRow("exact bounds") << high << true << high << true;
        // Here the band starts at 600 - 15 = 585 and is 30 + 30 = 60 high. It ends at 645, so the
        // box is expected above it.
        QTest::newRow("band near the bottom") << low << false << QRectF(0, 585, 360, 60) << false;
        QTest::newRow("exact bounds near the bottom") << low << true << low << false;
    }
    void theHighlightAndTheBoxAreLaidOutAroundTheTarget()
    {
        QFETCH(QRectF, target);
        QFETCH(bool, exact);
        QFETCH(QRectF, highlight);
        QFETCH(bool, boxBelow);
        Jamlet *root = m_app->root();
        m_target->setPosition(target.topLeft());
        m_target->setSize(target.size());
        showTip(m_target.get(), TipType::SHOVE_POSITION_TIP, exact);

        QVERIFY(root->quicktipgroup()->isVisible());
        QCOMPARE(bounds(root->quicktiparea()), highlight);
        QCOMPARE(root->tipText(), TipType::SHOVE_POSITION_TIP);
        // Checks the text item too, because the root's property alone would not show that the text
        // reached the screen.
        QCOMPARE(root->tiptext()->property("text").toString(), TipType::SHOVE_POSITION_TIP);
        QQuickItem *box = root->quicktiptext();
        QVERIFY(box->isVisible() && box->height() > root->tiptext()->height());
        // The box keeps 15 clear of the highlight on either side. For the upper band, which ends
        // at 155, it starts at 170; for the lower one, which starts at 585, it ends at 570.
        if (boxBelow)
            QCOMPARE(box->y(), highlight.bottom() + 15);
        else
            QCOMPARE(box->y() + box->height(), highlight.top() - 15);
        QVERIFY(box->y() + box->height() <= root->height());
    }

    void aNewTipWhileOneShowsIsLaidOutAfresh()
    {
        Jamlet *root = m_app->root();
        m_target->setPosition({30, 600});
        m_target->setSize({100, 30});
        // The first tip is exact and has its box above; the second is a band with its box below.
        // Anything left over from the first layout would show in the numbers.
        showTip(m_target.get(), TipType::MUCKLET_TIP, true);
        QQuickItem second;
        second.setParentItem(root);
        second.setPosition({40, 200});
        second.setSize({50, 20});
        showTip(&second, TipType::PLAYER_TIP, false);
        QVERIFY(root->quicktipgroup()->isVisible());
        // The band starts at 200 - 15 = 185 and is 20 + 30 = 50 high, so it ends at 235 and the
        // box starts 15 lower, at 250.
        QCOMPARE(bounds(root->quicktiparea()), QRectF(0, 185, 360, 50));
        QCOMPARE(root->quicktiptext()->y(), 250.0);
        QCOMPARE(root->tipText(), TipType::PLAYER_TIP);
    }

    void aTextThatWrapsAgainMovesTheBox()
    {
        Jamlet *root = m_app->root();
        m_target->setPosition({30, 600});
        m_target->setSize({100, 30});
        showTip(m_target.get(), TipType::SHOVE_CALCULATION_TIP, true);
        QQuickItem *box = root->quicktiptext();
        const qreal before = box->height();
        QCOMPARE(box->y(), 600 - 15 - before);

        // A narrower window wraps the text onto more lines.
        m_app->window()->resize(240, 640);
        // The new width reaches the text through the event loop, so the taller box has to be
        // waited for.
        QTRY_VERIFY(box->height() > before);
        // The lower edge stays at 585, 15 above the target, so a box that has grown must start
        // higher up.
        QCOMPARE(box->y(), 600 - 15 - box->height());
    }

    void aTapAnywhereDismissesAndReachesNothingBeneath()
    {
        Jamlet *root = m_app->root();
        m_target->setPosition({30, 100});
        m_target->setSize({100, 40});
        const int depth = m_app->navigator()->depth();
        // Emptied before the tip is sent, so that the list ends up holding that one notification.
        // Had the tap reached the tab, a further entry would follow.
        m_app->notifications.clear();
        showTip(m_target.get(), TipType::PLAYER_TIP, false);
        auto *callTab = root->navmenu()->findChild<ToggleButton *>("menu1");
        QVERIFY(callTab);

        // On the Call tab: the tap goes to the layer, not to the tab.
        Pointer::click(callTab);
        QVERIFY(!root->quicktipgroup()->isVisible());
        QCOMPARE(m_app->notifications, QStringList{SHOW_QUICK_TIP});
        LocalDataManager &record = LocalDataManager::getInstance();
        QCOMPARE(record.currentMediator(), "ShoveViewMediator");
        QCOMPARE(m_app->navigator()->depth(), depth);

        // Once dismissed, the window answers as before.
        Pointer::click(callTab);
        QVERIFY(m_app->waitForScreen("CallViewMediator"));
        QVERIFY(!root->quicktipgroup()->isVisible());
    }

    void aTipButtonShowsItsControlsTip()
    {
        auto *shove = m_app->screen<ShoveView>();
        QVERIFY(shove && shove->playertip() && shove->playertipgroup());
        QVERIFY(shove->playertip()->isVisible());
        m_app->notifications.clear();
        Pointer::click(shove->playertip());
        QCOMPARE(m_app->notifications.count(SHOW_QUICK_TIP), 1);
        Jamlet *root = m_app->root();
        QVERIFY(root->quicktipgroup()->isVisible());
        QCOMPARE(root->tipText(), TipType::PLAYER_TIP);
        // The group's own position is relative to its parent inside the screen, so it is mapped to
        // the root, where the highlight is laid out.
        const QRectF group = shove->playertipgroup()->mapRectToItem(root, shove->playertipgroup()->boundingRect());
        QCOMPARE(bounds(root->quicktiparea()), QRectF(0, group.y() - 15, 360, group.height() + 30));
    }

    void withHelpOffNoScreenShowsATipButton_data()
    {
        QTest::addColumn<QString>("show");
        // The app is on the Shove screen already, so this row needs the notification to bring up
        // another Shove screen item.
        QTest::newRow("Shove") << SHOW_SHOVE;
        QTest::newRow("Call") << SHOW_CALL;
        QTest::newRow("big blind calculator") << SHOW_BB_CALCULATOR_VIEW;
        QTest::newRow("result") << SHOW_CALCULATION;
        QTest::newRow("settings") << SHOW_SETTINGS;
    }
    void withHelpOffNoScreenShowsATipButton()
    {
        QFETCH(QString, show);
        // Set before the notification, so that the screen brought up by it meets the changed
        // setting.
        SettingsManager::getInstance().cacheSetting(SettingsType::HELP_POSITION, false);
        // A QPointer becomes null when its item is deleted, so a new screen that happens to get
        // the old one's address is not mistaken for it.
        QPointer<QQuickItem> before = m_app->currentScreen();
        ApplicationFacade::getInstance().sendNotification(show);
        QTRY_VERIFY(m_app->currentScreen() && m_app->currentScreen() != before);
        // Hidden buttons are found as well, and a screen without any passes. On failure the
        // message names the button that was visible.
        const QList<TipButton *> tips = m_app->currentScreen()->findChildren<TipButton *>();
        for (TipButton *tip : tips)
            QVERIFY2(!tip->isVisible(), qPrintable(tip->objectName()));
    }

private:
    std::unique_ptr<AppHarness> m_app;
    // Declared after the app, so it is also destroyed before it when the test object goes.
    std::unique_ptr<QQuickItem> m_target;
};

QTEST_MAIN(TestQuickTip)
#include "tst_quicktip.moc"

/*
 * Drives the Call screen of the running application with real taps and drags and checks what it
 * shows, what it reports to analytics and what it stores or sends. Each test gets a fresh
 * application from init(), writes any stored situation or setting it needs, and then opens the
 * screen through openCall(). Expectations come from three places: the captions and selections on
 * the buttons, the analytics entries added since a remembered size, and the notifications caught
 * by the recorder. State set before openCall() shapes the first appearance, so the order of those
 * steps matters.
 */
#include "AppHarness.h"
#include "ApplicationFacade.h"
#include "InputScreenProbe.h"
#include "TestEnvironment.h"
#include "events/ApplicationEvent.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/SettingsManager.h"
#include "types/SettingsType.h"
#include "types/TipType.h"
#include "view/QuickTipRecord.h"
#include "view/components/BlueHSlider.h"
#include "view/components/CallView.h"
#include "view/components/ShoveView.h"
#include "view/components/TapArea.h"
#include "view/components/TipButton.h"
#include "view/components/ToggleButton.h"

#include <QtTest>

using namespace InputScreenProbe;

class TestCallView : public QObject
{
    Q_OBJECT

private slots:
    // A failed start returns here with m_sent still null. The recorder is created only once the
    // application is up, and cleanup() takes the two down in the reverse order.
    void init()
    {
        TestEnvironment::failOnWarnings();
        m_app = std::make_unique<AppHarness>();
        QVERIFY(m_app->start());
        m_sent = std::make_unique<SentRecorder>();
    }
    void cleanup()
    {
        m_sent.reset();
        m_app.reset();
    }

    void firstAppearanceShowsTheDefaults()
    {
        // Analytics accumulate from application start, so the size is remembered here and only the
        // entries caused by opening the screen are compared below.
        const qsizetype before = m_app->analytics.size();
        QVERIFY(openCall());
        CallView *view = call();
        // One row of six buttons: the five largest tables and "...", which the later tests tap
        // before they choose 5 or 2 players.
        QCOMPARE(rows(view->players()), (QList<QStringList>{{"10", "9", "8", "7", "6", "..."}}));
        QCOMPARE(selected(view->players()), QStringList{"10"});
        QCOMPARE(selected(view->positions()), QStringList{"Under the Gun"});
        // Ten seats less the shover leave nine callers, laid out as three rows of three in seat
        // order, with the first seat after the shover selected.
        QCOMPARE(rows(view->callerpositions()),
                 (QList<QStringList>{{"Under the Gun +1", "Under the Gun +2", "Under the Gun +3"},
                                     {"Lojack", "Hijack", "Cut Off"},
                                     {"Button", "Small Blind", "Big Blind"}}));
        QCOMPARE(selected(view->callerpositions()), QStringList{"Under the Gun +1"});
        QCOMPARE(selected(view->antesizegroup()), QStringList{"None"});
        QCOMPARE(view->blindslider()->value(), 10.0);
        QCOMPARE(view->blindslider()->maximum(), 25.0);

        // The caller rows follow the shover's seat before its report.
        QCOMPARE(reportsSince(m_app->analytics, before),
                 (QStringList{"Player 10", "Player 10", "Caller Position Under the Gun +1", "Position Under the Gun",
                              "Ante None", "view:SHOW_CALCULATION"}));
    }

    // With abbreviated captions. The situation stored before the screen
    // appears, then taps by caption on the table-size and shover rows.
    void callerSeatsComeAfterTheShover_data()
    {
        // The columns fall into three groups: the state stored beforehand, the taps, and the
        // expected result. An empty lastReports means the reports are not checked, not that none
        // are expected.
        QTest::addColumn<int>("players");
        QTest::addColumn<QString>("storedShover");
        QTest::addColumn<QString>("storedCaller");
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QString>("shover");
        QTest::addColumn<QList<QStringList>>("callers");
        QTest::addColumn<QString>("caller");
        QTest::addColumn<QStringList>("lastReports");

        const QList<QStringList> afterUtgAtTen{{"UTG+1", "UTG+2", "UTG+3"}, {"LJ", "HJ", "CO"}, {"BTN", "SB", "BB"}};
        QTest::newRow("ten players, UTG")
            << 10 << "UTG" << "" << QStringList{} << "UTG" << afterUtgAtTen << "UTG+1" << QStringList{};
        // A stored caller that still sits behind the shover is kept: CO acts after UTG, so it wins
        // over the default UTG+1.
        QTest::newRow("a stored caller after the shover")
            << 10 << "UTG" << "CO" << QStringList{} << "UTG" << afterUtgAtTen << "CO" << QStringList{};
        // Nine players have no UTG+3. The eight seats after UTG are split into two rows of four
        // instead of rows of three.
        QTest::newRow("nine players, UTG")
            << 9 << "UTG" << "" << QStringList{} << "UTG"
            << QList<QStringList>{{"UTG+1", "UTG+2", "LJ", "HJ"}, {"CO", "BTN", "SB", "BB"}} << "UTG+1"
            << QStringList{};
        QTest::newRow("HJ") << 9 << "HJ" << "" << QStringList{} << "HJ"
                            << QList<QStringList>{{"CO", "BTN"}, {"SB", "BB"}} << "CO" << QStringList{};
        // Moving the shover to CO puts the stored LJ in front of it, where it can no longer call.
        // The selection falls to the first seat left, BTN, and the caller is reported before the
        // shover.
        QTest::newRow("UTG to CO with LJ stored")
            << 10 << "UTG" << "LJ" << QStringList{"CO"} << "CO" << QList<QStringList>{{"BTN", "SB", "BB"}}
            << "BTN" << QStringList{"Caller Position BTN", "Position CO"};
        QTest::newRow("SB") << 10 << "UTG" << "" << QStringList{"SB"} << "SB" << QList<QStringList>{{"BB"}} << "BB"
                            << QStringList{"Caller Position BB", "Position SB"};
        // UTG does not exist at a five-handed table, whose seats are HJ, CO, BTN, SB and BB. The
        // shover therefore falls to HJ, the first of them, and the caller to CO.
        QTest::newRow("9 to 5 players with UTG stored")
            << 9 << "UTG" << "" << QStringList{"...", "5"} << "HJ"
            << QList<QStringList>{{"CO", "BTN"}, {"SB", "BB"}} << "CO"
            << QStringList{"Player 5", "Player 5", "Caller Position CO", "Position HJ"};
        // Heads-up leaves only SB and BB, so the shover must be SB and the single caller BB.
        QTest::newRow("2 players") << 10 << "UTG" << "" << QStringList{"...", "2"} << "SB"
                                   << QList<QStringList>{{"BB"}} << "BB" << QStringList{};
    }
    void callerSeatsComeAfterTheShover()
    {
        QFETCH(int, players);
        QFETCH(QString, storedShover);
        QFETCH(QString, storedCaller);
        QFETCH(QStringList, taps);
        QFETCH(QString, shover);
        QFETCH(QList<QStringList>, callers);
        QFETCH(QString, caller);
        QFETCH(QStringList, lastReports);

        // Settings and stored positions go in before openCall(), because the test is about what
        // the screen makes of them when it appears.
        SettingsManager::getInstance().cacheSetting(SettingsType::POSITION_ABBR, true);
        LocalDataManager &state = LocalDataManager::getInstance();
        state.setTotalPlayers(players);
        state.setPlayerPosition(storedShover);
        state.setCallPosition(storedCaller);
        QVERIFY(openCall());
        qsizetype before = m_app->analytics.size();
        for (const QString &step : taps) {
            // Taken again before every tap, so lastReports covers the final tap alone. For the
            // taps "..." and "5", whatever "..." reports is left out of the comparison.
            before = m_app->analytics.size();
            // Table sizes and seats share one list of taps, so both groups are offered for the
            // caption. The caption is also the failure message, which tells which tap went wrong.
            QVERIFY2(tap({call()->players(), call()->positions()}, step), qPrintable(step));
        }
        QCOMPARE(selected(call()->positions()), QStringList{shover});
        QCOMPARE(rows(call()->callerpositions()), callers);
        QCOMPARE(selected(call()->callerpositions()), QStringList{caller});
        if (!lastReports.isEmpty())
            QCOMPARE(reportsSince(m_app->analytics, before), lastReports);
    }

    // The dependency runs one way: the shover decides which callers are offered, but picking a
    // caller must leave the shover alone and report nothing else.
    void callerTapMovesTheCallerOnly()
    {
        QVERIFY(openCall());
        const qsizetype before = m_app->analytics.size();
        QVERIFY(tap({call()->callerpositions()}, "Button"));
        QCOMPARE(selected(call()->callerpositions()), QStringList{"Button"});
        QCOMPARE(selected(call()->positions()), QStringList{"Under the Gun"});
        QCOMPARE(reportsSince(m_app->analytics, before), QStringList{"Caller Position Button"});
        QCOMPARE(LocalDataManager::getInstance().callPosition(), QString());  // stored only on Calculate
    }

    // Calculate and the calculator link store the six fields; the Shove
    // screen then shows the same table size, shover seat and ante.
    void storingTheDescription_data()
    {
        QTest::addColumn<bool>("viaLink");
        QTest::newRow("Calculate") << false;
        QTest::newRow("calculator link") << true;
    }
    void storingTheDescription()
    {
        QFETCH(bool, viaLink);
        QVERIFY(openCall());
        // Tapped from the top down, because a new table size or shover can replace the seats below
        // it. A caller chosen first could be lost to the later taps.
        QVERIFY(tap({call()->players()}, "9"));
        QVERIFY(tap({call()->positions()}, "Hijack"));
        QVERIFY(tap({call()->callerpositions()}, "Big Blind"));
        QVERIFY(tap({call()->antesizegroup()}, "12.5%"));

        const qsizetype before = m_app->analytics.size();
        // The cast gives both arms of the conditional a common type, since the link and the button
        // are reached through different getters.
        click(viaLink ? static_cast<QQuickItem *>(call()->bbcalculator()) : call()->calculate());
        QCOMPARE(m_sent->stored.shown,
                 viaLink ? ApplicationEvent::SHOW_BB_CALCULATOR_VIEW : ApplicationEvent::SHOW_CALCULATION);
        QCOMPARE(m_sent->stored.totalPlayers, 9);
        QCOMPARE(m_sent->stored.action, QString("Call"));
        QCOMPARE(m_sent->stored.bigblind, QString("10"));
        QCOMPARE(m_sent->stored.anteSize, QString("12.5"));
        // The screen shows full captions here, "Hijack" and "Big Blind", yet the stored seats are
        // the short forms HJ and BB. Likewise the ante loses its percent sign.
        QCOMPARE(m_sent->stored.playerPosition, QString("HJ"));
        QCOMPARE(m_sent->stored.callPosition, QString("BB"));
        // Only the first new report is compared, since opening the next screen may add its own.
        // value(0) yields an empty string when there is no report, so the comparison fails instead
        // of reading past the end.
        QCOMPARE(reportsSince(m_app->analytics, before).value(0),
                 viaLink ? QString("Big Blind Calculator") : QString("Calculate"));
        QVERIFY(m_app->waitForScreen(viaLink ? "BBCalcualtorViewMediator" : "CalculationViewMediator"));

        // The Shove screen is opened without touching its buttons, so its selections can only come
        // from what the Call screen stored.
        ApplicationFacade::getInstance().sendNotification(ApplicationEvent::SHOW_SHOVE);
        QVERIFY(m_app->waitForScreen("ShoveViewMediator"));
        auto *shove = m_app->screen<ShoveView>();
        QCOMPARE(selected(shove->players()), QStringList{"9"});
        QCOMPARE(selected(shove->positions()), QStringList{"Hijack"});
        if (!viaLink)  // the calculator keeps the ante in its own way
            QCOMPARE(selected(shove->antesizegroup()), QStringList{"12.5%"});

        // Coming back shows that the caller was stored as well, a field the checks on the Shove
        // screen do not cover.
        QVERIFY(reopen(*m_app, ApplicationEvent::SHOW_CALL, "CallViewMediator"));
        QCOMPARE(selected(call()->callerpositions()), QStringList{"Big Blind"});
    }

    void stackFromTheCalculator()
    {
        QVERIFY(openCall());
        click(call()->bbcalculator());
        QVERIFY(m_app->waitForScreen("BBCalcualtorViewMediator"));
        // Stands in for a result worked out in the calculator. The slider does not keep 12.3 but
        // comes to rest at 12.5, and Calculate then stores the slider's 12.5, not the number
        // written here.
        LocalDataManager::getInstance().setBigblind("12.3");
        ApplicationFacade::getInstance().sendNotification(ApplicationEvent::BACK_FROM_BB_CALCULATOR_VIEW);
        QVERIFY(m_app->waitForScreen("CallViewMediator"));
        QCOMPARE(call()->blindslider()->value(), 12.5);
        click(call()->calculate());
        QCOMPARE(m_sent->stored.bigblind, QString("12.5"));
    }

    // The caller rows lie below the fold at 360 by 640; a finger dragged up
    // over the buttons brings them into view without pressing any.
    void aDragOverTheButtonsScrollsTheScreen()
    {
        QVERIFY(openCall());
        // Positions are measured next, so the layout has to come to rest first.
        settle(m_app->window());
        QQuickItem *lastRow = rowsOf(call()->callerpositions()).constLast();
        const QRectF screen(QPointF(0, 0), call()->size());
        // Maps the row afresh on each call, so the answer follows the scrolling. The row counts as
        // visible when its bottom edge is above a strip as high as Calculate at the foot of the
        // view: with a view 640 high and a button 60 high, the limit would be 580.
        const auto onScreen = [&] {
            return call()->mapRectFromItem(lastRow, QRectF(QPointF(0, 0), lastRow->size())).bottom()
                <= screen.bottom() - call()->calculate()->height();
        };
        // The row must start out of sight, or the check after the drag would hold without any
        // scrolling.
        QVERIFY(!onScreen());
        const qsizetype before = m_app->analytics.size();
        // The drag starts on a shover button that is not selected. If the press were taken as a
        // tap, the selection would move from Under the Gun to Lojack and a report would be added,
        // which the last two checks would notice.
        ToggleButton *over = find(call()->positions(), "Lojack");
        const QPoint from = over->mapToScene(QPointF(over->width() / 2, over->height() / 2)).toPoint();
        const QPoint to = from - QPoint(0, int(call()->height() / 2));
        QTest::mousePress(m_app->window(), Qt::LeftButton, Qt::NoModifier, from);
        // Moves in twenty small steps with 20 ms between them, like a finger, instead of one jump.
        // Over a drag of 320 pixels each step is 16, and step 20 lands exactly on the release
        // point.
        constexpr int steps = 20;
        for (int step = 1; step <= steps; ++step)
            QTest::mouseMove(m_app->window(), from + (to - from) * step / steps, 20);
        QTest::mouseRelease(m_app->window(), Qt::LeftButton, Qt::NoModifier, to);
        // Polled, because the content may still be moving after the release.
        QTRY_VERIFY(onScreen());
        QCOMPARE(m_app->analytics.size(), before);
        QCOMPARE(selected(call()->positions()), QStringList{"Under the Gun"});
    }

    // At ten players the caller rows start below the fold; choosing the
    // shover glides them wholly into view, clear of Calculate.
    void choosingTheShoverBringsTheCallerRowsIntoView_data()
    {
        QTest::addColumn<QString>("shover");
        QTest::addColumn<int>("callerRows");
        QTest::newRow("Cut Off: one row") << "Cut Off" << 1;
        // Under the Gun is already selected at this point, so this row shows that tapping the
        // current shover again also brings the callers into view.
        QTest::newRow("Under the Gun again: three rows") << "Under the Gun" << 3;
    }
    void choosingTheShoverBringsTheCallerRowsIntoView()
    {
        QFETCH(QString, shover);
        QFETCH(int, callerRows);
        QVERIFY(openCall());
        settle(m_app->window());
        QQuickItem *scroller = call()->scroller();
        QQuickItem *callers = call()->callingpositiontipgroup();
        QVERIFY(scroller && callers);
        // Both rectangles are taken in scene coordinates on each call, so they can be compared
        // although the group moves inside the scroller. The whole group has to fit, not just its
        // top.
        const auto inView = [&] {
            const QRectF view = scroller->mapRectToScene(scroller->boundingRect());
            return view.contains(callers->mapRectToScene(callers->boundingRect()));
        };
        QVERIFY(!inView());

        QVERIFY(tap({call()->positions()}, shover));
        // The rectangles are only final once the glide has ended; measuring earlier would catch
        // the rows halfway.
        QTRY_VERIFY(!call()->gliding());
        QCOMPARE(rowsOf(call()->callerpositions()).size(), callerRows);
        QVERIFY(inView());
        const QRectF calculate = call()->calculate()->mapRectToScene(call()->calculate()->boundingRect());
        // Lying inside the scroller does not by itself rule out an overlap with the button, so the
        // lower edge is also held against the top of Calculate.
        QVERIFY(callers->mapRectToScene(callers->boundingRect()).bottom() <= calculate.top());
    }

    // The glide is cut short by leaving the screen: Calculate while it runs
    // must leave without a word from Qt's animation timer.
    void leavingWhileTheCallerRowsGlideIn_data()
    {
        QTest::addColumn<int>("afterMs");
        // The delays spread the interruption over the glide, from a tap on Calculate straight
        // after the shover's to one 100 ms later.
        for (const int ms : {0, 5, 20, 50, 100})
            QTest::newRow(qPrintable(QStringLiteral("%1 ms into the glide").arg(ms))) << ms;
    }
    void leavingWhileTheCallerRowsGlideIn()
    {
        QFETCH(int, afterMs);
        QVERIFY(openCall());
        ToggleButton *shover = find(call()->positions(), QStringLiteral("Under the Gun +3"));
        QVERIFY(shover);
        Pointer::click(shover);
        QTest::qWait(afterMs);
        Pointer::click(call()->calculate());
        QVERIFY(m_app->waitForScreen(QStringLiteral("CalculationViewMediator")));
        // Keeps the event loop turning after the screen has changed, so that a late timer warning
        // is raised while this test is still running and counts against it.
        QTest::qWait(300);
    }

    void tipButtonsShowTheirTips_data()
    {
        // button and target are property names of CallView, looked up at run time, so one test
        // body serves all the tips.
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QString>("tip");
        QTest::newRow("players") << QByteArray("playertip") << QByteArray("playertipgroup") << TipType::PLAYER_TIP;
        QTest::newRow("stack") << QByteArray("blindtip") << QByteArray("bigblindgroup") << TipType::CALL_BIG_BLIND_TIP;
        QTest::newRow("ante") << QByteArray("antetip") << QByteArray("antetipgroup") << TipType::ANTE_TIP;
        QTest::newRow("shover") << QByteArray("shovingpositiontip") << QByteArray("shovepositiontipgroup")
                                << TipType::CALL_SHOVE_POSITION_TIP;
        QTest::newRow("caller") << QByteArray("callingpositiontip") << QByteArray("callingpositiontipgroup")
                                << TipType::CALL_CALLING_POSITION_TIP;
        QTest::newRow("other caller") << QByteArray("othercallertip") << QByteArray("othercallergroup")
                                      << TipType::CALL_OTHER_CALLER_TIP;
    }
    void tipButtonsShowTheirTips()
    {
        QFETCH(QByteArray, button);
        QFETCH(QByteArray, target);
        QFETCH(QString, tip);
        QVERIFY(openCall());
        // An unknown property name or a wrong type gives a null pointer, which the next line turns
        // into a failure before the click.
        auto *tipButton = call()->property(button).value<TipButton *>();
        QVERIFY(tipButton && tipButton->isVisible());
        click(tipButton);
        QCOMPARE(m_sent->tips.size(), 1);
        // The tip must point at the group it explains, not at the small button that was tapped.
        QCOMPARE(m_sent->tips[0].target.data(), call()->property(target).value<QQuickItem *>());
        QCOMPARE(m_sent->tips[0].tip, tip);
        QVERIFY(!m_sent->tips[0].b);
    }

    void withoutHelpNoTipButtonIsShown()
    {
        // Set before the screen opens, so this covers a first appearance with help turned off, not
        // a change while the screen is showing.
        SettingsManager::getInstance().cacheSetting(SettingsType::HELP_POSITION, false);
        QVERIFY(openCall());
        CallView *view = call();
        for (TipButton *tipButton : {view->playertip(), view->antetip(), view->blindtip(), view->shovingpositiontip(),
                                     view->callingpositiontip(), view->othercallertip()})
            QVERIFY(!tipButton->isVisible());
    }

private:
    // Asks the harness every time instead of keeping a pointer, because some tests leave the
    // screen and come back to it.
    CallView *call() const { return m_app->screen<CallView>(); }
    // The result has to be checked before call() is used, since the screen is only known to be up
    // when the wait succeeds.
    bool openCall()
    {
        ApplicationFacade::getInstance().sendNotification(ApplicationEvent::SHOW_CALL);
        return m_app->waitForScreen("CallViewMediator");
    }

    std::unique_ptr<AppHarness> m_app;
    // Declared after m_app, so that even without cleanup() the recorder would be destroyed before
    // the application.
    std::unique_ptr<SentRecorder> m_sent;
};

// The class is defined in a source file, so the moc output for its Q_OBJECT has to be included
// below it.
QTEST_MAIN(TestCallView)
#include "tst_callview.moc"

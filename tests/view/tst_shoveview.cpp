/*
 * Runs the shove input screen inside a started application and checks it from the outside: button
 * rows, selections, slider, tips, reported analytics and the description handed on when the screen
 * is left. Settings and calculation state live in shared singletons, so a test first writes them
 * there and then reopens the screen, which is built from them. Taps go by caption on the live
 * view, and results are read from the rows, from LocalDataManager and from the recorder of sent
 * notifications. A table-size tap reaches the shared state at once, while seat and stack are
 * stored only by Calculate or the calculator link.
 */
#include "AppHarness.h"
#include "ApplicationFacade.h"
#include "InputScreenProbe.h"
#include "LookPart.h"
#include "Pointer.h"
#include "TestEnvironment.h"
#include "events/ApplicationEvent.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/SettingsManager.h"
#include "types/SettingsType.h"
#include "types/TipType.h"
#include "view/QuickTipRecord.h"
#include "view/components/BlueHSlider.h"
#include "view/components/ShoveView.h"
#include "view/components/TapArea.h"
#include "view/components/TipButton.h"
#include "view/components/ToggleButton.h"

#include <QtTest>

using namespace InputScreenProbe;

namespace {
// The table-size row of a first run: the five default sizes, then the button that opens and closes
// the full list.
const QStringList shortSizes{"10", "9", "8", "7", "6", "..."};
// Seats offered for ten players, row by row. A table of n players offers n - 1 seats, so ten give
// nine and two leave only the Small Blind.
const QList<QStringList> tenSeats{{"Under the Gun", "Under the Gun +1", "Under the Gun +2"},
                                  {"Under the Gun +3", "Lojack", "Hijack"},
                                  {"Cut Off", "Button", "Small Blind"}};
}  // namespace

// Each test function, and each data row, gets an application of its own from init(), so screens
// and recordings do not carry over from one row to the next.
class TestShoveView : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Set before the application starts, so that a warning during start-up counts as well.
        TestEnvironment::failOnWarnings();
        m_app = std::make_unique<AppHarness>();
        QVERIFY(m_app->start());
        // The recorder lives within the application's lifetime: it is made once start() has
        // succeeded and cleanup() drops it first.
        m_sent = std::make_unique<SentRecorder>();
    }
    void cleanup()
    {
        // Reverse order of init(): the recorder goes while the application still exists.
        m_sent.reset();
        m_app.reset();
    }

    void firstAppearanceShowsTheDefaults()
    {
        ShoveView *view = shove();
        QVERIFY(view);
        QCOMPARE(rows(view->players()), QList<QStringList>{shortSizes});
        // selected() gives a list, so comparing with a single caption also proves that no second
        // button of the group is selected.
        QCOMPARE(selected(view->players()), QStringList{"10"});
        QCOMPARE(rows(view->antesizegroup()),
                 (QList<QStringList>{{"None", "10%", "12.5%", "16.67%", "25%"}}));
        QCOMPARE(selected(view->antesizegroup()), QStringList{"None"});
        QCOMPARE(rows(view->positions()), tenSeats);
        QCOMPARE(selected(view->positions()), QStringList{"Under the Gun"});

        // The slider starts at 10 on a grid of half big blinds from 1 to 25; the label shows one
        // decimal even for a whole number at this step.
        BlueHSlider *slider = view->blindslider();
        QCOMPARE(slider->value(), 10.0);
        QCOMPARE(slider->minimum(), 1.0);
        QCOMPARE(slider->maximum(), 25.0);
        QCOMPARE(slider->stepSize(), 0.5);
        QCOMPARE(slider->dataLabelText(), QString("10.0 BB"));

        QStringList seatCodes;
        // The buttons show long names, but each record carries a short code as its data. That code
        // is what gets stored as the player position, for example "HJ" for Hijack.
        for (const OptionRecord &seat : LocalDataManager::getInstance().playerPositions())
            seatCodes << seat.data.toString();
        QCOMPARE(seatCodes, (QStringList{"UTG", "UTG+1", "UTG+2", "UTG+3", "LJ", "HJ", "CO", "BTN", "SB"}));

        // The selections report in the order the screen builds its groups; the
        // table size's once more after its rows.
        const qsizetype start = m_app->analytics.indexOf("event:uiEvents/click/Player 10");
        // indexOf() gives -1 when nothing matches, which would be no valid start for
        // reportsSince(). Starting at the first table-size report leaves out whatever start-up
        // reported before it.
        QVERIFY(start >= 0);
        QCOMPARE(reportsSince(m_app->analytics, start),
                 (QStringList{"Player 10", "Player 10", "Ante None", "Position Under the Gun", "view:SHOW_SHOVE"}));
    }

    // Taps by caption, in order, on the table-size, seat and ante rows;
    // "<calculator>" stores the description on the way to the big blind
    // calculator, "<return>" comes back from it and "<reopen>" leaves by a tab
    // and returns.
    void tapsRebuildTheRows_data()
    {
        // Defaults are positions in the full list of sizes, which runs down from 10 to 2: 0 is 10
        // players, 4 is 6 and 8 is 2.
        QTest::addColumn<QList<int>>("defaults");
        QTest::addColumn<bool>("abbr");
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QList<QStringList>>("sizes");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QList<QStringList>>("seats");
        QTest::addColumn<QString>("seat");

        const QList<int> firstRun{0, 1, 2, 3, 4};
        const QList<QStringList> fullSizes{{"10", "9", "8", "7", "6"}, {"5", "4", "3", "2", "..."}};
        // Opening the list changes neither size nor seat; the nine sizes and "..." split into two
        // rows of five.
        QTest::newRow("... opens the full list")
            << firstRun << false << QStringList{"..."} << fullSizes << "10" << tenSeats << "Under the Gun";
        QTest::newRow("... again closes it") << firstRun << false << QStringList{"...", "..."}
                                             << QList<QStringList>{shortSizes} << "10" << tenSeats << "Under the Gun";
        // No default is smaller than 4, so 4 takes the last place, that of 6. Four players leave
        // three seats, and the first of them is selected because the Under the Gun seat is gone.
        QTest::newRow("4 from the full list")
            << firstRun << false << QStringList{"...", "4"}
            << QList<QStringList>{{"10", "9", "8", "7", "4", "..."}} << "4"
            << QList<QStringList>{{"Cut Off", "Button", "Small Blind"}} << "Cut Off";
        QTest::newRow("2 players") << firstRun << false << QStringList{"...", "2"}
                                   << QList<QStringList>{{"10", "9", "8", "7", "2", "..."}} << "2"
                                   << QList<QStringList>{{"Small Blind"}} << "Small Blind";
        // 8 is a default already, so the short row returns unchanged with another selection. Its
        // seven seats split into rows of four and three.
        QTest::newRow("a default from the full list")
            << firstRun << false << QStringList{"...", "8"} << QList<QStringList>{shortSizes} << "8"
            << QList<QStringList>{{"Under the Gun", "Under the Gun +1", "Lojack", "Hijack"},
                                  {"Cut Off", "Button", "Small Blind"}}
            << "Under the Gun";
        QTest::newRow("a stand-in size gives way to the next")
            << firstRun << false << QStringList{"...", "4", "...", "5"}
            << QList<QStringList>{{"10", "9", "8", "7", "5", "..."}} << "5"
            << QList<QStringList>{{"Hijack", "Cut Off"}, {"Button", "Small Blind"}} << "Hijack";
        // The size is in the shared state from the tap on, so the rebuilt screen has to make room
        // for 4 again although it is not a default.
        QTest::newRow("the chosen size is kept on return")
            << firstRun << false << QStringList{"...", "4", "<reopen>"}
            << QList<QStringList>{{"10", "9", "8", "7", "4", "..."}} << "4"
            << QList<QStringList>{{"Cut Off", "Button", "Small Blind"}} << "Cut Off";
        // Cut Off exists at both 9 and 8 players, yet the first seat is selected after the change,
        // because a tapped seat is not stored and the new rows start from the stored one.
        QTest::newRow("a seat tapped is not carried over")
            << firstRun << false << QStringList{"9", "Cut Off", "8"} << QList<QStringList>{shortSizes} << "8"
            << QList<QStringList>{{"Under the Gun", "Under the Gun +1", "Lojack", "Hijack"},
                                  {"Cut Off", "Button", "Small Blind"}}
            << "Under the Gun";
        // The same taps with a trip to the calculator between them: leaving stores Cut Off, so the
        // rows built for 8 players select it.
        QTest::newRow("a stored seat comes back")
            << firstRun << false << QStringList{"9", "Cut Off", "<calculator>", "<return>", "8"}
            << QList<QStringList>{shortSizes} << "8"
            << QList<QStringList>{{"Under the Gun", "Under the Gun +1", "Lojack", "Hijack"},
                                  {"Cut Off", "Button", "Small Blind"}}
            << "Cut Off";
        // Defaults 10, 8, 6, 4 and 2: a size takes the place of the first
        // default below it, or of the last one.
        const QList<int> everyOther{0, 2, 4, 6, 8};
        // The first default below 9 is 8, so 8 gives way and 10 stays. Eight seats split evenly,
        // four and four, here with the short captions.
        QTest::newRow("9 among every other size")
            << everyOther << true << QStringList{"...", "9"}
            << QList<QStringList>{{"10", "9", "6", "4", "2", "..."}} << "9"
            << QList<QStringList>{{"UTG", "UTG+1", "UTG+2", "LJ"}, {"HJ", "CO", "BTN", "SB"}} << "UTG";
        // The first default below 5 is 4, so the replaced size sits in the middle of the row and 2
        // keeps its place.
        QTest::newRow("5 among every other size")
            << everyOther << true << QStringList{"...", "5"}
            << QList<QStringList>{{"10", "8", "6", "5", "2", "..."}} << "5"
            << QList<QStringList>{{"HJ", "CO"}, {"BTN", "SB"}} << "HJ";
        QTest::newRow("3 among every other size")
            << everyOther << true << QStringList{"...", "3"}
            << QList<QStringList>{{"10", "8", "6", "4", "3", "..."}} << "3" << QList<QStringList>{{"BTN", "SB"}}
            << "BTN";
        // With 10 as the only default there is nothing below 4, so the last default, 10 itself, is
        // replaced. "..." has to remain, as it leads back to the other sizes.
        QTest::newRow("a single default gives way, ... stays")
            << QList<int>{0} << true << QStringList{"...", "4"} << QList<QStringList>{{"4", "..."}} << "4"
            << QList<QStringList>{{"CO", "BTN", "SB"}} << "CO";
    }
    void tapsRebuildTheRows()
    {
        QFETCH(QList<int>, defaults);
        QFETCH(bool, abbr);
        QFETCH(QStringList, taps);
        QFETCH(QList<QStringList>, sizes);
        QFETCH(QString, size);
        QFETCH(QList<QStringList>, seats);
        QFETCH(QString, seat);

        SettingsManager &settings = SettingsManager::getInstance();
        // The order matters: both settings are cached, the player array is refreshed from the
        // defaults, and only then is the screen reopened, so that its rows are built from the new
        // values.
        settings.cacheSetting(SettingsType::DEFAULT_PLAYERS, QVariant::fromValue(defaults));
        settings.cacheSetting(SettingsType::POSITION_ABBR, abbr);
        LocalDataManager::getInstance().updatePlayerArray();
        QVERIFY(reopenShove());

        // shove() is asked again at every step, because a step may have replaced the view or
        // rebuilt its rows; a pointer kept from an earlier step could be out of date.
        for (const QString &step : taps) {
            if (step == "<reopen>") {
                QVERIFY(reopenShove());
            } else if (step == "<calculator>") {
                click(shove()->bbcalculator());
                QVERIFY(m_app->waitForScreen("BBCalcualtorViewMediator"));
            } else if (step == "<return>") {
                // The notification is sent directly instead of tapping the calculator's own
                // controls, so the test depends only on how the shove screen comes back.
                ApplicationFacade::getInstance().sendNotification(ApplicationEvent::BACK_FROM_BB_CALCULATOR_VIEW);
                QVERIFY(m_app->waitForScreen("ShoveViewMediator"));
            } else {
                // The caption is looked up in the three groups together, so a row of test data
                // need not say which group it means. A caption that is not on the screen fails
                // with its name in the message.
                QVERIFY2(tap({shove()->players(), shove()->positions(), shove()->antesizegroup()}, step),
                         qPrintable(step));
            }
        }
        ShoveView *view = shove();
        QVERIFY(view);
        QCOMPARE(rows(view->players()), sizes);
        QCOMPARE(selected(view->players()), QStringList{size});
        // Checks the shared state beside the button, since the two could drift apart.
        QCOMPARE(LocalDataManager::getInstance().totalPlayers(), size.toInt());
        QCOMPARE(rows(view->positions()), seats);
        QCOMPARE(selected(view->positions()), QStringList{seat});
    }

    // The full list's rows are built under the finger that tapped "...": the
    // second tap of a double tap lands on the size now in its place.
    void doubleTapOnTheMoreButtonOpensTheListOnly()
    {
        ToggleButton *more = find(shove()->players(), "...");
        QVERIFY(more);
        // The second press follows after 150 ms, close enough to count as the other half of a
        // double tap.
        Pointer::doubleTap(more, 150);
        const QList<QStringList> fullSizes{{"10", "9", "8", "7", "6"}, {"5", "4", "3", "2", "..."}};
        QCOMPARE(rows(shove()->players()), fullSizes);
        // Had the second half counted, it would have picked the size now under the finger, and
        // both the selection and the stored total would have left 10.
        QCOMPARE(selected(shove()->players()), QStringList{"10"});
        QCOMPARE(LocalDataManager::getInstance().totalPlayers(), 10);

        // A tap of its own on the size that took the place of "..." picks it.
        QVERIFY(tap({shove()->players()}, "6"));
        QCOMPARE(LocalDataManager::getInstance().totalPlayers(), 6);
    }

    // At 360 by 640 every choice fits above Calculate, even with every table
    // size on offer and ten players' seats.
    void theFullListFitsAboveCalculate()
    {
        // The first-run table of ten already has the most seats, so opening the size list gives
        // the tallest layout: two rows of sizes above three rows of seats.
        QVERIFY(tap({shove()->players()}, "..."));
        // Positions are valid only once the layout has been worked out, so the window settles
        // before anything is measured.
        settle(m_app->window());
        ShoveView *view = shove();
        QCOMPARE(view->window()->size(), QSize(360, 640));
        QCOMPARE(rowsOf(view->players()).size(), 2);
        QCOMPARE(rowsOf(view->positions()).size(), 3);
        const QRectF calculate = view->calculate()->mapRectToScene(view->calculate()->boundingRect());
        for (QQuickItem *group : {view->players(), view->antesizegroup(), view->positions()})
            for (QQuickItem *row : rowsOf(group)) {
                // Rows and the Calculate button have different parents, so both are compared in
                // scene coordinates. The first caption of a row names it when the check fails.
                const QRectF place = row->mapRectToScene(row->boundingRect());
                QVERIFY2(place.top() >= 0 && place.bottom() <= calculate.top(), qPrintable(buttons(row).first()->label()));
            }
    }

    // Opening the list rebuilds the rows and so reports the unchanged size twice and the seat
    // once. Tapping 4 does the same with the new values, Cut Off being the first seat left. The
    // seat tap rebuilds nothing and reports once.
    void tableSizeTapReportsItsSizeThenTheSeat()
    {
        const qsizetype before = m_app->analytics.size();
        QVERIFY(tap({shove()->players()}, "..."));
        QVERIFY(tap({shove()->players()}, "4"));
        QVERIFY(tap({shove()->positions()}, "Button"));
        QCOMPARE(reportsSince(m_app->analytics, before),
                 (QStringList{"Player 10", "Player 10", "Position Under the Gun", "Player 4", "Player 4",
                              "Position Cut Off", "Position Button"}));
        QCOMPARE(selected(shove()->positions()), QStringList{"Button"});
    }

    // Calculate and the calculator link store the situation on the screen; a
    // screen built afterwards preselects it, whichever ante captions are shown.
    void storingTheDescription_data()
    {
        // The ante is stored as a per cent figure without its sign, whatever captions are on show:
        // "12.5%" becomes "12.5" and "None" becomes "0".
        QTest::addColumn<bool>("viaLink");
        QTest::addColumn<QString>("anteType");
        QTest::addColumn<QString>("ante");
        QTest::addColumn<QString>("storedAnte");
        QTest::newRow("Calculate, per cent") << false << SettingsType::ANTE_TYPE_PERCENTAGE << "12.5%" << "12.5";
        // A small blind is half a big blind, so a third of it is 50 / 3, stored as 16.666 per cent
        // of the big blind.
        QTest::newRow("Calculate, small blind fraction") << false << SettingsType::ANTE_TYPE_FRACTION_SB << "1/3"
                                                         << "16.666";
        QTest::newRow("link, big blind fraction") << true << SettingsType::ANTE_TYPE_FRACTION_BB << "None" << "0";
        QTest::newRow("link, per cent") << true << SettingsType::ANTE_TYPE_PERCENTAGE << "25%" << "25";
    }
    void storingTheDescription()
    {
        QFETCH(bool, viaLink);
        QFETCH(QString, anteType);
        QFETCH(QString, ante);
        QFETCH(QString, storedAnte);
        // The ante captions depend on this setting, so it is cached before the screen is rebuilt;
        // otherwise a caption such as "1/3" could not be found.
        SettingsManager::getInstance().cacheSetting(SettingsType::ANTE_TYPE, anteType);
        QVERIFY(reopenShove());

        QVERIFY(tap({shove()->antesizegroup()}, ante));
        QCOMPARE(selected(shove()->antesizegroup()), QStringList{ante});
        QVERIFY(tap({shove()->players()}, "9"));
        QVERIFY(tap({shove()->positions()}, "Hijack"));
        LocalDataManager &state = LocalDataManager::getInstance();
        QCOMPARE(state.playerPosition(), QString("UTG"));  // a tap alone stores no seat

        const qsizetype before = m_app->analytics.size();
        if (viaLink)
            click(shove()->bbcalculator());
        else
            click(shove()->calculate());
        // Checked without waiting for the next screen: the description has to be complete by the
        // time the notification that opens it goes out.
        QCOMPARE(m_sent->stored.shown,
                 viaLink ? ApplicationEvent::SHOW_BB_CALCULATOR_VIEW : ApplicationEvent::SHOW_CALCULATION);
        QCOMPARE(m_sent->stored.action, QString("Shove"));
        // The slider's value is stored without a needless decimal: the first-run text "10.0"
        // becomes "10".
        QCOMPARE(m_sent->stored.bigblind, QString("10"));
        QCOMPARE(m_sent->stored.playerPosition, QString("HJ"));
        QCOMPARE(m_sent->stored.anteSize, storedAnte);
        QCOMPARE(m_sent->stored.totalPlayers, 9);
        // value(0) gives an empty string when nothing was reported, so a missing report fails the
        // comparison instead of reading past the end.
        QCOMPARE(reportsSince(m_app->analytics, before).value(0),
                 viaLink ? QString("Big Blind Calculator") : QString("Calculate"));
        QVERIFY(m_app->waitForScreen(viaLink ? "BBCalcualtorViewMediator" : "CalculationViewMediator"));

        // The calculator keeps the ante in its own way; the rest comes back.
        QVERIFY(reopenShove());
        QCOMPARE(selected(shove()->players()), QStringList{"9"});
        QCOMPARE(selected(shove()->positions()), QStringList{"Hijack"});
        if (!viaLink)
            QCOMPARE(selected(shove()->antesizegroup()), QStringList{ante});
    }

    // What the big blind calculator leaves in the calculation state reaches
    // the slider on the step grid, within 1 to 25, and Calculate stores that.
    void stackFromTheCalculator_data()
    {
        // A stack is rounded to the nearest step and kept within the slider's range: 12.3 at 0.5
        // is 24.6 steps, rounded to 25, which gives 12.5.
        QTest::addColumn<double>("step");
        QTest::addColumn<QString>("bigblind");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("stored");
        QTest::newRow("12.3 at 0.5") << 0.5 << "12.3" << 12.5 << "12.5 BB" << "12.5";
        QTest::newRow("12.3 at 0.1") << 0.1 << "12.3" << 12.3 << "12.3 BB" << "12.3";
        // 7.3 at 0.2 is 36.5 steps; the half goes up to 37, which gives 7.4.
        QTest::newRow("7.3 at 0.2, halves up") << 0.2 << "7.3" << 7.4 << "7.4 BB" << "7.4";
        // With a whole step the label drops its decimal, so it reads "13 BB", while a step of 0.5
        // shows "25.0 BB" for a whole value too.
        QTest::newRow("12.5 at 1, halves up") << 1.0 << "12.5" << 13.0 << "13 BB" << "13";
        QTest::newRow("above 25") << 0.5 << "31.7" << 25.0 << "25.0 BB" << "25";
        // 0.4 lies below the slider's minimum and comes up to 1.
        QTest::newRow("below the smallest stack") << 0.1 << "0.4" << 1.0 << "1.0 BB" << "1";
        QTest::newRow("the first-run text") << 0.5 << "10.0" << 10.0 << "10.0 BB" << "10";
    }
    void stackFromTheCalculator()
    {
        QFETCH(double, step);
        QFETCH(QString, bigblind);
        QFETCH(double, value);
        QFETCH(QString, label);
        QFETCH(QString, stored);

        // The state is changed while the calculator is open, as a user would do it, so the new
        // step and stack take effect when the shove screen appears again.
        click(shove()->bbcalculator());
        QVERIFY(m_app->waitForScreen("BBCalcualtorViewMediator"));
        SettingsManager::getInstance().cacheSetting(SettingsType::SLIDER_TYPE, step);
        LocalDataManager &state = LocalDataManager::getInstance();
        state.setBigblind(bigblind);
        // A walk under way on the result screen ends when the screen appears.
        state.setLastBigBlind(4.5);
        state.setLastShovePosition("LJ");
        ApplicationFacade::getInstance().sendNotification(ApplicationEvent::BACK_FROM_BB_CALCULATOR_VIEW);
        QVERIFY(m_app->waitForScreen("ShoveViewMediator"));
        // Both walk values set above must be gone: -1.0 and an empty seat stand for no walk.
        QCOMPARE(state.lastBigBlind(), -1.0);
        QCOMPARE(state.lastShovePosition(), QString());

        BlueHSlider *slider = shove()->blindslider();
        QCOMPARE(slider->stepSize(), step);
        // QCOMPARE compares doubles with a small relative tolerance, so a value such as 7.4 need
        // not match to the last bit.
        QCOMPARE(slider->value(), value);
        QCOMPARE(slider->dataLabelText(), label);
        click(shove()->calculate());
        QCOMPARE(m_sent->stored.bigblind, stored);
    }

    void draggingTheSlider_data()
    {
        QTest::addColumn<double>("towards");  // multiple of the slider's width
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("stored");
        // Both drags end 2 per cent of the width beyond the track, so the value has to stop at the
        // limit instead of following the finger.
        QTest::newRow("past the right end") << 1.02 << 25.0 << "25";
        QTest::newRow("past the left end") << -0.02 << 1.0 << "1";
    }
    void draggingTheSlider()
    {
        QFETCH(double, towards);
        QFETCH(double, value);
        QFETCH(QString, stored);
        BlueHSlider *slider = shove()->blindslider();
        reveal(slider);
        QQuickItem *thumb = slider->thumb();
        // The drag has to start on the thumb, and its points are given in the slider's
        // coordinates, so the thumb's middle is mapped there first. Keeping y the same makes the
        // drag purely horizontal.
        const QPointF from = thumb->mapToItem(slider, QPointF(thumb->width() / 2, thumb->height() / 2));
        const qsizetype before = m_app->analytics.size();
        Pointer::drag(slider, from.x(), from.y(), slider->width() * towards, from.y());
        QCOMPARE(slider->value(), value);
        // At either end the value label keeps the screen's margin, as the
        // slider does.
        settle(m_app->window());
        // The label is centred nowhere in this check; only its two edges count, in scene
        // coordinates, with one pixel of tolerance on the right.
        const QRectF label = lookPart(slider, "dataLabel")->mapRectToScene(lookPart(slider, "dataLabel")->boundingRect());
        const QRectF track = slider->mapRectToScene(slider->boundingRect());
        QVERIFY2(label.left() >= track.left() && label.right() <= track.right() + 1,
                 qPrintable(QStringLiteral("label %1..%2, slider %3..%4")
                                .arg(label.left()).arg(label.right()).arg(track.left()).arg(track.right())));
        QCOMPARE(m_app->analytics.size(), before);  // moving the slider reports nothing
        QCOMPARE(LocalDataManager::getInstance().bigblind(), QString("10.0"));  // nor stores
        click(shove()->calculate());
        QCOMPARE(m_sent->stored.bigblind, stored);
    }

    void tipButtonsShowTheirTips_data()
    {
        // Tip buttons and their targets are named by property, so these strings must match the
        // view's property names exactly.
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QString>("tip");
        QTest::newRow("players") << QByteArray("playertip") << QByteArray("playertipgroup") << TipType::PLAYER_TIP;
        QTest::newRow("stack") << QByteArray("blindtip") << QByteArray("bigblindgroup")
                               << TipType::SHOVE_BIG_BLIND_TIP;
        QTest::newRow("ante") << QByteArray("antetip") << QByteArray("antetipgroup") << TipType::ANTE_TIP;
        QTest::newRow("seat") << QByteArray("positiontip") << QByteArray("positiontipgroup")
                              << TipType::SHOVE_POSITION_TIP;
    }
    void tipButtonsShowTheirTips()
    {
        QFETCH(QByteArray, button);
        QFETCH(QByteArray, target);
        QFETCH(QString, tip);
        // An unknown property name gives a null pointer here, which the next check catches before
        // isVisible() is called.
        auto *tipButton = shove()->property(button).value<TipButton *>();
        QVERIFY(tipButton && tipButton->isVisible());
        click(tipButton);
        // One tap must send exactly one tip, pointing at the very item the view exposes and not
        // merely at one like it.
        QCOMPARE(m_sent->tips.size(), 1);
        QCOMPARE(m_sent->tips[0].target.data(), shove()->property(target).value<QQuickItem *>());
        QCOMPARE(m_sent->tips[0].tip, tip);
        QVERIFY(!m_sent->tips[0].b);
    }

    void withoutHelpTheTipsGoAndTheGroupsCloseUp()
    {
        const QList<QQuickItem *> groupsWithHelp{shove()->antesizegroup(), shove()->bigblindgroup(),
                                                 shove()->positions()};
        settle(m_app->window());
        // Only the numbers are kept across the reopening, since the items measured here belong to
        // the view that is about to be replaced.
        QList<double> tops;
        for (QQuickItem *group : groupsWithHelp)
            tops << group->mapToScene(QPointF(0, 0)).y();

        SettingsManager::getInstance().cacheSetting(SettingsType::HELP_POSITION, false);
        QVERIFY(reopenShove());
        settle(m_app->window());
        ShoveView *view = shove();
        for (TipButton *tipButton : {view->playertip(), view->antetip(), view->positiontip(), view->blindtip()})
            QVERIFY(!tipButton->isVisible());
        // Same order as groupsWithHelp, because the old and new heights are compared by index.
        const QList<QQuickItem *> groups{view->antesizegroup(), view->bigblindgroup(), view->positions()};
        for (qsizetype i = 0; i < groups.size(); ++i)
            QVERIFY2(groups[i]->mapToScene(QPointF(0, 0)).y() < tops[i], qPrintable(QString::number(i)));
        // Whatever the groups' new places, the rows still work.
        QVERIFY(tap({view->positions()}, "Lojack"));
        QCOMPARE(selected(view->positions()), QStringList{"Lojack"});
    }

private:
    // Asks the application for its current screen on every call, so it follows reopenShove(). Do
    // not keep the result across a change of screen.
    ShoveView *shove() const { return m_app->screen<ShoveView>(); }
    bool reopenShove() { return reopen(*m_app, ApplicationEvent::SHOW_SHOVE, "ShoveViewMediator"); }

    // Members are destroyed in reverse order, so the recorder has to stay declared after the
    // application to go first.
    std::unique_ptr<AppHarness> m_app;
    std::unique_ptr<SentRecorder> m_sent;
};

// Generates main() with a Qt application. The class with Q_OBJECT is defined in a .cpp file, so
// the .moc output has to be included after it.
QTEST_MAIN(TestShoveView)
#include "tst_shoveview.moc"

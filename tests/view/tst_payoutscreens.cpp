// The payout scenarios on the screens: the Payouts row where the database
// offers them, the choice remembered and read by the result, the result's
// sentence and clipboard naming the scenario, the chart marking what the
// scenario adds to and cuts from chip EV, and the lenses under payouts.
#include "AppHarness.h"
#include "ApplicationFacade.h"
#include "FixtureDatabase.h"
#include "InputScreenProbe.h"
#include "Jamlet.h"
#include "Pointer.h"
#include "TestEnvironment.h"
#include "events/ApplicationEvent.h"
#include "model/managers/DatabaseManager.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/SettingsManager.h"
#include "types/SettingsType.h"
#include "view/components/CalculationList.h"
#include "view/components/CalculationListView.h"
#include "view/components/CalculationView.h"
#include "view/components/CallView.h"
#include "view/components/PageNavigator.h"
#include "view/components/RangeChart.h"
#include "view/components/ShoveView.h"
#include "view/components/TapArea.h"
#include "view/components/TrainingSettingsView.h"
#include "view/components/settings/AboutView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

namespace {

const QString kShove = QStringLiteral("ShoveViewMediator");
const QString kResult = QStringLiteral("CalculationViewMediator");

// The bubble's Hijack shove against chip EV's 22+,A2s+,K9s+,Q9s+,J9s+,T9s,
// 98s,A8o+,KTo+,QJo: 76s added; 22-55, A2s-A8s, K9s, KTs, Q9s-QJs, J9s, JTs,
// T9s, 98s, A8o-ATo, KTo-KQo and QJo cut.
const QString kBubbleHijack = QStringLiteral("66+,A9s+,AJo+,KJs+,76s");
// These 27 hands are listed by kind and not in string order, so a test has to sort them before
// comparing them with marked().
const QStringList kCutFromHijack{"22", "33", "44", "55", "A2s", "A3s", "A4s", "A5s", "A6s", "A7s",
                                 "A8s", "K9s", "KTs", "Q9s", "QTs", "QJs", "J9s", "JTs", "T9s", "98s",
                                 "A8o", "A9o", "ATo", "KTo", "KJo", "KQo", "QJo"};

// A scenario's file: the fixture's rows with a few spots of its own.
QList<FixtureDatabase::Row> scenarioRows()
{
    // Starting from the chip file's rows keeps every spot not named below identical in both files,
    // so a difference on screen can be traced to one of these edits.
    QList<FixtureDatabase::Row> rows = FixtureDatabase::defaultRows();
    for (FixtureDatabase::Row &row : rows) {
        if (row.players != 9)
            continue;
        // Stack and ante are compared as text, so they must be spelt exactly as in the default
        // rows. The replacement keeps the players, seat, ante and stack and changes the answer
        // alone, so the same question finds it.
        if (row.action == "Shove" && row.shovePosition == "HJ" && row.ante == "12.5" && row.blinds == "10")
            row = {9, "Shove", "HJ", "", "12.5", "10", kBubbleHijack, "12.0%"};
        // The Mucklet step from the Hijack at ante 10.
        if (row.action == "Shove" && row.shovePosition == "LJ" && row.ante == "10" && row.blinds == "9.9")
            row = {9, "Shove", "LJ", "", "10", "9.9", "77+,AJs+", "3.5%"};
        // A replaced row cannot match a later condition in the same pass, since the three differ
        // in action or shoving seat.
        if (row.action == "Call" && row.shovePosition == "CO" && row.ante == "12.5" && row.blinds == "10")
            row = {9, "Call", "CO", "BB", "12.5", "10", "99+,AQs+,AKo", "3.0%"};
    }
    // Five players at 7 BB: a seat that shoves nothing and one that calls nothing.
    for (FixtureDatabase::Row &row : rows)
        if (row.players == 5 && row.ante == "16.666" && row.blinds == "7"
            && ((row.action == "Shove" && row.shovePosition == "HJ") || row.action == "Call")) {
            // The row stays in the file with an empty range. That is how a seat that plays nothing
            // differs from a spot the file does not know.
            row.range.clear();
            row.percentage = "0.0%";
        }
    // The shover's own range, which the chip file does not hold.
    rows.append({9, "Shove", "CO", "", "12.5", "10", "55+,A7s+,KJo+", "8.9%"});
    return rows;
}

// Filled by position as action, seat, ante, caller, then players and stack. {"Shove", "HJ",
// "12.5", {}} thus means nine players at 10 BB with no caller, while adding 5, "7" at the end
// makes it a five-handed spot at 7 BB. The order of the members must not change.
struct Spot
{
    QString action;
    // The seat that shoves, also when the action is a call; the caller's seat then goes into
    // caller.
    QString seat;
    QString ante;
    QString caller;
    int players = 9;
    QString blinds = QStringLiteral("10");
};

// Collects the labels of the cells the chart marks as added (joined) or as cut (not joined). The
// cells must already exist, which shownChart() makes sure of before it hands out a chart.
QStringList marked(RangeChart *chart, bool joined)
{
    QStringList hands;
    // A chart has one cell for each of the 13 x 13 = 169 starting hands. The condition after the
    // semicolon picks which of the two marks to ask for.
    for (int i = 0; i < 169; ++i)
        if (RangeChartCell *cell = chart->cell(i); joined ? cell->joined() : cell->dropped())
            hands << cell->label();
    // Sorted as plain strings, so the result does not depend on the chart's layout and can be
    // compared with an expected list sorted the same way.
    hands.sort();
    return hands;
}

}  // namespace

// Most tests store the settings they need, call showResult() with a Spot and read the screen it
// returns through shownGrid() or shownChart(). The databases are written once for the whole run,
// while the harness is new for each data row. The expected values rest on scenarioRows(), so
// changing a row there means changing the tests that ask for its spot.
class TestPayoutScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_chipOnly.isValid() && m_scenarios.isValid());
        // Both directories hold a chip file of the same name. What sets them apart is the scenario
        // files beside it, so the directory alone decides what is offered.
        FixtureDatabase::create(m_chipOnly.filePath("ranges.sqlite"), AppHarness::fixtureKey());
        FixtureDatabase::create(m_scenarios.filePath("ranges.sqlite"), AppHarness::fixtureKey());
        // The model's name is appended to the chip file's base name. Both scenarios hold the same
        // rows, so their results differ in the wording of the sentence and not in the ranges.
        for (const char *model : {"bubble", "satellite"})
            FixtureDatabase::create(m_scenarios.filePath(QStringLiteral("ranges-%1.sqlite").arg(model)),
                                    AppHarness::fixtureKey(), scenarioRows());
    }
    void init() { TestEnvironment::failOnWarnings(); }
    // Destroys the harness before the next init(), so start() does not build a new one while an
    // old one is still alive.
    void cleanup() { m_app.reset(); }

    // Offered only with the scenarios' files: hidden (and About's part with
    // it) beside the chip file alone.
    void rowOfferedWithTheFiles_data()
    {
        QTest::addColumn<bool>("scenarios");
        // The expected rows of buttons. With the chip file alone the list is empty: the group is
        // hidden and also has nothing in it.
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::newRow("chip file alone") << false << QList<QStringList>{};
        QTest::newRow("bubble and satellite beside it")
            << true << QList<QStringList>{{"Chip EV", "Bubble", "Satellite"}};
    }
    void rowOfferedWithTheFiles()
    {
        QFETCH(bool, scenarios);
        QFETCH(QList<QStringList>, rows);
        QVERIFY(start(scenarios));

        auto *shove = m_app->screen<ShoveView>();
        QVERIFY(shove);
        QCOMPARE(shove->payoutsgroup()->isVisible(), scenarios);
        QCOMPARE(InputScreenProbe::rows(shove->payouts()), rows);
        // With scenarios at hand and no choice made yet, chip EV is the one selected.
        if (scenarios)
            QCOMPARE(InputScreenProbe::selected(shove->payouts()), QStringList{"Chip EV"});

        // The Call, training settings and About screens are opened in turn, since each has its own
        // copy of the group or section and could disagree with the Shove screen.
        ApplicationFacade::getInstance().sendNotification(ApplicationEvent::SHOW_CALL);
        QVERIFY(m_app->waitForScreen(QStringLiteral("CallViewMediator")));
        QCOMPARE(m_app->screen<CallView>()->payoutsgroup()->isVisible(), scenarios);
        ApplicationFacade::getInstance().sendNotification(ApplicationEvent::SHOW_TRAINING_SETTINGS);
        QVERIFY(m_app->waitForScreen(QStringLiteral("TrainingSettingsViewMediator")));
        auto *training = m_app->screen<TrainingSettingsView>();
        QCOMPARE(training->payoutsgroup()->isVisible(), scenarios);
        QCOMPARE(InputScreenProbe::rows(training->payouts()), rows);
        ApplicationFacade::getInstance().sendNotification(ApplicationEvent::SHOW_ABOUT_PAGE);
        QVERIFY(m_app->waitForScreen(QStringLiteral("AboutViewMediator")));
        auto *about = m_app->screen<AboutView>();
        QCOMPARE(about->payoutsection()->isVisible(), scenarios);
        // It explains the scenarios offered: here the bubble and the satellite.
        QCOMPARE(about->finalTableShown(), false);
        // No final table file was written, so that part stays hidden in both rows, while these two
        // follow the files.
        QCOMPARE(about->bubbleShown(), scenarios);
        QCOMPARE(about->satelliteShown(), scenarios);
        // The tables are the engine's payouts.
        const QVariantList prizes = about->finalTablePrizes();
        // The prize and seat tables are checked in both data rows, so they have to be filled even
        // when the section showing them is hidden.
        QCOMPARE(prizes.size(), 10);
        // The list starts at index 0 with the winner, so index 2 is the third place and index 9
        // the tenth.
        QCOMPARE(prizes.at(2).toMap(), (QVariantMap{{"place", "3rd"}, {"prize", "12.5 %"}}));
        QCOMPARE(prizes.at(9).toMap(), (QVariantMap{{"place", "10th"}, {"prize", "3 %"}}));
        const QVariantList seats = about->satelliteSeats();
        QCOMPARE(seats.size(), 9);
        // Index 3 stands for five players, not for three. Three seats of equal worth are a third
        // of the prizes each, shown as 33.3 %.
        QCOMPARE(seats.at(3).toMap(), (QVariantMap{{"players", "5 players"}, {"seats", "3 \u00d7 33.3 %"}}));
    }

    // A tap stores the key at once; the next run preselects it on every
    // screen with the row, and the result reads the scenario's file.
    void choiceIsRememberedAndRead()
    {
        QVERIFY(start(true));
        auto *shove = m_app->screen<ShoveView>();
        // The button is found by its label, but what gets stored is the key BUBBLE, which does not
        // depend on the wording on the screen.
        QVERIFY(InputScreenProbe::tap({shove->payouts()}, "Bubble"));
        QCOMPARE(InputScreenProbe::selected(shove->payouts()), QStringList{"Bubble"});
        QCOMPARE(SettingsManager::getInstance().getCacheSetting(SettingsType::PAYOUTS).toString(), "BUBBLE");
        QVERIFY(m_app->analytics.last().endsWith("/Payouts Bubble"));

        // restart() keeps the harness and opens the same directory, so the selection found
        // afterwards must come from what the first run stored.
        QVERIFY(restart());
        // Fetched again because the new run builds its own screens; the earlier pointer must not
        // be used after the restart.
        shove = m_app->screen<ShoveView>();
        QCOMPARE(InputScreenProbe::selected(shove->payouts()), QStringList{"Bubble"});
        QVERIFY(InputScreenProbe::reopen(*m_app, ApplicationEvent::SHOW_TRAINING_SETTINGS,
                                         QStringLiteral("TrainingSettingsViewMediator")));
        auto *training = m_app->screen<TrainingSettingsView>();
        QCOMPARE(InputScreenProbe::selected(training->payouts()), QStringList{"Bubble"});
        // The quiz's row writes the same key.
        QVERIFY(InputScreenProbe::tap({training->payouts()}, "Satellite"));
        QCOMPARE(SettingsManager::getInstance().getCacheSetting(SettingsType::PAYOUTS).toString(), "SATELLITE");
        // Puts the choice back to the bubble through the other screen's row, so the result below
        // also proves that the quiz's tap is the one that counts.
        QVERIFY(InputScreenProbe::tap({training->payouts()}, "Bubble"));

        // Has to be set before showResult(), which returns when the answer, and with it the copied
        // text, is already there.
        SettingsManager::getInstance().cacheSetting(SettingsType::COPY_CLIPBOARD, true);
        CalculationView *view = showResult({"Shove", "HJ", "12.5", {}});
        QVERIFY(view);
        // The sentence spells out the seat and shortens the stack to 10; the clipboard text below
        // has HJ and 10.00 for the same spot.
        QCOMPARE(view->info(), "You can shove <b>12.0%</b> from the <b>Hijack</b> position for <b>10</b> Big Blinds "
                               "on the money bubble");
        // The comparison ends at the bracket, leaving the rest of the text open. On failure the
        // whole clipboard is printed.
        QVERIFY2(QGuiApplication::clipboard()->text().startsWith(
                     "You can shove 12.0% from the HJ for 10.00 Big Blinds on the money bubble with an Ante of 12.5 ("),
                 qPrintable(QGuiApplication::clipboard()->text()));
        // The grid's items are joined back into range notation. Equality with the bubble's row
        // shows that the scenario's file was read, as the chip file has a wider range for this
        // spot.
        QCOMPARE(CalculationList::rangeText(shownGrid(view)->items()), kBubbleHijack);
    }

    // Under chip EV the chart compares a walk page with the page before;
    // under a scenario every page compares with chip EV's range of its spot.
    void chartMarksAgainstChipEv()
    {
        QVERIFY(start(true));
        // Payouts and chart are set before the result opens, so its first page already appears as
        // a chart under the bubble.
        SettingsManager::getInstance().cacheSetting(SettingsType::PAYOUTS, SettingsType::PAYOUTS_BUBBLE);
        SettingsManager::getInstance().cacheSetting(SettingsType::RANGE_CHART, true);
        CalculationView *view = showResult({"Shove", "HJ", "12.5", {}});
        QVERIFY(view);
        RangeChart *chart = shownChart(view);
        QVERIFY(chart);
        QCOMPARE(marked(chart, true), QStringList{"76s"});
        QStringList cut = kCutFromHijack;
        // marked() returns its hands sorted, so a sorted copy of the list is needed; the constant
        // itself stays in its readable order.
        cut.sort();
        QCOMPARE(marked(chart, false), cut);
        // Counts and captions are joined into one string, so a failure shows all four at once. The
        // numbers match the lists above: 76s added and 27 hands cut.
        QCOMPARE(QStringLiteral("%1 %2 / %3 %4")
                     .arg(chart->joinedCount())
                     .arg(chart->joinedCaption())
                     .arg(chart->leftCount())
                     .arg(chart->leftCaption()),
                 "1 added / 27 cut vs chip EV");

        // A hand of each kind is tapped: 76s is in the bubble's range and not in chip EV's, A8o
        // the other way round.
        Pointer::click(chart->cell("76s"));
        QCOMPARE(m_app->root()->tipText(), "76s is in this range: added vs chip EV, where it is folded.");
        // A tap anywhere closes the tip first.
        Pointer::click(m_app->root()->quicktipgroup());
        // Until the tip has gone, the next click would be spent on closing it and the tip for A8o
        // would not open.
        QTRY_VERIFY(!m_app->root()->quicktipgroup()->isVisible());
        Pointer::click(chart->cell("A8o"));
        QCOMPARE(m_app->root()->tipText(), "A8o is out of this range: cut vs chip EV, where it is played.");
    }

    void walkStepComparesWithChipEv()
    {
        QVERIFY(start(true));
        SettingsManager::getInstance().cacheSetting(SettingsType::PAYOUTS, SettingsType::PAYOUTS_BUBBLE);
        SettingsManager::getInstance().cacheSetting(SettingsType::RANGE_CHART, true);
        // The walk starts at the Hijack with ante 10. That spot was not edited in scenarioRows();
        // the next page's spot was.
        CalculationView *view = showResult({"Shove", "HJ", "10", {}});
        QVERIFY(view);
        Pointer::click(view->fold());
        // Fold slides to the next page. Before the slide has ended and the database is idle, the
        // grid found could still be the Hijack's.
        QVERIFY(settle(view));
        // The page shows the Lojack row that scenarioRows() holds for ante 10 and a stack of 9.9,
        // written here with two decimals.
        QCOMPARE(view->info(), "You can shove <b>3.5%</b> from <b>Lojack</b> for <b>9.90</b> Big Blinds on the "
                               "money bubble");
        RangeChart *chart = shownChart(view);
        QVERIFY(chart);
        // Against chip EV's Lojack range at 9.9, 33+,A2s+,KTo+: sixteen hands
        // cut, and 22, which the Hijack's page before held, is not among them.
        QCOMPARE(chart->leftCaption(), "cut vs chip EV");
        // The bubble's 77+,AJs+ lies wholly within chip EV's range, so nothing is added.
        QCOMPARE(chart->joinedCount(), 0);
        // Cut are 33 to 66 (4 hands), A2s to ATs (9) and KTo, KJo, KQo (3): 4 + 9 + 3 = 16.
        QCOMPARE(chart->leftCount(), 16);
        QVERIFY(chart->cell("33")->dropped());
        // This is the hand that tells the two comparisons apart: measured against the page before,
        // 22 would be marked as cut.
        QVERIFY(!chart->cell("22")->dropped());
    }

    // A call in a satellite: the sentence and both ranges from its file.
    void callInASatellite()
    {
        QVERIFY(start(true));
        SettingsManager::getInstance().cacheSetting(SettingsType::PAYOUTS, SettingsType::PAYOUTS_SATELLITE);
        // CO is the shover and BB the caller, so the sentence speaks from the Big Blind.
        CalculationView *view = showResult({"Call", "CO", "12.5", "BB"});
        QVERIFY(view);
        QCOMPARE(view->info(), "You can call <b>3.0%</b> of hands from the <b>Big Blind</b> against a <b>10</b> Big "
                               "Blinds shove from <b>Cut Off</b> in a satellite");
        QCOMPARE(CalculationList::rangeText(view->herocall()->items()), "99+,AQs+,AKo");
        // The shover's range comes from the row that scenarioRows() appends. The chip file has
        // none for this seat, so the scenario's file must have been asked.
        QCOMPARE(CalculationList::rangeText(view->villainShove()->items()), "55+,A7s+,KJo+");
    }

    // A range with no hand is an answer, not a failure: the sentence says
    // 0.0 % and the rows say that no hand plays.
    void spotWhereNoHandPlays_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("seat");
        // Empty for the shove, where nobody calls. For the call, the seat column holds the shover.
        QTest::addColumn<QString>("caller");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("rowText");
        QTest::newRow("shove") << "Shove" << "HJ" << ""
                               << "You can shove <b>0.0%</b> from the <b>Hijack</b> position for <b>7</b> Big Blinds "
                                  "in a satellite"
                               << "No hand is worth a shove here.";
        QTest::newRow("call") << "Call" << "CO" << "BTN"
                              << "You can call <b>0.0%</b> of hands from the <b>Button</b> against a <b>7</b> Big "
                                 "Blinds shove from <b>Cut Off</b> in a satellite"
                              << "No hand is worth a call here.";
    }
    void spotWhereNoHandPlays()
    {
        QFETCH(QString, action);
        QFETCH(QString, seat);
        QFETCH(QString, caller);
        QFETCH(QString, info);
        QFETCH(QString, rowText);
        QVERIFY(start(true));
        SettingsManager::getInstance().cacheSetting(SettingsType::PAYOUTS, SettingsType::PAYOUTS_SATELLITE);
        // All six members are given here: the edited rows are the five-handed ones with ante
        // 16.666 and a stack of 7, and the ante must match as text.
        CalculationView *view = showResult({action, seat, "16.666", caller, 5, "7"});
        QVERIFY(view);
        QCOMPARE(view->info(), info);
        // The sentence must be the single row of the grid, so no range text may stand beside it.
        QCOMPARE(shownGrid(view)->rowTexts(), QStringList{rowText});
    }

    // The EV lens asks the scenario's file for its equilibrium (this one has
    // none, and says so, as chip EV's would); the up-to lens reads the
    // scenario's own rows.
    void lensesUnderPayouts()
    {
        QVERIFY(start(true));
        SettingsManager::getInstance().cacheSetting(SettingsType::PAYOUTS, SettingsType::PAYOUTS_BUBBLE);
        SettingsManager::getInstance().cacheSetting(SettingsType::RANGE_CHART, true);
        // The lens is stored before the result opens, so the chart starts on it without a click.
        SettingsManager::getInstance().cacheSetting(SettingsType::RANGE_LENS, SettingsType::RANGE_LENS_EV);
        CalculationView *view = showResult({"Shove", "HJ", "12.5", {}});
        QVERIFY(view);
        RangeChart *chart = shownChart(view);
        QVERIFY(chart);
        // Read without polling: showResult() has waited for the database to be idle, so by now the
        // chart must know that there are no margins.
        QCOMPARE(chart->margins(), RangeChart::Knowledge::Unavailable);
        QVERIFY2(chart->lensNote().startsWith("Margins are unavailable"), qPrintable(chart->lensNote()));

        // The two lenses are independent: missing margins must not keep the thresholds from being
        // known.
        Pointer::click(shownGrid(view)->upToLensButton());
        QCOMPARE(chart->thresholds(), RangeChart::Knowledge::Known);
        // Chip EV's 22+ includes this pair and the bubble's 66+ does not, so the dash shows that
        // the lens reads the scenario's rows. 66, which the bubble keeps, gets a value.
        QCOMPARE(chart->cell("22")->lensText(), QStringLiteral("\u2013"));
        QCOMPARE(chart->cell("66")->lensText(), "10+");
    }

private:
    // The choice of directory is remembered in m_scenarioDir, where options() finds it, so a later
    // restart() opens the same files.
    bool start(bool scenarios)
    {
        m_scenarioDir = scenarios;
        m_app = std::make_unique<AppHarness>();
        return m_app->start(options());
    }
    bool restart() { return m_app->restart(options()); }
    AppHarness::Options options() const
    {
        AppHarness::Options options;
        options.databaseFile = (m_scenarioDir ? m_scenarios : m_chipOnly).filePath("ranges.sqlite");
        return options;
    }

    // Writes the spot straight into the shared state instead of tapping it in, then opens the
    // result. Returns null if the screen did not appear or did not settle in time, so callers
    // check the pointer before using it.
    CalculationView *showResult(const Spot &spot)
    {
        LocalDataManager &state = LocalDataManager::getInstance();
        state.setTotalPlayers(spot.players);
        // The argument is the number of seats missing from a table of ten: 1 for nine players, 5
        // for five. The positions are set for the table size before a seat is chosen.
        state.setPlayerPositions(state.shovePositionsFor(10 - spot.players));
        state.setAction(spot.action);
        // For a call this is the shover's seat; the caller's goes in the next line and is empty
        // for a shove.
        state.setPlayerPosition(spot.seat);
        state.setCallPosition(spot.caller);
        state.setAnteSize(spot.ante);
        state.setBigblind(spot.blinds);
        // Called after the spot is set and before the result opens. The spot itself has to survive
        // it, as the result is expected to answer just that question.
        state.reset();
        ApplicationFacade::getInstance().sendNotification(ApplicationEvent::SHOW_CALCULATION);
        auto *view = m_app->screen<CalculationView>();
        // The checks run from left to right: settle() uses the view and therefore comes after the
        // test for null.
        return view && LocalDataManager::getInstance().currentMediator() == kResult && settle(view) ? view : nullptr;
    }
    static bool settle(CalculationView *view)
    {
        // Both conditions must hold at the same moment: an idle database means the answers are in,
        // and a page at rest means currentPage() is the one on display. Gives up after five
        // seconds.
        return QTest::qWaitFor(
            [view] { return !DatabaseManager::getInstance().busy() && !view->shoveView()->sliding(); }, 5000);
    }
    static CalculationList *shownGrid(CalculationView *view)
    {
        // On a call result the hero's and the villain's grids take turns, so the visible one is
        // chosen. A shove result is a walk of pages, and the current page holds the grid.
        if (view->callView()->isVisible())
            return view->herocall()->isVisible() ? view->herocall() : view->villainShove();
        auto *page = qobject_cast<CalculationListView *>(view->shoveView()->currentPage());
        // Null when the current page is not a list page, which shownChart() checks for before
        // going on.
        return page ? page->list() : nullptr;
    }
    static RangeChart *shownChart(CalculationView *view)
    {
        CalculationList *grid = shownGrid(view);
        // Null also when the grid shows its rows as text, so a test that forgot RANGE_CHART stops
        // at its QVERIFY.
        if (!grid || !grid->showsChart())
            return nullptr;
        RangeChart *chart = grid->chart();
        // The cells may be created after the chart itself. Waiting for the first one lets the
        // callers look up cells without polling.
        return QTest::qWaitFor([chart] { return chart->cell(0) != nullptr; }, 5000) ? chart : nullptr;
    }

    // The directories are filled by initTestCase() and last as long as the test object. Being
    // declared before m_app, they are removed after the harness that reads from them.
    QTemporaryDir m_chipOnly;
    QTemporaryDir m_scenarios;
    bool m_scenarioDir = false;
    std::unique_ptr<AppHarness> m_app;
};

QTEST_MAIN(TestPayoutScreens)
#include "tst_payoutscreens.moc"

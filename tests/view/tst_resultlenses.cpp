/*
 * Checks the result screen's chart through its three lenses: the range itself, the margins against
 * folding, and the stack up to which a hand is shoved. Two database files are written once, one
 * with mixed hands and one without, and each test starts the app on the file it needs. The helpers
 * then put a decision into LocalDataManager, open the result screen and choose lenses by real
 * taps. Database answers and page slides take time, so the helpers wait for both before they hand
 * back a view or chart. Expected margins come from the engine directly, reading the same file as
 * the app.
 */
#include "AppHarness.h"
#include "FixtureDatabase.h"
#include "Jamlet.h"
#include "Pointer.h"
#include "TestEnvironment.h"
#include "ApplicationFacade.h"
#include "events/ApplicationEvent.h"
#include "model/managers/DatabaseManager.h"
#include "model/managers/LocalDataManager.h"
#include "view/components/CalculationList.h"
#include "view/components/CalculationListView.h"
#include "view/components/CalculationView.h"
#include "view/components/PageNavigator.h"
#include "view/components/RangeChart.h"
#include "view/components/TapArea.h"
#include "view/components/ToggleButton.h"

#include "DecisionMargins.h"
#include "EquityTable.h"
#include "EquityTable3.h"
#include "MarginQuery.h"
#include "RangeDatabaseReader.h"
#include "RangeDatabaseWriter.h"
#include "SituationRows.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace engine;

namespace {

// The result screen's mediator; showResult fails unless this one is current after the
// notification.
const QString kResult = QStringLiteral("CalculationViewMediator");

// One decision to look up. With an empty `caller` the player in `seat` is shoving; otherwise
// `caller` answers the shove made from `seat`.
struct Situation
{
    QString action;
    QString seat;
    QString caller;
};

// A three-player table at ante 12.5 with every decision's range and an
// equilibrium that mixes a hand of the Button's shove and one of the big
// blind's call; the stack 10 and, with narrower ranges, 12.
StrategyProfile profile(const char *buttonShove)
{
    // Seats are numbered from the Button, 0, to the big blind, 2. Only the Button's shove is
    // passed in, so the two stacks differ in that range alone.
    StrategyProfile p(3);
    p.setRange(0, {0, -1}, RangeNotation::parse(buttonShove));
    p.setRange(0, {1, -1}, RangeNotation::parse("55+,A9s+,ATo+"));
    p.setRange(0, {2, -1}, RangeNotation::parse("66+,ATs+,AJo+"));
    p.setRange(0, {2, 1}, RangeNotation::parse("TT+,AKs"));
    p.setRange(1, {1, -1}, RangeNotation::parse("22+,A2s+,K2s+,A2o+,K8o+"));
    p.setRange(1, {2, -1}, RangeNotation::parse("44+,A8s+,A9o+"));
    return p;
}

// The equilibrium starts as a copy of the ranges and differs in two hands, while `ranges` itself
// stays unmixed. A5s belongs to the Button's shove and A8s lies outside the big blind's ATs+, so
// there is a mixed hand on either side of a range. Both kinds of row, ordinary and overcall, are
// added for the given stack.
void add(RangeDatabaseWriter &writer, const std::string &blinds, const StrategyProfile &ranges)
{
    StrategyProfile equilibrium = ranges;
    equilibrium.push(0)[classIndexFromName("A5s")] = 0.402;
    equilibrium.call(0, 2)[classIndexFromName("A8s")] = 0.125;
    for (const RangeRow &row : SituationRows::rows(3, "12.5", blinds, ranges, &equilibrium))
        writer.add(3, row);
    for (const RangeRow &row : SituationRows::overcallRows(3, "12.5", blinds, ranges, &equilibrium))
        writer.add(3, row);
}

}  // namespace

// Lets a test data column hold a Situation. It stands outside the unnamed namespace because the
// macro specialises a Qt template.
Q_DECLARE_METATYPE(Situation)

class TestResultLenses : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, since the tests only read the files. Both live in a temporary directory that is
    // removed with the test object.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_withMixes = m_dir.filePath("mixes.sqlite");
        // Written with the fixtures' default key, the same one engineTip later reads the file
        // with.
        RangeDatabaseWriter writer(FixtureDatabase::defaultKey().toStdString());
        // K9s is shoved at 10 but not at 12, where the suited kings start at KTs, while AA is
        // shoved at both. The up-to lens test relies on this difference.
        add(writer, "10", profile("22+,A2s+,K9s+,A8o+,KTo+"));
        add(writer, "12", profile("33+,A2s+,KTs+,A9o+,KJo+"));
        // Both stacks are added before the write, so they end up in one file.
        writer.write(m_withMixes.toStdString());
        m_withoutMixes = m_dir.filePath("plain.sqlite");
        FixtureDatabase::create(m_withoutMixes);
    }

    // No app is started here, because each test has to name its database first.
    void init() { TestEnvironment::failOnWarnings(); }
    void cleanup() { m_app.reset(); }

    void marginsLensTipOfATappedCell_data()
    {
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<QString>("hand");
        QTest::addColumn<QString>("tip");  // empty: the engine's margin, in words
        const Situation button{"Shove", "BTN", ""};
        const Situation bigBlind{"Call", "BTN", "BB"};
        QTest::newRow("a clear shove") << button << "AA" << "";
        QTest::newRow("a clear fold") << button << "72o" << "";
        // The stored frequency 0.402 is shown as a whole percentage, 40.
        QTest::newRow("a mixed shove")
            << button << "A5s" << "A5s: a mix, shoved 40 % of the time; shoving and folding are worth the same.";
        QTest::newRow("a clear call") << bigBlind << "KK" << "";
        // 0.125 is 12.5 %, which the tip rounds to 13.
        QTest::newRow("a mixed call")
            << bigBlind << "A8s" << "A8s: a mix, called 13 % of the time; calling and folding are worth the same.";
    }
    void marginsLensTipOfATappedCell()
    {
        QFETCH(Situation, situation);
        QFETCH(QString, hand);
        QFETCH(QString, tip);
        // An empty column means the sentence is worked out from the engine, so these rows need no
        // margin written by hand.
        if (tip.isEmpty())
            tip = engineTip(situation, hand);
        QVERIFY(start(m_withMixes));
        CalculationView *view = showResult(situation);
        QVERIFY(view);
        RangeChart *chart = chooseLens(view, &CalculationList::marginsLensButton);
        QVERIFY(chart);
        QCOMPARE(chart->margins(), RangeChart::Knowledge::Known);
        // Each of the two decisions has one mixed hand, A5s for the shove and A8s for the call. A
        // second would mean that mixes from another decision had leaked in.
        QCOMPARE(chart->mixedCount(), 1);
        QVERIFY(chart->cell(situation.caller.isEmpty() ? "A5s" : "A8s")->mixed());

        Pointer::click(chart->cell(hand));
        QVERIFY(m_app->root()->quicktipgroup()->isVisible());
        QCOMPARE(m_app->root()->tipText(), tip);
    }

    void lensIsRememberedAcrossRuns()
    {
        QVERIFY(start(m_withMixes));
        CalculationView *view = showResult({"Shove", "BTN", ""});
        QVERIFY(view);
        // Turns to the chart without choosing a lens, which shows that the range lens is the
        // starting one.
        Pointer::click(view->chartFaceButton());
        CalculationList *grid = shownGrid(view);
        QVERIFY(grid->rangeLensButton()->isSelected());
        QCOMPARE(grid->chart()->lens(), RangeChartCell::Lens::Range);

        QVERIFY(chooseLens(view, &CalculationList::marginsLensButton));
        // The chart was already showing, so chooseLens tapped the lens button alone; "Chart" comes
        // from the tap before it.
        QCOMPARE(clicks(), (QStringList{"Chart", "EV"}));
        QVERIFY(restart(m_withMixes));
        // The restart does away with the earlier screens, so the view and grid have to be fetched
        // again.
        view = showResult({"Call", "BTN", "BB"});
        QVERIFY(view);
        grid = shownGrid(view);
        // No button has been tapped in this run, so both the chart face and the lens must come
        // from what the last run kept.
        QVERIFY(grid->showsChart() && grid->marginsLensButton()->isSelected());
        QCOMPARE(grid->chart()->lens(), RangeChartCell::Lens::Margins);

        // The up-to lens, from the Button's rows at 10 and 12 BB.
        QVERIFY(chooseLens(view, &CalculationList::upToLensButton));
        // A single entry, because showResult clears the reports and the remembered chart face
        // needed no tap.
        QCOMPARE(clicks(), QStringList{"Up to"});
        QVERIFY(restart(m_withMixes));
        view = showResult({"Shove", "BTN", ""});
        QVERIFY(view);
        RangeChart *chart = shownChart(view);
        QVERIFY(chart);
        QCOMPARE(chart->lens(), RangeChartCell::Lens::UpTo);
        QCOMPARE(chart->thresholds(), RangeChart::Knowledge::Known);
        // AA is still shoved at 12, the largest stack in the file, hence the plus. K9s stops at
        // 10, and 72o is shoved at neither stack, so it gets a dash.
        QCOMPARE(chart->cell("AA")->lensText(), QString("12+"));
        QCOMPARE(chart->cell("K9s")->lensText(), QString("10"));
        QCOMPARE(chart->cell("72o")->lensText(), QString("\u2013"));
        QCOMPARE(chart->describe(engine::classIndexFromName("K9s")), QString("K9s: shove from 10 to 10 BB here."));
    }

    // A file without the equilibrium's mixes still shows the range, and the
    // margins lens says why it has no numbers; the up-to lens reads the
    // range tables alone.
    void withoutMixesTheRangeStaysAndMarginsAreUnavailable()
    {
        QVERIFY(start(m_withoutMixes));
        LocalDataManager &state = LocalDataManager::getInstance();
        state.setTotalPlayers(9);
        state.setPlayerPositions(state.shovePositionsFor(1));
        // This file is asked about a nine-player table, so the table size is passed explicitly in
        // place of the default of three.
        CalculationView *view = showResult({"Shove", "HJ", ""}, 9, "12.5", "10");
        QVERIFY(view);
        RangeChart *chart = chooseLens(view, &CalculationList::marginsLensButton);
        QVERIFY(chart);
        QCOMPARE(chart->margins(), RangeChart::Knowledge::Unavailable);
        QVERIFY(chart->lensNote().startsWith("Margins are unavailable"));
        // KTo and K9o lie on either side of the edge of the range, which shows that the range is
        // still drawn correctly without margins.
        QVERIFY(chart->cell("KTo")->inRange());
        QVERIFY(!chart->cell("K9o")->inRange());
        Pointer::click(chart->cell("KTo"));
        QCOMPARE(m_app->root()->tipText(), QString("KTo: margins are unavailable for this range."));
        // The tip's layer takes the next tap wherever it lands, so it is dismissed before another
        // lens button is tapped.
        Pointer::click(m_app->root()->quicktipgroup());

        chart = chooseLens(view, &CalculationList::upToLensButton);
        QCOMPARE(chart->thresholds(), RangeChart::Knowledge::Known);
        QCOMPARE(chart->cell("KTo")->lensText(), QString("10+"));
    }

private:
    // The captions of the buttons tapped, as analytics heard them.
    QStringList clicks() const
    {
        // Keeps only click reports and cuts off their prefix, so "event:uiEvents/click/EV" becomes
        // "EV". Reports such as screen views are passed over.
        QStringList labels;
        for (const QString &report : m_app->analytics)
            if (report.startsWith("event:uiEvents/click/"))
                labels << report.mid(int(qstrlen("event:uiEvents/click/")));
        return labels;
    }

    bool start(const QString &database)
    {
        m_app = std::make_unique<AppHarness>();
        AppHarness::Options options;
        options.databaseFile = database;
        return m_app->start(options);
    }
    // Works on the existing harness and does not make a new one, so the new run can find what the
    // last one remembered. It needs an earlier successful start.
    bool restart(const QString &database)
    {
        AppHarness::Options options;
        options.databaseFile = database;
        return m_app->restart(options);
    }

    // Fills in the whole decision before the notification is sent, since the result screen is to
    // answer for that state. Returns null if the screen does not appear, another mediator is
    // current, or the answer takes too long.
    CalculationView *showResult(const Situation &situation, int players = 3, const QString &ante = "12.5",
                                const QString &stack = "10")
    {
        LocalDataManager &state = LocalDataManager::getInstance();
        state.setTotalPlayers(players);
        // The argument shrinks as the table grows: 3 players give 7 and 9 players give 1.
        state.setPlayerPositions(state.shovePositionsFor(10 - players));
        state.setAction(situation.action);
        state.setPlayerPosition(situation.seat);
        state.setCallPosition(situation.caller);
        state.setAnteSize(ante);
        state.setBigblind(stack);
        state.reset();
        // From here on the reports are the result screen's.
        m_app->analytics.clear();
        ApplicationFacade::getInstance().sendNotification(ApplicationEvent::SHOW_CALCULATION);
        auto *view = m_app->screen<CalculationView>();
        if (!view || state.currentMediator() != kResult || !settle(view))
            return nullptr;
        return view;
    }

    // Both conditions must hold at once: with a query still running the numbers are missing, and
    // during a slide the page is not yet in place for a tap. Returns false after 20 seconds.
    static bool settle(CalculationView *view)
    {
        return QTest::qWaitFor(
            [view] { return !DatabaseManager::getInstance().busy() && !view->shoveView()->sliding(); }, 20000);
    }

    // A call decision has one fixed list, while a shove uses the list on the navigator's current
    // page. The result is null if that page is of another type.
    static CalculationList *shownGrid(CalculationView *view)
    {
        if (view->callView()->isVisible())
            return view->herocall();
        auto *page = qobject_cast<CalculationListView *>(view->shoveView()->currentPage());
        return page ? page->list() : nullptr;
    }

    // Null when the list shows rows or the cells do not appear in time, so callers can check one
    // pointer for both.
    static RangeChart *shownChart(CalculationView *view)
    {
        CalculationList *grid = shownGrid(view);
        if (!grid || !grid->showsChart())
            return nullptr;
        RangeChart *chart = grid->chart();
        return QTest::qWaitFor([chart] { return chart->cell(168) != nullptr; }, 5000) ? chart : nullptr;
    }

    // The chart face and the lens of `button`, by taps; the chart once the
    // lens's numbers have come.
    static RangeChart *chooseLens(CalculationView *view, ToggleButton *(CalculationList::*button)() const)
    {
        // The chart face is tapped only when needed, which keeps the click reports exact for the
        // test that compares them.
        if (!shownGrid(view)->showsChart())
            Pointer::click(view->chartFaceButton());
        // The grid is looked up again after the first tap, and the member pointer picks the lens
        // button, so one helper serves all lenses.
        Pointer::click((shownGrid(view)->*button)());
        return settle(view) ? shownChart(view) : nullptr;
    }

    // What the engine's own path says of the hand, in the tip's words.
    QString engineTip(const Situation &situation, const QString &hand)
    {
        // Loaded on first use and kept for the later rows, as nothing in it depends on the
        // decision.
        if (!m_margins)
            m_margins = DecisionMargins::load(EquityTable::defaultPath(), EquityTable3::defaultPath(), 1);
        const RangeDatabaseReader reader(m_withMixes.toStdString(), FixtureDatabase::defaultKey().toStdString());
        MarginRequest request{3, "12.5", "10", situation.seat.toStdString(), {}, {}};
        // For a call the acting seat changes: the caller goes first and the shover takes the next
        // place. The shove request leaves that place empty.
        if (!situation.caller.isEmpty())
            request = {3, "12.5", "10", situation.caller.toStdString(), situation.seat.toStdString(), {}};
        const std::optional<MarginAnswer> answer = MarginQuery(reader, *m_margins).answer(request);
        // This sentence matches no real tip, so a missing answer fails the comparison with a
        // readable reason.
        if (!answer)
            return QStringLiteral("no answer from the engine");
        const double margin = answer->margins.margin[size_t(classIndexFromName(hand.toStdString()))];
        const QString acting = situation.caller.isEmpty() ? "shoving" : "calling";
        // The sign picks the sentence and the amount is written without it: -0.456 reads as
        // folding keeping 0.46 BB more. A margin of exactly zero takes the first wording.
        const QString amount = QString::number(std::abs(margin), 'f', 2);
        return margin >= 0 ? QStringLiteral("%1: %2 wins %3 BB more than folding.").arg(hand, acting, amount)
                           : QStringLiteral("%1: folding keeps %2 BB more than %3.").arg(hand, amount, acting);
    }

    QTemporaryDir m_dir;
    QString m_withMixes;
    QString m_withoutMixes;
    std::unique_ptr<AppHarness> m_app;
    // Outlives the single tests, unlike the app, which cleanup drops after each one.
    std::unique_ptr<DecisionMargins> m_margins;
};

QTEST_MAIN(TestResultLenses)
#include "tst_resultlenses.moc"

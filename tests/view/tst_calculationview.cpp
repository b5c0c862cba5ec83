/*
 * Drives the whole app against a small test database and checks the screen that answers a shove or
 * call question. A test describes a situation in the shared LocalDataManager, sends
 * SHOW_CALCULATION, and as a rule waits until the database is idle and no page is sliding before
 * it reads the screen. From there taps walk a shove from seat to seat, switch a call between two
 * ranges, change the face or go back, while the harness gathers notifications and analytics
 * reports. Some timing tests instead send taps before the event loop runs, so that an answer is
 * still outstanding.
 */
#include "AppHarness.h"
#include "FixtureDatabase.h"
#include "Jamlet.h"
#include "Pointer.h"
#include "TestEnvironment.h"
#include "events/ApplicationEvent.h"
#include "model/Responder.h"
#include "model/managers/DatabaseManager.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/SettingsManager.h"
#include "types/SettingsType.h"
#include "types/TipType.h"
#include "utils/AppConfig.h"
#include "utils/UtilMethods.h"
#include "ApplicationFacade.h"
#include "view/components/CalculationBBLabel.h"
#include "view/components/CalculationList.h"
#include "view/components/CalculationListView.h"
#include "view/components/CalculationView.h"
#include "view/components/PageNavigator.h"
#include "view/components/RangeChart.h"
#include "view/components/ShoveView.h"
#include "view/components/TapArea.h"
#include "view/components/TipButton.h"
#include "view/components/ToggleButton.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QtTest>

namespace {

// Compared with currentMediator() to tell that the result screen, and not an input screen, is in
// charge.
const QString kResult = QStringLiteral("CalculationViewMediator");
// Compared whole with the text on the screen, so a change of wording there has to be made here
// too. The walk test also takes this one sentence as the mark of a plain text: the other answers
// it expects carry bold tags and have to be shown as rich text.
const QString kFailure =
    QStringLiteral("Something went wrong :(\n\nPlease return to the Shove or Call screen and try again.");
const QString kNoRanges = QStringLiteral("No ranges found !!!");
const QString kOver25 = QStringLiteral(
    "Your stack is over 25 Big Blinds. Congratulations!\n\nPlease go back and recalculate if you drop under 25 "
    "big blinds.");

// A question put to the screen, filled in this member order by the brace lists below. Ante and
// stack stay texts such as "16.666", because the fixture rows hold them as texts too. The caller
// is left out for a shove.
struct Situation
{
    int players = 9;
    QString action = QStringLiteral("Shove");
    QString seat;
    QString ante;
    QString stack;
    QString caller;
};

// The state after the first answer (tap ' ') or after one Mucklet ('M') or
// Jamlet ('J') tap: the sentence, and the seat and rounded stack of the walk.
// Seat "BB" stands for the big-blind report.
struct Step
{
    char tap;
    QString seat;
    QString stack;
    QString sentence;
};

// Adds hands that the walks below reach, with the stack the walk has at that point. The
// nine-player Button row at 11.8, for example, is where a Jamlet from the Small Blind leads: 10 +
// 1 + 8 * 0.1. A stack that no row holds makes the screen report failure, so a change in the
// walk's costs or in these rows breaks the expected sentences.
QList<FixtureDatabase::Row> fixtureRows()
{
    QList<FixtureDatabase::Row> rows = FixtureDatabase::defaultRows();
    rows.append({2, "Shove", "SB", "", "0", "8.5", "99+,A5s+", "9.9%"});
    rows.append({3, "Shove", "BTN", "", "0", "9.5", "66+,A7s+,KTs+", "14.3%"});
    rows.append({3, "Shove", "SB", "", "0", "8.5", "55+,A2s+,K9s+,A9o+", "21.4%"});
    rows.append({9, "Shove", "BTN", "", "10", "11.8", "88+,66,ATs+,AJo+", "4.2%"});
    rows.append({9, "Shove", "SB", "", "10", "10.8", "TT+,AJs+", "7.7%"});
    rows.append({9, "Shove", "CO", "", "12.5", "10", "44+,A2s+,K5s+,A5o+,K9o+", "31.2%"});
    rows.append({9, "Shove", "BTN", "", "12.5", "10", "A9s+,A5s,A7o+,K9s+,J9s+", "18.8%"});
    rows.append({9, "Call", "HJ", "BB", "12.5", "7.5", "66+,ATs+", "5.1%"});
    // Seven players at no ante: a fold from the Button costs nothing, and the
    // Cut Off's range both gains and loses hands against the Button's.
    rows.removeIf([](const FixtureDatabase::Row &row) {
        return row.players == 7 && row.ante == "0" && (row.shovePosition == "BTN" || row.shovePosition == "CO");
    });
    // Added after the removal, which would otherwise take them too. From Button to Cut Off the
    // pair 55 and K9o go, because 66+ and KTo+ are narrower, and the suited kings from K9s to KQs
    // come in.
    rows.append({7, "Shove", "BTN", "", "0", "10", "55+,A2s+,K9o+", "20.1%"});
    rows.append({7, "Shove", "CO", "", "0", "10", "66+,A2s+,K9s+,KTo+", "17.2%"});
    return rows;
}

// Runs a range text through the app's own grouping, so a comparison with it proves that the right
// range reached the grid, not that the grouping itself is right. Where the grouping yields no
// value the result is an empty list.
QVariantList grouped(const QString &range)
{
    return UtilMethods::prepareData({{{QStringLiteral("range"), range}}}).value_or(QVariantList());
}

// Fills the shared state before the result screen is shown. shovePositionsFor takes 10 minus the
// players, so 1 for nine players and 8 for two. The reset comes last: until a first walk step the
// tests expect lastBigBlind() to be -1 and lastShovePosition() to be empty.
void describe(const Situation &situation)
{
    LocalDataManager &state = LocalDataManager::getInstance();
    state.setTotalPlayers(situation.players);
    state.setPlayerPositions(state.shovePositionsFor(10 - situation.players));
    state.setAction(situation.action);
    state.setPlayerPosition(situation.seat);
    state.setCallPosition(situation.caller);
    state.setAnteSize(situation.ante);
    state.setBigblind(situation.stack);
    state.reset();
}

// Layouts and positioners place their children when the window is next
// polished; taps made before the event loop runs need them placed now.
void placeChildren(QQuickItem *item)
{
    // The type is asked by name, which needs no private Qt Quick header. A parent is settled
    // before its children, so an inner layout divides the size that the outer one has just given
    // it.
    if (item->inherits("QQuickLayout") || item->inherits("QQuickBasePositioner"))
        item->ensurePolished();
    for (QQuickItem *child : item->childItems())
        placeChildren(child);
}

// A tap at the item's centre delivered at once, without letting the event
// loop run (and deliver a database answer) before or after it.
void tapNow(QQuickItem *item)
{
    QWindow *window = item->window();
    const QPointF local = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QPointF global = window->mapToGlobal(local);
    // The clock shared with QTest's own mouse calls is moved on by hand. One tick separates press
    // from release; the double-click interval added at the end keeps the next tap from counting as
    // the second half of a double click.
    QTest::lastMouseTimestamp += 1;
    qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                        Qt::NoModifier, QTest::lastMouseTimestamp);
    QTest::lastMouseTimestamp += 1;
    // The first button argument is what is held down after the event, the second the one that
    // changed: hence NoButton and LeftButton for the release.
    qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                        Qt::NoModifier, QTest::lastMouseTimestamp);
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

// Keeps the click reports in order and cuts their prefix, so "event:uiEvents/click/Back" becomes
// "Back". Page views and other reports are dropped.
QStringList clicks(const QStringList &analytics)
{
    QStringList labels;
    for (const QString &report : analytics)
        if (report.startsWith("event:uiEvents/click/"))
            labels << report.mid(int(qstrlen("event:uiEvents/click/")));
    return labels;
}

// Null when the top page is of another kind, which is how the tests tell the big-blind report from
// a range page.
template <typename Page>
Page *currentPage(CalculationView *view)
{
    return qobject_cast<Page *>(view->shoveView()->currentPage());
}

// The grid on display: the shove panel's page, or the call panel's range.
CalculationList *shownGrid(CalculationView *view)
{
    // A call result has two grids, of which the visible one counts; a shove result has the grid of
    // its top page. On the big-blind report there is no grid and the result is null.
    if (view->callView()->isVisible())
        return view->herocall()->isVisible() ? view->herocall() : view->villainShove();
    auto *page = currentPage<CalculationListView>(view);
    return page ? page->list() : nullptr;
}

// The chart's cells are built at the first polish after it is shown.
RangeChart *shownChart(CalculationView *view)
{
    // Null when the rows are shown instead of the chart, or when the first cell has not appeared
    // within 5 seconds. The wait runs the event loop, so it is no use while an answer has to stay
    // outstanding.
    CalculationList *grid = shownGrid(view);
    if (!grid || !grid->showsChart() || !grid->chart()->isVisible())
        return nullptr;
    RangeChart *chart = grid->chart();
    return QTest::qWaitFor([chart] { return chart->cell(0) != nullptr; }, 5000) ? chart : nullptr;
}

// The hands whose cells carry the outline of hands that joined the range,
// or of those that left it.
QStringList marked(RangeChart *chart, bool joined)
{
    QStringList hands;
    for (int i = 0; i < 169; ++i)
        if (RangeChartCell *cell = chart->cell(i); joined ? cell->joined() : cell->dropped())
            hands << cell->label();
    // Sorted as text, so the expected lists have to be written that way: K9s, KJs, KQs, KTs, not
    // in order of rank.
    hands.sort();
    return hands;
}

}  // namespace

// Lets the two types travel in QtTest data columns, which hold their values as QVariant. The macro
// belongs outside the unnamed namespace.
Q_DECLARE_METATYPE(Situation)
Q_DECLARE_METATYPE(Step)

class TestCalculationView : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. The database is built a single time, and the rows are kept so
    // that the walk test can look up the range it expects instead of spelling it out again.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_fixture = m_dir.filePath("result.sqlite");
        m_rows = fixtureRows();
        FixtureDatabase::create(m_fixture, AppHarness::fixtureKey(), m_rows);
    }

    // QtTest calls this before each data row and cleanup() after it, also when the row failed, so
    // a row begins with an app of its own.
    void init()
    {
        TestEnvironment::failOnWarnings();
        m_app = std::make_unique<AppHarness>();
        AppHarness::Options options;
        options.databaseFile = m_fixture;
        QVERIFY(m_app->start(options));
    }
    void cleanup() { m_app.reset(); }

    // The stacks follow from what a fold costs. With an ante of 10, a tenth of a big blind, it
    // costs 0.1 (10 to 9.9); leaving the big blind costs 1.1 (9.5 to 8.4) and leaving the small
    // blind 0.6 (8.4 to 7.8). The first answer prints the stack as entered and adds the word
    // position; walk answers for a shove print two decimals.
    void walkStepsSeatBySeat_data()
    {
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<QList<Step>>("steps");
        QTest::newRow("nine players, Mucklet round the table")
            << Situation{9, "Shove", "HJ", "10", "10"}
            << QList<Step>{
                   {' ', "HJ", "10", "You can shove <b>20.0%</b> from the <b>Hijack</b> position for <b>10</b> Big Blinds"},
                   {'M', "LJ", "9.9", "You can shove <b>21.0%</b> from <b>Lojack</b> for <b>9.90</b> Big Blinds"},
                   {'M', "UTG+2", "9.8", "You can shove <b>22.0%</b> from <b>Under the Gun +2</b> for <b>9.80</b> Big Blinds"},
                   {'M', "UTG+1", "9.7", "You can shove <b>23.0%</b> from <b>Under the Gun +1</b> for <b>9.70</b> Big Blinds"},
                   {'M', "UTG", "9.6", "You can shove <b>24.0%</b> from <b>Under the Gun</b> for <b>9.60</b> Big Blinds"},
                   {'M', "BB", "9.5", "You currently have <b>9.5</b> Big Blinds in the <b>Big Blind position</b>."},
                   {'M', "SB", "8.4", "You can shove <b>25.0%</b> from <b>Small Blind</b> for <b>8.40</b> Big Blinds"},
                   {'M', "BTN", "7.8", "You can shove <b>26.0%</b> from <b>Button</b> for <b>7.80</b> Big Blinds"},
                   {'M', "CO", "7.7", "You can shove <b>27.0%</b> from <b>Cut Off</b> for <b>7.70</b> Big Blinds"},
                   {'M', "HJ", "7.6", "You can shove <b>28.0%</b> from <b>Hijack</b> for <b>7.60</b> Big Blinds"},
               };
        // A shove that nobody calls wins both blinds and the other eight antes: 10 + 1.5 + 0.8 =
        // 12.3.
        QTest::newRow("Jamlet adds the blinds and antes")
            << Situation{9, "Shove", "HJ", "10", "10"}
            << QList<Step>{
                   {' ', "HJ", "10", "You can shove <b>20.0%</b> from the <b>Hijack</b> position for <b>10</b> Big Blinds"},
                   {'J', "LJ", "12.3", "You can shove <b>29.0%</b> from <b>Lojack</b> for <b>12.30</b> Big Blinds"},
               };
        // In the big blind the player's own blind is no gain, so the step adds the small blind and
        // eight antes: 9.5 + 0.5 + 0.8 = 10.8.
        QTest::newRow("Jamlet decides the big-blind hand after a Mucklet report")
            << Situation{9, "Shove", "UTG", "10", "9.6"}
            << QList<Step>{
                   {' ', "UTG", "9.6", "You can shove <b>24.0%</b> from the <b>Under the Gun</b> position for <b>9.6</b> Big Blinds"},
                   {'M', "BB", "9.5", "You currently have <b>9.5</b> Big Blinds in the <b>Big Blind position</b>."},
                   {'J', "SB", "10.8", "You can shove <b>7.7%</b> from <b>Small Blind</b> for <b>10.80</b> Big Blinds"},
               };
        // The small blind's hand costs its half blind on the way into the big
        // blind, and the big blind's hand its whole one on the way out.
        QTest::newRow("two players: every second step is the big blind")
            << Situation{2, "Shove", "SB", "0", "10"}
            << QList<Step>{
                   {' ', "SB", "10", "You can shove <b>12.5%</b> from the <b>Small Blind</b> position for <b>10</b> Big Blinds"},
                   {'M', "BB", "9.5", "You currently have <b>9.5</b> Big Blinds in the <b>Big Blind position</b>."},
                   {'M', "SB", "8.5", "You can shove <b>9.9%</b> from <b>Small Blind</b> for <b>8.50</b> Big Blinds"},
                   {'M', "BB", "8", "You currently have <b>8</b> Big Blinds in the <b>Big Blind position</b>."},
               };
        // Without an ante a fold from the Button is free, so the stack is 9.5 both there and in
        // the big blind.
        QTest::newRow("three players from the small blind")
            << Situation{3, "Shove", "SB", "0", "10"}
            << QList<Step>{
                   {' ', "SB", "10", "You can shove <b>14.5%</b> from the <b>Small Blind</b> position for <b>10</b> Big Blinds"},
                   {'M', "BTN", "9.5", "You can shove <b>14.3%</b> from <b>Button</b> for <b>9.50</b> Big Blinds"},
                   {'M', "BB", "9.5", "You currently have <b>9.5</b> Big Blinds in the <b>Big Blind position</b>."},
                   {'M', "SB", "8.5", "You can shove <b>21.4%</b> from <b>Small Blind</b> for <b>8.50</b> Big Blinds"},
               };
        QTest::newRow("Jamlet from the small blind wins the big blind and the antes")
            << Situation{9, "Shove", "SB", "10", "10"}
            << QList<Step>{
                   {' ', "SB", "10", kFailure},
                   {'J', "BTN", "11.8", "You can shove <b>4.2%</b> from <b>Button</b> for <b>11.80</b> Big Blinds"},
               };
        // The database has no range for the first question, yet the walk still reckons from the
        // stated stack: 10 - 0.5 - 0.1 = 9.4.
        QTest::newRow("a failed first answer, then the walk goes on")
            << Situation{9, "Shove", "SB", "10", "10"}
            << QList<Step>{
                   {' ', "SB", "10", kFailure},
                   {'M', "BTN", "9.4", "You can shove <b>30.0%</b> from <b>Button</b> for <b>9.40</b> Big Blinds"},
               };
        QTest::newRow("a walk step the database does not hold")
            << Situation{9, "Shove", "LJ", "10", "12.3"}
            << QList<Step>{
                   {' ', "LJ", "12.3", "You can shove <b>29.0%</b> from the <b>Lojack</b> position for <b>12.3</b> Big Blinds"},
                   {'M', "UTG+2", "12.2", kFailure},
               };
    }
    void walkStepsSeatBySeat()
    {
        QFETCH(Situation, situation);
        QFETCH(QList<Step>, steps);
        CalculationView *view = showResult(situation);
        QVERIFY(view);
        const LocalDataManager &state = LocalDataManager::getInstance();
        QStringList expectedClicks;
        char lastStep = 0;
        for (const Step &step : steps) {
            const QByteArray where = QByteArray("at ") + step.seat.toUtf8() + " " + step.stack.toUtf8();
            if (step.tap != ' ') {
                ToggleButton *button = step.tap == 'M' ? view->fold() : view->shove();
                Pointer::click(button);
                expectedClicks << button->label();
                lastStep = step.tap;
            }
            // Text, pages and prompts are read once the answer is in and the slide is over; before
            // that the old page could still be visible and fail the check at the end of the loop.
            QVERIFY2(settle(view), where);
            QCOMPARE(view->info(), step.sentence);
            QCOMPARE(view->infoRich(), step.sentence != kFailure);

            // The state holds no walk stack or seat before the first tap, so the first step is
            // checked through the screen alone.
            if (step.tap != ' ')
                QCOMPARE(UtilMethods::roundedStackText(state.lastBigBlind()), step.stack);
            if (step.seat == "BB") {
                QVERIFY2(currentPage<CalculationBBLabel>(view), where);
            } else {
                if (step.tap != ' ')
                    QCOMPARE(state.lastShovePosition(), step.seat);
                auto *page = currentPage<CalculationListView>(view);
                QVERIFY2(page, where);
                // Finds the row by the rounded stack text. Where none exists, as for UTG+2 at
                // 12.2, the text is empty and so must the grid be.
                const QString range = FixtureDatabase::rangeOf(m_rows, situation.players, "Shove", step.seat,
                                                               situation.ante, step.stack);
                QCOMPARE(page->list()->items(), range.isEmpty() ? QVariantList() : grouped(range));
            }
            // Before a tap both prompts stay hidden; afterwards the one of the last tap shows and
            // the other has to be gone, whatever page is on top.
            QCOMPARE(view->foldprompt()->isVisible(), lastStep == 'M');
            QCOMPARE(view->blindprompt()->isVisible(), lastStep == 'J');
            // Earlier pages have slid out of sight for good.
            for (QQuickItem *page : view->shoveView()->childItems())
                if (page != view->shoveView()->currentPage())
                    QVERIFY(!page->isVisible());
        }
        QCOMPARE(clicks(m_app->analytics), expectedClicks);
        QVERIFY(m_app->analytics.contains("view:SHOW_CALCULATION"));
    }

    // The prompt under the range says what the last tap did: a fold or a
    // shove that nobody called, and in the big blind a folded blind or a
    // walk (everyone folded to it).
    void promptNamesTheStepJustTaken_data()
    {
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<QString>("taps");
        QTest::addColumn<char>("prompt");
        QTest::addColumn<QString>("text");  // empty: the layout's usual text
        // With two players the seats alternate, so the first tap leads from the Small Blind into
        // the big blind and the second is decided there. That is what tells the special texts
        // apart: MM folds the big blind, while the last tap of JJM folds the Small Blind and gets
        // the usual text.
        const Situation headsUp{2, "Shove", "SB", "0", "10"};
        const QString walk = "Everyone folded to your big blind: the small blind and the antes are yours.";
        const QString foldedBlind = "You folded your big blind: the blind and your ante are off your stack.";
        QTest::newRow("a Jamlet into the big-blind report") << headsUp << "J" << 'J' << "";
        QTest::newRow("a walk in the big blind") << headsUp << "JJ" << 'J' << walk;
        QTest::newRow("a fold after the walk, into the big-blind report") << headsUp << "JJM" << 'M' << "";
        QTest::newRow("the big blind folded") << headsUp << "MM" << 'M' << foldedBlind;
        QTest::newRow("a Jamlet after the folded big blind") << headsUp << "MMJ" << 'J' << "";
        QTest::newRow("a fold after a Jamlet") << Situation{9, "Shove", "HJ", "10", "10"} << "JM" << 'M' << "";
    }
    void promptNamesTheStepJustTaken()
    {
        QFETCH(Situation, situation);
        QFETCH(QString, taps);
        QFETCH(char, prompt);
        QFETCH(QString, text);
        CalculationView *view = showResult(situation);
        QVERIFY(view);
        // Read before the first tap, because a step taken in the big blind may replace these
        // texts. Rows with an empty expected text are compared with them.
        const QString usualFold = view->foldprompttext();
        const QString usualJamlet = view->blindprompttext();
        for (const QChar tap : taps) {
            Pointer::click(tap == 'M' ? view->fold() : view->shove());
            QVERIFY(settle(view));
        }
        QCOMPARE(view->foldprompt()->isVisible(), prompt == 'M');
        QCOMPARE(view->blindprompt()->isVisible(), prompt == 'J');
        const QString shown = prompt == 'M' ? view->foldprompttext() : view->blindprompttext();
        QCOMPARE(shown, text.isEmpty() ? (prompt == 'M' ? usualFold : usualJamlet) : text);
    }

    // Each walk step puts another seat under the finger: the second half of
    // a quick double tap takes no step of its own, a tap of its own does.
    void aDoubleTapTakesOneStep_data()
    {
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<char>("tap");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("thenSentence");  // after one more tap
        const Situation hijack{9, "Shove", "HJ", "10", "10"};
        QTest::newRow("Mucklet") << hijack << 'M'
                                 << "You can shove <b>21.0%</b> from <b>Lojack</b> for <b>9.90</b> Big Blinds"
                                 << "You can shove <b>22.0%</b> from <b>Under the Gun +2</b> for <b>9.80</b> Big Blinds";
        // One Jamlet leads to 12.3, a further one to 12.3 + 2.3 = 14.6, for which there is no
        // range. The failure text is thus the sign that the later tap did move the walk on.
        QTest::newRow("Jamlet") << hijack << 'J'
                                << "You can shove <b>29.0%</b> from <b>Lojack</b> for <b>12.30</b> Big Blinds" << kFailure;
        QTest::newRow("Mucklet into the big-blind report")
            << Situation{2, "Shove", "SB", "0", "10"} << 'M'
            << "You currently have <b>9.5</b> Big Blinds in the <b>Big Blind position</b>."
            << "You can shove <b>9.9%</b> from <b>Small Blind</b> for <b>8.50</b> Big Blinds";
    }
    // The first answer is let in between the two taps, so the second tap meets a screen that is
    // ready for a step. That it is ignored cannot then be put down to an outstanding answer; the
    // double tap itself has to be recognised.
    void aDoubleTapTakesOneStep()
    {
        QFETCH(Situation, situation);
        QFETCH(char, tap);
        QFETCH(QString, sentence);
        QFETCH(QString, thenSentence);
        CalculationView *view = showResult(situation);
        QVERIFY(view);
        ToggleButton *button = tap == 'M' ? view->fold() : view->shove();
        // The step's answer arrives between the two taps.
        Pointer::doubleTap(button, 120, [view] { QVERIFY(settle(view)); });
        QVERIFY(settle(view));
        QCOMPARE(view->info(), sentence);
        QCOMPARE(clicks(m_app->analytics), QStringList{button->label()});

        Pointer::click(button);
        QVERIFY(settle(view));
        QCOMPARE(view->info(), thenSentence);
        QCOMPARE(clicks(m_app->analytics).size(), 2);
    }

    void tapsWhileAnAnswerIsOutstandingAreIgnored_data()
    {
        QTest::addColumn<bool>("afterFirstAnswer");
        QTest::addColumn<QString>("seat");
        QTest::addColumn<QStringList>("expectedClicks");
        QTest::newRow("before the first answer") << false << QString() << QStringList{};
        QTest::newRow("while a walk answer is outstanding") << true << "LJ" << QStringList{"Mucklet"};
    }
    void tapsWhileAnAnswerIsOutstandingAreIgnored()
    {
        QFETCH(bool, afterFirstAnswer);
        QFETCH(QString, seat);
        QFETCH(QStringList, expectedClicks);
        CalculationView *view = showResult({9, "Shove", "HJ", "10", "10"}, afterFirstAnswer);
        QVERIFY(view);
        // The taps below are delivered without running the event loop, so the answers, which
        // arrive as queued signals, cannot come in between them. The buttons therefore need
        // placing by hand.
        placeChildren(view);
        // The extra tap takes a real step, 10 to 9.9, and leaves its answer outstanding; the two
        // after it are the ones to be ignored. Without it they fall before the first answer.
        if (afterFirstAnswer)
            tapNow(view->fold());
        tapNow(view->fold());
        tapNow(view->shove());
        QVERIFY(settle(view));

        const LocalDataManager &state = LocalDataManager::getInstance();
        QCOMPARE(state.lastShovePosition(), seat);
        QCOMPARE(state.lastBigBlind(), afterFirstAnswer ? 9.9 : -1.0);
        QCOMPARE(view->shoveView()->depth(), afterFirstAnswer ? 2 : 1);
        QVERIFY(view->info().startsWith("You can shove"));
        QCOMPARE(clicks(m_app->analytics), expectedClicks);
    }

    void overTwentyFiveBigBlindsChangesTheJamletPrompt_data()
    {
        // An ante of 25 is a quarter of a big blind, so a Jamlet from the Hijack adds 1.5 + 8 *
        // 0.25 = 3.5: 24 becomes 27.5, and 21.5 becomes exactly 25, which is not over the limit.
        QTest::addColumn<QString>("stack");
        QTest::addColumn<bool>("over");
        QTest::newRow("27.5") << "24" << true;
        QTest::newRow("exactly 25") << "21.5" << false;
    }
    void overTwentyFiveBigBlindsChangesTheJamletPrompt()
    {
        QFETCH(QString, stack);
        QFETCH(bool, over);
        CalculationView *view = showResult({9, "Shove", "HJ", "25", stack});
        QVERIFY(view);
        const QString usual = view->blindprompttext();
        QVERIFY(usual != kOver25);

        Pointer::click(view->shove());
        QVERIFY(settle(view));
        QVERIFY(view->blindprompt()->isVisible());
        QCOMPARE(view->blindprompttext(), over ? kOver25 : usual);
        // The database holds no range for either stack.
        QCOMPARE(view->info(), kFailure);
    }

    void firstAnswerWithoutARangeSaysSomethingWentWrong_data()
    {
        QTest::addColumn<Situation>("situation");
        QTest::newRow("no row") << Situation{9, "Shove", "HJ", "16.666", "10"};
        // A row that exists without a range is treated like a missing one: the failure text in
        // plain form and an empty grid.
        QTest::newRow("a row without range text") << Situation{9, "Shove", "CO", "25", "10"};
    }
    void firstAnswerWithoutARangeSaysSomethingWentWrong()
    {
        QFETCH(Situation, situation);
        CalculationView *view = showResult(situation);
        QVERIFY(view);
        QCOMPARE(view->info(), kFailure);
        QVERIFY(!view->infoRich());
        auto *page = currentPage<CalculationListView>(view);
        QVERIFY(page);
        QVERIFY(!page->list()->hasItems());
    }

    void clipboardTakesOnlyTheFirstAnswer_data()
    {
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<bool>("copy");
        QTest::addColumn<QString>("taps");
        QTest::addColumn<QString>("text");  // without the web address at its end
        const Situation hijack{9, "Shove", "HJ", "12.5", "10"};
        QTest::newRow("off") << hijack << false << "" << QString();
        QTest::newRow("shove")
            << hijack << true << ""
            << "You can shove 23.4% from the HJ for 10.00 Big Blinds with an Ante of 12.5 "
               "(22+,A2s+,A8o+,K9s+,KTo+,Q9s+,QJo,J9s+,T9s,98s) - Powered by ";
        // The copied text joins the groups of the range, pairs first and then one for each high
        // card. Groups without hands still leave their comma: the leading one stands for the
        // missing pairs, the double one before J9s+ for the missing queen hands.
        QTest::newRow("no pairs, a letter skipped")
            << Situation{9, "Shove", "BTN", "12.5", "10"} << true << ""
            << "You can shove 18.8% from the BTN for 10.00 Big Blinds with an Ante of 12.5 "
               "(,A9s+,A5s,A7o+,K9s+,,J9s+) - Powered by ";
        QTest::newRow("ante and stack as stored, stack with two decimals")
            << Situation{5, "Shove", "HJ", "16.666", "7.5"} << true << ""
            << "You can shove 10.9% from the HJ for 7.50 Big Blinds with an Ante of 16.666 (77+,A8s+,AJo+) - "
               "Powered by ";
        // The walk passes Lojack and Under the Gun +2, yet the clipboard has to keep the Hijack's
        // sentence from the first answer.
        QTest::newRow("walk answers are not copied")
            << Situation{9, "Shove", "HJ", "10", "10"} << true << "MM"
            << "You can shove 20.0% from the HJ for 10.00 Big Blinds with an Ante of 10 (22+,A2s+,KTo+) - Powered by ";
        QTest::newRow("call: the call result's own sentence")
            << Situation{9, "Call", "CO", "12.5", "10", "BB"} << true << ""
            << "You can call 9.7% of hands from the Big Blind against a 10 Big Blinds shove from Cut Off with an "
               "Ante of 12.5 (55+,A9s+,AJo+) - Powered by ";
    }
    void clipboardTakesOnlyTheFirstAnswer()
    {
        QFETCH(Situation, situation);
        QFETCH(bool, copy);
        QFETCH(QString, taps);
        QFETCH(QString, text);
        const QString domain = AppConfig::shipped().bareWebDomain();
        // The address is appended to the expected text, so it is first checked to be a bare
        // domain: with an empty one the comparison could pass without any address.
        QVERIFY(!domain.isEmpty() && !domain.startsWith("www.") && !domain.contains("/"));

        SettingsManager::getInstance().cacheSetting(SettingsType::COPY_CLIPBOARD, copy);
        // A known text put there beforehand lets the row with copying off tell that nothing was
        // written.
        QGuiApplication::clipboard()->setText("untouched");
        CalculationView *view = showResult(situation);
        QVERIFY(view);
        for (QChar tap : taps) {
            Pointer::click(tap == 'M' ? view->fold() : view->shove());
            QVERIFY(settle(view));
        }
        QVERIFY(!view->info().startsWith("Something"));
        QCOMPARE(QGuiApplication::clipboard()->text(), copy ? text + domain : QString("untouched"));
    }

    // A call result holds two ranges, the caller's and the shover's, each with its own percentage:
    // 9.7% for BB and 31.2% for CO. The caller's is on show first. A click switches the panel and
    // is reported under the button's label.
    void callResultSwitchesBetweenHeroAndVillain()
    {
        CalculationView *view = showResult({9, "Call", "CO", "12.5", "10", "BB"});
        QVERIFY(view);
        QCOMPARE(view->info(), "You can call <b>9.7%</b> of hands from the <b>Big Blind</b> against a <b>10</b> Big "
                               "Blinds shove from <b>Cut Off</b>");
        QVERIFY(view->callView()->isVisible());
        for (QQuickItem *shoveOnly : {view->shoveResultView(), view->foldtipgroup(), view->blindtipgroup()})
            QVERIFY(!shoveOnly->isVisible());
        QCOMPARE(view->herocall()->items(), grouped("55+,A9s+,AJo+"));
        QCOMPARE(view->villainShove()->items(), grouped("44+,A2s+,K5s+,A5o+,K9o+"));
        QCOMPARE(view->heroCallButton()->label(), "Hero Call 9.7% from BB");
        QCOMPARE(view->villainShoveButton()->label(), "Villain shoves 31.2% from CO");
        verifyCallPanel(view, true);

        Pointer::click(view->villainShoveButton());
        verifyCallPanel(view, false);
        Pointer::click(view->heroCallButton());
        verifyCallPanel(view, true);
        QCOMPARE(clicks(m_app->analytics), (QStringList{"Villain shoves 31.2% from CO", "Hero Call 9.7% from BB"}));

        // Mucklet and Jamlet stay inert for a call result even when shown.
        view->foldtipgroup()->setVisible(true);
        view->blindtipgroup()->setVisible(true);
        // The groups have just been shown by force and need placing for the clicks to land on
        // their buttons. A walk step would set lastBigBlind() and add a click report, so both are
        // checked below.
        placeChildren(view);
        Pointer::click(view->fold());
        Pointer::click(view->shove());
        QVERIFY(settle(view));
        QCOMPARE(LocalDataManager::getInstance().lastBigBlind(), -1.0);
        QCOMPARE(clicks(m_app->analytics).size(), 2);
    }

    void callRangesNotFound_data()
    {
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<QVariantList>("hero");
        QTest::addColumn<QVariantList>("villain");
        QTest::newRow("caller's range missing")
            << Situation{9, "Call", "CO", "12.5", "10", "SB"} << QVariantList{kNoRanges}
            << grouped("44+,A2s+,K5s+,A5o+,K9o+");
        QTest::newRow("shover's range missing")
            << Situation{9, "Call", "HJ", "12.5", "7.5", "BB"} << grouped("66+,ATs+") << QVariantList{kNoRanges};
    }
    void callRangesNotFound()
    {
        QFETCH(Situation, situation);
        QFETCH(QVariantList, hero);
        QFETCH(QVariantList, villain);
        CalculationView *view = showResult(situation);
        QVERIFY(view);
        QCOMPARE(view->herocall()->items(), hero);
        QCOMPARE(view->villainShove()->items(), villain);
        // The caller's range is on show first, so the villain button is tapped first and the hero
        // button brings that range back. A button whose range is missing has no percentage in its
        // label: "Villain shoves from HJ".
        if (villain == QVariantList{kNoRanges}) {
            // No dead end: the villain button leads to the shover's grid and
            // the hero button back, neither asking the same file again.
            tapCallButton(view, false, false);
            QCOMPARE(view->villainShove()->items(), villain);
            QCOMPARE(view->herocall()->items(), hero);
            const QString villainLabel = "Villain shoves from " + situation.seat;
            QCOMPARE(view->villainShoveButton()->label(), villainLabel);
            tapCallButton(view, true, false);
            QCOMPARE(clicks(m_app->analytics), (QStringList{villainLabel, view->heroCallButton()->label()}));
        }
        // Here the shover's range exists, and the way back leads to the hero grid with its one
        // line of notice. The label again lacks a percentage: "Hero Call from SB".
        if (hero == QVariantList{kNoRanges}) {
            // No dead end: the hero button leads back, without asking again.
            Pointer::click(view->villainShoveButton());
            verifyCallPanel(view, false);
            tapCallButton(view, true, false);
            QCOMPARE(view->herocall()->items(), hero);
            QCOMPARE(view->villainShove()->items(), villain);
            const QString heroLabel = "Hero Call from " + situation.caller;
            QCOMPARE(view->heroCallButton()->label(), heroLabel);
            QCOMPARE(clicks(m_app->analytics), (QStringList{view->villainShoveButton()->label(), heroLabel}));
        }
    }

    void shoverQueryThatCannotReadTheFileEndsTheScreen()
    {
        // The file turns to noise once the caller's range has reached its
        // grid, so the shover's query cannot read it.
        const QString file = m_dir.filePath("flaky.sqlite");
        // A copy is spoiled, not the file the other tests share. It is removed first because
        // QFile::copy does not overwrite.
        QFile::remove(file);
        QVERIFY(QFile::copy(m_fixture, file));
        QFile source(m_fixture);
        QVERIFY(source.open(QIODevice::ReadOnly));
        // Kept to make the file whole again further down, which shows that the screen stays failed
        // even when a query could succeed.
        const QByteArray whole = source.readAll();
        AppHarness::Options options;
        options.databaseFile = file;
        QVERIFY(m_app->restart(options));
        // ReadWrite opens without cutting the file to zero, so the bytes are replaced in place and
        // the length stays the same. The lambda tells whether all bytes were written.
        const auto overwrite = [&file](const QByteArray &bytes) {
            QFile inPlace(file);
            return inPlace.open(QIODevice::ReadWrite) && inPlace.write(bytes) == bytes.size();
        };

        // The answers come as queued signals: none has arrived yet.
        CalculationView *view = showResult({9, "Call", "CO", "12.5", "10", "BB"}, false);
        QVERIFY(view);
        QObject context;
        // Guards against a later itemsChanged: once set, the noise is not written again over the
        // restored file.
        bool spoiled = false;
        connect(view->herocall(), &CalculationList::itemsChanged, &context,
                [&] { spoiled = spoiled || overwrite(QByteArray(whole.size(), '\x5a')); });
        QTRY_VERIFY(spoiled);
        QVERIFY(settle(view));
        // A failed read is told apart from a missing range: the call panel and the info group are
        // taken away, and the screen holds the failure and the advice instead.
        QCOMPARE(view->failure(), DatabaseManager::UNREADABLE);
        QCOMPARE(view->failureAdvice(), DatabaseManager::REPAIR);
        QVERIFY(!view->callView()->isVisible());
        QVERIFY(!view->infotipgroup()->isVisible());

        // Even with the file whole again nothing asks: the screen has said
        // what is wrong, and Back is the way on.
        QVERIFY(overwrite(whole));
        // Gives a stray query time to start before the manager is found idle.
        QTest::qWait(100);
        QVERIFY(!DatabaseManager::getInstance().busy());
        QCOMPARE(view->failure(), DatabaseManager::UNREADABLE);
        Pointer::click(view->back());
        QTRY_VERIFY(LocalDataManager::getInstance().currentMediator() != kResult);
        QVERIFY(clicks(m_app->analytics).contains("Back"));
    }

    void villainButtonBeforeItsAnswerDoesNothing()
    {
        // The caller's range reaches its grid while the shover's answer is
        // still to come: the test taps the villain button at that moment.
        describe({9, "Call", "CO", "12.5", "10", "BB"});
        m_app->analytics.clear();
        ApplicationFacade::getInstance().sendNotification(ApplicationEvent::SHOW_CALCULATION);
        QVERIFY(m_app->waitForScreen(kResult));
        CalculationView *view = m_app->screen<CalculationView>();
        QVERIFY(view);
        QObject context;
        bool tapped = false;
        // The handler runs while the first answer is being put on the screen, when one grid is
        // filled and the other is not. A failed check in it leaves the lambda with tapped still
        // false, so the wait below fails too.
        connect(view->herocall(), &CalculationList::itemsChanged, &context, [&] {
            QVERIFY(!view->villainShove()->hasItems());
            placeChildren(view);
            tapNow(view->villainShoveButton());
            tapped = true;
        });
        QTRY_VERIFY(tapped);
        QVERIFY(settle(view));

        QVERIFY(view->villainShove()->hasItems());
        // The early tap has neither switched the panel nor been reported; the same button works
        // once its range is there.
        verifyCallPanel(view, true);
        QVERIFY(clicks(m_app->analytics).isEmpty());
        Pointer::click(view->villainShoveButton());
        verifyCallPanel(view, false);
    }

    // Leaves the screen before its answer has come and asks the same question again. The new
    // screen has to end with the right text and grid, whatever becomes of the answer to the old
    // one.
    void shownAgainWhileTheLeftScreensAnswerIsOutstanding()
    {
        const Situation hijack{9, "Shove", "HJ", "12.5", "10"};
        CalculationView *left = showResult(hijack, false);
        QVERIFY(left);
        placeChildren(left);
        tapNow(left->back());
        QCOMPARE(LocalDataManager::getInstance().currentMediator(), "ShoveViewMediator");
        QVERIFY(DatabaseManager::getInstance().busy());

        CalculationView *view = showResult(hijack);
        QVERIFY(view);
        QCOMPARE(view->info(),
                 "You can shove <b>23.4%</b> from the <b>Hijack</b> position for <b>10</b> Big Blinds");
        QCOMPARE(currentPage<CalculationListView>(view)->list()->items(),
                 grouped("22+,A2s+,K9s+,Q9s+,J9s+,T9s,98s,A8o+,KTo+,QJo"));
    }

    void backReturnsToTheInputScreen()
    {
        CalculationView *view = showResult({9, "Shove", "HJ", "12.5", "10"});
        QVERIFY(view);
        Pointer::click(view->back());
        QVERIFY(m_app->waitForScreen("ShoveViewMediator"));
        QVERIFY(m_app->notifications.contains(ApplicationEvent::BACK_FROM_CALCULATOR_VIEW));
        QCOMPARE(clicks(m_app->analytics).count("Back"), 1);
    }

    // The second tap of a double tap on Calculate lands on the bottom bar of
    // the result screen that the first tap brought up, under the same finger.
    void doubleTapOnCalculateCalculatesOnce()
    {
        // The app starts on this input screen, and the choices it starts with are enough to
        // calculate.
        auto *input = m_app->screen<ShoveView>();
        QVERIFY(input);
        m_app->analytics.clear();
        CalculationView *view = nullptr;
        Pointer::doubleTap(input->calculate(), 150, [&] {
            if (m_app->waitForScreen(kResult) && (view = m_app->screen<CalculationView>()))
                settle(view);
        });
        QVERIFY(view);
        QVERIFY(settle(view));
        QCOMPARE(m_app->screen<CalculationView>(), view);
        QVERIFY2(view->info().startsWith("You can shove"), qPrintable(view->info()));
        // A depth of 1 and no started walk show that the second tap was not taken as a Mucklet or
        // Jamlet.
        QCOMPARE(view->shoveView()->depth(), 1);
        QVERIFY(!LocalDataManager::getInstance().walkStarted());
        QCOMPARE(LocalDataManager::getInstance().lastShovePosition(), QString());
        QCOMPARE(clicks(m_app->analytics), QStringList{"Calculate"});

        // A tap of its own still takes the walk on.
        Pointer::click(view->fold());
        QVERIFY(settle(view));
        QVERIFY(LocalDataManager::getInstance().walkStarted());
    }

    void doubleTapOnBackGoesBackOnce()
    {
        CalculationView *view = showResult({9, "Shove", "HJ", "12.5", "10"});
        QVERIFY(view);
        // Turns null if the screen is destroyed, so a second tap that led away from the Shove
        // screen shows up below.
        QPointer<ShoveView> input;
        Pointer::doubleTap(view->back(), 150, [&] {
            if (m_app->waitForScreen("ShoveViewMediator"))
                input = m_app->screen<ShoveView>();
        });
        // A wrongly taken second tap could need a moment to change the screen; this lets it happen
        // before the checks.
        QTest::qWait(50);
        QVERIFY2(input, "the Shove screen has been left again");
        QCOMPARE(m_app->screen<ShoveView>(), input.data());
        QCOMPARE(LocalDataManager::getInstance().currentMediator(), "ShoveViewMediator");
        // The Shove screen reports its preselections as it appears, and no Calculate.
        const QStringList reported = clicks(m_app->analytics);
        QCOMPARE(reported.count("Back"), 1);
        QVERIFY2(!reported.contains("Calculate"), qPrintable(reported.join(", ")));
        // The one count comes from opening the result above; a second would mean that the tap had
        // started another calculation.
        QCOMPARE(m_app->notifications.count(ApplicationEvent::SHOW_CALCULATION), 1);
    }

    void tipsFollowTheHelpSetting_data()
    {
        QTest::addColumn<bool>("help");
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<QString>("rangeTip");
        const Situation shove{9, "Shove", "HJ", "12.5", "10"};
        QTest::newRow("on") << true << shove << TipType::SHOVE_CALCULATION_TIP;
        QTest::newRow("off") << false << shove << TipType::SHOVE_CALCULATION_TIP;
        QTest::newRow("a call result's range is one to call with")
            << true << Situation{9, "Call", "HJ", "12.5", "7.5", "BB"} << TipType::CALL_CALCULATION_TIP;
    }
    void tipsFollowTheHelpSetting()
    {
        QFETCH(bool, help);
        QFETCH(Situation, situation);
        QFETCH(QString, rangeTip);
        SettingsManager::getInstance().cacheSetting(SettingsType::HELP_POSITION, help);
        CalculationView *view = showResult(situation);
        QVERIFY(view);
        struct Tip {
            TipButton *button;
            QQuickItem *target;
            QString tip;
        };
        // A tip button, the group it explains and the text expected. A call result has just the
        // range tip, since the Mucklet and Jamlet groups are hidden there.
        QList<Tip> tips{{view->infotip(), view->infotipgroup(), rangeTip}};
        const bool shoveResult = situation.action == "Shove";
        if (shoveResult)
            tips << Tip{view->foldtip(), view->foldtipgroup(), TipType::MUCKLET_TIP}
                 << Tip{view->blindtip(), view->blindtipgroup(), TipType::JAMLET_TIP};
        Jamlet *root = m_app->root();
        for (const auto &tip : std::as_const(tips)) {
            QCOMPARE(tip.button->isVisible(), help);
            if (!help)
                continue;
            Pointer::click(tip.button);
            QVERIFY(root->quicktipgroup()->isVisible());
            QCOMPARE(root->tipText(), tip.tip);
            // Both rectangles are compared in the root's coordinates: the area of the quick tip
            // has to lie exactly over the explained group.
            const QRectF bounds = tip.target->mapRectToItem(root, tip.target->boundingRect());
            QCOMPARE(QRectF(root->quicktiparea()->position(), root->quicktiparea()->size()), bounds);
            Pointer::click(root->quicktipgroup());
            QVERIFY(!root->quicktipgroup()->isVisible());
        }
        // Hidden tips take no room from the buttons beside them.
        if (shoveResult)
            QCOMPARE(view->fold()->width() == view->foldtipgroup()->width(), !help);
        QCOMPARE(m_app->notifications.count(ApplicationEvent::SHOW_QUICK_TIP), help ? tips.size() : 0);
    }

    void faceToggleSwitchesEveryRangeAndSurvivesARestart()
    {
        CalculationView *view = showResult({9, "Shove", "HJ", "12.5", "10"});
        QVERIFY(view);
        // Checks a face in one go: the grid's flag, which of its two views is visible, and which
        // button is marked. The grid has to hold a range for this.
        const auto verifyFace = [](CalculationView *view, bool chart) {
            CalculationList *grid = shownGrid(view);
            QVERIFY(grid && grid->hasItems());
            QCOMPARE(grid->showsChart(), chart);
            QCOMPARE(grid->chart()->isVisible(), chart);
            QCOMPARE(grid->listView()->isVisible(), !chart);
            QCOMPARE(view->chartFaceButton()->isSelected(), chart);
            QCOMPARE(view->rowsFaceButton()->isSelected(), !chart);
        };
        verifyFace(view, false);
        Pointer::click(view->chartFaceButton());
        verifyFace(view, true);
        // A click on the face already chosen changes nothing and is not reported, so four clicks
        // give three labels below.
        Pointer::click(view->chartFaceButton());
        verifyFace(view, true);
        Pointer::click(view->rowsFaceButton());
        verifyFace(view, false);
        Pointer::click(view->chartFaceButton());
        verifyFace(view, true);
        QCOMPARE(clicks(m_app->analytics), (QStringList{"Chart", "Rows", "Chart"}));

        // The next run shows the chart at once, for a call result's ranges too.
        QVERIFY(restart());
        view = showResult({9, "Call", "CO", "12.5", "10", "BB"});
        QVERIFY(view);
        verifyFace(view, true);
        Pointer::click(view->villainShoveButton());
        verifyFace(view, true);
        // K9o lies in the shover's K9o+ but not in the caller's 55+,A9s+,AJo+, so this proves that
        // the chart on show is the shover's.
        QVERIFY(shownChart(view)->cell("K9o")->inRange());
        Pointer::click(view->rowsFaceButton());
        verifyFace(view, false);

        // The return to rows has to be stored just like the choice of the chart was.
        QVERIFY(restart());
        view = showResult({9, "Shove", "HJ", "12.5", "10"});
        QVERIFY(view);
        verifyFace(view, false);
    }

    void walkMarksWhatJoinedAndLeft_data()
    {
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<QString>("taps");
        QTest::addColumn<QStringList>("joined");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("first page: nothing marked") << Situation{7, "Shove", "BTN", "0", "10"} << ""
                                                    << QStringList{} << QStringList{};
        QTest::newRow("Button to Cut Off")
            << Situation{7, "Shove", "BTN", "0", "10"} << "M" << QStringList{"K9s", "KJs", "KQs", "KTs"}
            << QStringList{"55", "K9o"};
        // The big-blind report has no range, so the Small Blind's range at 8.5 is compared with
        // its range at 10, two pages earlier. 99 joins, while A2s to A4s and KQo leave, since
        // 99+,A5s+ does not hold them.
        QTest::newRow("across the big-blind page, against the page before it")
            << Situation{2, "Shove", "SB", "0", "10"} << "MM" << QStringList{"99"}
            << QStringList{"A2s", "A3s", "A4s", "KQo"};
    }
    void walkMarksWhatJoinedAndLeft()
    {
        QFETCH(Situation, situation);
        QFETCH(QString, taps);
        QFETCH(QStringList, joined);
        QFETCH(QStringList, left);
        CalculationView *view = showResult(situation);
        QVERIFY(view);
        Pointer::click(view->chartFaceButton());
        for (QChar tap : taps) {
            Pointer::click(tap == 'M' ? view->fold() : view->shove());
            QVERIFY(settle(view));
        }
        RangeChart *chart = shownChart(view);
        QVERIFY(chart);
        QCOMPARE(marked(chart, true), joined);
        QCOMPARE(marked(chart, false), left);
        QCOMPARE(chart->comparing(), !taps.isEmpty());
        QCOMPARE(chart->joinedCount(), joined.size());
        QCOMPARE(chart->leftCount(), left.size());
    }

    void cellTapSaysInOrOut_data()
    {
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<QString>("taps");
        QTest::addColumn<bool>("help");
        QTest::addColumn<QString>("hand");
        QTest::addColumn<QString>("tip");
        const Situation hijack{9, "Shove", "HJ", "12.5", "10"};
        QTest::newRow("in") << hijack << "" << true << "KTo" << "KTo is in this range.";
        // A tap on a cell answers also with help tips off: the setting hides the tip buttons, not
        // this reply.
        QTest::newRow("out, with help tips off") << hijack << "" << false << "K9o" << "K9o is out of this range.";
        QTest::newRow("joined on the walk")
            << Situation{7, "Shove", "BTN", "0", "10"} << "M" << true << "KJs"
            << "KJs is in this range: it joined since the last page.";
        QTest::newRow("left on the walk")
            << Situation{7, "Shove", "BTN", "0", "10"} << "M" << true << "55"
            << "55 is out of this range: it left since the last page.";
        QTest::newRow("the villain's range of a call")
            << Situation{9, "Call", "CO", "12.5", "10", "BB"} << "V" << true << "K5s" << "K5s is in this range.";
    }
    void cellTapSaysInOrOut()
    {
        QFETCH(Situation, situation);
        QFETCH(QString, taps);
        QFETCH(bool, help);
        QFETCH(QString, hand);
        QFETCH(QString, tip);
        SettingsManager::getInstance().cacheSetting(SettingsType::HELP_POSITION, help);
        CalculationView *view = showResult(situation);
        QVERIFY(view);
        Pointer::click(view->chartFaceButton());
        for (QChar tap : taps) {
            Pointer::click(tap == 'M' ? view->fold() : tap == 'J' ? view->shove() : view->villainShoveButton());
            QVERIFY(settle(view));
        }
        RangeChart *chart = shownChart(view);
        QVERIFY(chart);
        RangeChartCell *cell = chart->cell(hand);
        QVERIFY(cell);
        Pointer::click(cell);

        Jamlet *root = m_app->root();
        QVERIFY(root->quicktipgroup()->isVisible());
        QCOMPARE(root->tipText(), tip);
        const QRectF bounds = cell->mapRectToItem(root, cell->boundingRect());
        QCOMPARE(QRectF(root->quicktiparea()->position(), root->quicktiparea()->size()), bounds);
        QCOMPARE(m_app->notifications.count(ApplicationEvent::SHOW_QUICK_TIP), 1);
        Pointer::click(root->quicktipgroup());
        QVERIFY(!root->quicktipgroup()->isVisible());
    }

    // Everything the screen says and copies is the same whichever face the
    // ranges are read in.
    void chartFaceKeepsEveryTextAndTheClipboard_data()
    {
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<QString>("taps");
        QTest::newRow("a shove walked round to the big blind and on") << Situation{9, "Shove", "HJ", "10", "10"}
                                                                      << "MMMMMJJ";
        QTest::newRow("a call, both ranges") << Situation{9, "Call", "CO", "12.5", "10", "BB"} << "VH";
        QTest::newRow("no range") << Situation{9, "Shove", "CO", "25", "10"} << "M";
    }
    void chartFaceKeepsEveryTextAndTheClipboard()
    {
        QFETCH(Situation, situation);
        QFETCH(QString, taps);
        // One list for each face, indexed by the bool itself: rows at 0, chart at 1. The lists are
        // compared whole, so a difference in text, order or number of entries fails.
        QStringList said[2];
        for (const bool chart : {false, true}) {
            // Both passes begin with a restarted app and the same clipboard text, so that the face
            // is the one thing set differently between them.
            QVERIFY(restart());
            SettingsManager::getInstance().cacheSetting(SettingsType::COPY_CLIPBOARD, true);
            SettingsManager::getInstance().cacheSetting(SettingsType::RANGE_CHART, chart);
            QGuiApplication::clipboard()->setText("untouched");
            CalculationView *view = showResult(situation);
            QVERIFY(view);
            // A failed first answer has no range to draw, so the grid shows no chart even when
            // that face is chosen.
            QCOMPARE(shownGrid(view)->showsChart(), chart && !view->info().startsWith("Something"));
            QStringList &texts = said[chart];
            // Gathers the texts of this moment, those of hidden parts included. The big-blind
            // report has no grid and adds an empty range.
            const auto note = [&] {
                texts << view->info() << view->foldprompttext() << view->blindprompttext()
                      << view->heroCallButton()->label() << view->villainShoveButton()->label()
                      << CalculationList::rangeText(shownGrid(view) ? shownGrid(view)->items() : QVariantList{})
                      << QGuiApplication::clipboard()->text();
            };
            note();
            for (QChar tap : taps) {
                ToggleButton *button = tap == 'M' ? view->fold()
                    : tap == 'J'                  ? view->shove()
                    : tap == 'V'                  ? view->villainShoveButton()
                                                  : view->heroCallButton();
                Pointer::click(button);
                QVERIFY(settle(view));
                note();
            }
            // Leaves out reports of the face buttons, which belong to the face and not to the
            // result. The lookahead drops exactly "Chart" and "Rows" and keeps labels that merely
            // begin that way.
            texts << clicks(m_app->analytics).filter(QRegularExpression("^(?!Chart$|Rows$)"));
        }
        // Makes sure that real answers were compared: two equal waiting texts would pass as well.
        QVERIFY(said[0].first() != QStringLiteral("Looking up the range\u2026"));
        QCOMPARE(said[1], said[0]);
    }

private:
    // Describes the situation, shows the result screen and, when asked,
    // waits for its answers.
    CalculationView *showResult(const Situation &situation, bool waitForAnswers = true)
    {
        describe(situation);
        // From here on the reports are the result screen's.
        m_app->analytics.clear();
        ApplicationFacade::getInstance().sendNotification(ApplicationEvent::SHOW_CALCULATION);
        auto *view = m_app->screen<CalculationView>();
        // Null tells the test that another screen is in charge or that the answer took too long.
        // QVERIFY returns without a value and so cannot be used in this function; the tests apply
        // it to the result.
        if (!view || LocalDataManager::getInstance().currentMediator() != kResult)
            return nullptr;
        if (waitForAnswers && !settle(view))
            return nullptr;
        return view;
    }

    // The app closed and started again on the settings it stored.
    bool restart()
    {
        AppHarness::Options options;
        options.databaseFile = m_fixture;
        return m_app->restart(options);
    }

    // Until the database is idle and no page is sliding.
    static bool settle(CalculationView *view)
    {
        // Both conditions are needed: the database may be idle while the new page still slides in,
        // and a tap or a check of the visible pages would then come too early. The result is false
        // after 5 seconds.
        return QTest::qWaitFor(
            [view] { return !DatabaseManager::getInstance().busy() && !view->shoveView()->sliding(); }, 5000);
    }

    // A tap on the hero or villain button, delivered at once: the panel
    // switches to that button's range at the tap and the database is asked
    // again or not; then its answer is waited for.
    static void tapCallButton(CalculationView *view, bool hero, bool asks)
    {
        placeChildren(view);
        // The panel is checked before the event loop runs, so a switch that waited for an answer
        // would fail. busy() at that same moment tells whether a query was started.
        tapNow(hero ? view->heroCallButton() : view->villainShoveButton());
        verifyCallPanel(view, hero);
        QCOMPARE(DatabaseManager::getInstance().busy(), asks);
        QVERIFY(settle(view));
    }

    static void verifyCallPanel(CalculationView *view, bool heroShown)
    {
        ToggleButton *hero = view->heroCallButton();
        ToggleButton *villain = view->villainShoveButton();
        // The button of the range on show serves as its heading, the other as an offer to switch.
        // On the hero's panel the hero heading is hidden, while the villain button stays visible
        // on both, as offer or as heading.
        QCOMPARE(view->herocall()->isVisible(), heroShown);
        QCOMPARE(view->villainShove()->isVisible(), !heroShown);
        QCOMPARE(hero->isVisible(), !heroShown);
        QVERIFY(villain->isVisible());
        QCOMPARE(hero->isSelected(), heroShown);
        QCOMPARE(villain->isSelected(), !heroShown);

        const qreal width = view->callView()->width();
        ToggleButton *heading = heroShown ? hero : villain;
        ToggleButton *offer = heroShown ? villain : hero;
        QCOMPARE(heading->size(), QSizeF(width, 30));
        // In a 300 wide panel the heading is 300 by 30 and the offer 240 by 50. The hero button
        // has to keep its heading size even while it is hidden.
        QCOMPARE(offer->size(), QSizeF(width * 0.8, 50));

        const QList<QQuickItem *> order = heroShown
            ? QList<QQuickItem *>{view->herocall(), view->spacer(), villain}
            : QList<QQuickItem *>{villain, view->villainShove(), view->spacer(), hero};
        // Positions may be stale until the layout has run after a switch. Each item then has to
        // start at or below the end of the one before it.
        placeChildren(view);
        for (qsizetype i = 1; i < order.size(); ++i)
            QVERIFY2(order[i]->y() >= order[i - 1]->y() + order[i - 1]->height(), "the panel's order");
    }

    // Declared before the app and so destroyed after it, which keeps the folder in place for as
    // long as an app could have the database open.
    QTemporaryDir m_dir;
    QString m_fixture;
    QList<FixtureDatabase::Row> m_rows;
    std::unique_ptr<AppHarness> m_app;
};

QTEST_MAIN(TestCalculationView)
#include "tst_calculationview.moc"

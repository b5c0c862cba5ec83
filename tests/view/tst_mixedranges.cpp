// Ranges whose shipped strategy plays a few hands part of the time: the
// answer carries the play from the file, the sentence and the clipboard name
// the hands and how often, the chart marks them in every lens and a tapped
// one says so. Files without plays (a chip file, an older model file) mix
// nothing and answer as before, as does a model file whose ranges are all
// pure.
#include "AppHarness.h"
#include "ApplicationFacade.h"
#include "FixtureDatabase.h"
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
#include "view/components/PageNavigator.h"
#include "view/components/RangeChart.h"
#include "view/components/TapArea.h"
#include "view/components/ToggleButton.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The mediator name that showResult() expects to be current once the result is up.
const QString kResult = QStringLiteral("CalculationViewMediator");

// A decision of the three-player fixture at ante 0 and 10 big blinds.
struct Spot
{
    // "Shove" or "Call". An overcall is also a "Call" and differs only in having otherCaller
    // filled in; seats that play no part stay empty.
    QString action;
    QString shover;
    QString caller;       // the seat deciding a call or an overcall
    QString otherCaller;  // the call before an overcall
};

using Lens = ToggleButton *(CalculationList::*)() const;

}  // namespace

// Lets Spot travel through addColumn() and QFETCH. The macro specialises a Qt template, so it has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Spot)

class TestMixedRanges : public QObject
{
    Q_OBJECT

private slots:
    // The files are built once and shared by all the tests, which only open them. "plays" and
    // "model" differ in the last flag alone: both can hold plays, but only the first has mixed
    // hands. "chip" has neither.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        FixtureDatabase::createWithMargins(file("plays"), FixtureDatabase::defaultKey(), true, true);
        FixtureDatabase::createWithMargins(file("model"), FixtureDatabase::defaultKey(), true, false);
        FixtureDatabase::createWithMargins(file("chip"), FixtureDatabase::defaultKey(), false, false);
        FixtureDatabase::create(file("plain"));
    }
    void init() { TestEnvironment::failOnWarnings(); }
    // Only the application goes after each test; the databases stay until m_dir is destroyed with
    // the test object.
    void cleanup() { m_app.reset(); }

    void mixedHandsAreStatedMarkedAndTold_data();
    void mixedHandsAreStatedMarkedAndTold();
    void aWalkStepStatesItsMixes();
    void filesWithoutPlaysMixNothing_data();
    void filesWithoutPlaysMixNothing();

private:
    // Creation and opening both go through here, so a short name such as "chip" leads to the same
    // path each time.
    QString file(const char *name) const { return m_dir.filePath(QString::fromLatin1(name) + ".sqlite"); }
    bool start(const QString &database);
    CalculationView *showResult(const Spot &spot);
    static CalculationList *shownGrid(CalculationView *view);
    // The chart face and the lens of `button`, by taps; the chart once the
    // lens's numbers have come.
    static RangeChart *chooseLens(CalculationView *view, Lens button);
    static bool settle(CalculationView *view);

    QTemporaryDir m_dir;
    std::unique_ptr<AppHarness> m_app;
};

bool TestMixedRanges::start(const QString &database)
{
    m_app = std::make_unique<AppHarness>();
    AppHarness::Options options;
    options.databaseFile = database;
    return m_app->start(options);
}

// Writes the whole spot into the shared state, opens the result and waits for it. Returns null
// when the screen does not come up or does not settle, so callers check the pointer first.
CalculationView *TestMixedRanges::showResult(const Spot &spot)
{
    SettingsManager::getInstance().cacheSetting(SettingsType::COPY_CLIPBOARD, true);
    // Emptied first, so that the text read later comes from this result and not from an earlier
    // test.
    QGuiApplication::clipboard()->clear();
    LocalDataManager &state = LocalDataManager::getInstance();
    state.setTotalPlayers(3);
    state.setPlayerPositions(state.shovePositionsFor(7));
    state.setAction(spot.action);
    state.setPlayerPosition(spot.shover);
    state.setCallPosition(spot.caller);
    state.setOtherCallerPosition(spot.otherCaller);
    state.setAnteSize("0");
    state.setBigblind("10");
    state.reset();
    ApplicationFacade::getInstance().sendNotification(ApplicationEvent::SHOW_CALCULATION);
    auto *view = m_app->screen<CalculationView>();
    // The order counts: settle() reads the view, so the null check has to come before it.
    if (!view || state.currentMediator() != kResult || !settle(view))
        return nullptr;
    return view;
}

// The result is ready when the database has no work left and the pages have stopped sliding.
// Either one alone could let a test read the old page or numbers still on their way. False means
// that 20 seconds were not enough.
bool TestMixedRanges::settle(CalculationView *view)
{
    return QTest::qWaitFor([view] { return !DatabaseManager::getInstance().busy() && !view->shoveView()->sliding(); },
                           20000);
}

// A call has a single grid, while a shove has one on each page of the walk, so the current page is
// asked. The answer goes stale when the page changes, and is null when the current page is not a
// list page.
CalculationList *TestMixedRanges::shownGrid(CalculationView *view)
{
    if (view->callView()->isVisible())
        return view->herocall();
    auto *page = qobject_cast<CalculationListView *>(view->shoveView()->currentPage());
    return page ? page->list() : nullptr;
}

RangeChart *TestMixedRanges::chooseLens(CalculationView *view, Lens button)
{
    // The face button is tapped only while the chart is hidden, so repeated calls for different
    // lenses stay on the chart.
    if (!shownGrid(view)->showsChart())
        Pointer::click(view->chartFaceButton());
    // The lens is a pointer to a getter, applied to whichever grid is showing now, so the same
    // code works for calls and shoves.
    Pointer::click((shownGrid(view)->*button)());
    if (!settle(view) || !shownGrid(view)->showsChart())
        return nullptr;
    RangeChart *chart = shownGrid(view)->chart();
    // Cells are numbered 0 to 168, so the last one being there is taken as the sign that the chart
    // is filled. After 5 seconds without it the result is null.
    return QTest::qWaitFor([chart] { return chart->cell(168) != nullptr; }, 5000) ? chart : nullptr;
}

void TestMixedRanges::mixedHandsAreStatedMarkedAndTold_data()
{
    QTest::addColumn<Spot>("spot");
    // Keyed by hand and used only for lookup. The map sorts A8o before K8s, whereas the sentence
    // in tail names K8s first; the two orders need not agree.
    QTest::addColumn<QVariantMap>("mixed");  // hand: how often it is played
    QTest::addColumn<QString>("tail");
    QTest::addColumn<QString>("tapped");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("note");
    // K8s lies outside the range text, A8o inside it: both are mixed.
    QTest::newRow("a shove, one hand in and one out of the range")
        << Spot{"Shove", "BTN", "", ""} << QVariantMap{{"K8s", 0.57}, {"A8o", 0.4}}
        << ", and K8s 57\u00a0% and A8o 40\u00a0% of the time" << "A8o"
        << "A8o: shove 40\u00a0% of the time, a mix that keeps this spot from being exploited."
        << "This range shoves it 40\u00a0% of the time.";
    // The small blind shoves and the big blind decides. The share 0.3 has to come out as 30 with a
    // no-break space before the percent sign, in the sentence, the tip and the note alike.
    QTest::newRow("a call") << Spot{"Call", "SB", "BB", ""} << QVariantMap{{"A7s", 0.3}}
                            << ", and A7s 30\u00a0% of the time" << "A7s"
                            << "A7s: call 30\u00a0% of the time, a mix that keeps this spot from being exploited."
                            << "This range calls it 30\u00a0% of the time.";
    // The Button shoves, the small blind has already called, and the big blind decides.
    QTest::newRow("an overcall") << Spot{"Call", "BTN", "BB", "SB"} << QVariantMap{{"AQs", 0.62}}
                                 << ", and AQs 62\u00a0% of the time" << "AQs"
                                 << "AQs: call 62\u00a0% of the time, a mix that keeps this spot from being exploited."
                                 << "This range calls it 62\u00a0% of the time.";
}

void TestMixedRanges::mixedHandsAreStatedMarkedAndTold()
{
    QFETCH(Spot, spot);
    QFETCH(QVariantMap, mixed);
    QFETCH(QString, tail);
    QFETCH(QString, tapped);
    QFETCH(QString, tip);
    QFETCH(QString, note);
    QVERIFY(start(file("plays")));
    QVERIFY(DatabaseManager::getInstance().hasPlays(engine::PayoutModel::Chip));
    CalculationView *view = showResult(spot);
    QVERIFY(view);
    QVERIFY2(view->info().endsWith(tail), qPrintable(view->info()));
    // On the clipboard the sentence goes on after the mixed hands, so the tail is searched for
    // together with the words that follow it, not at the end.
    QVERIFY2(QGuiApplication::clipboard()->text().contains(tail + " with an Ante of 0 ("),
             qPrintable(QGuiApplication::clipboard()->text()));

    // The range lens shows the tip as a whole, while the other two show their own text first and
    // add the note after a space.
    const struct {
        Lens button;
        QString tipEnd;
    } lenses[] = {{&CalculationList::rangeLensButton, tip},
                  {&CalculationList::marginsLensButton, " " + note},
                  {&CalculationList::upToLensButton, " " + note}};
    for (const auto &lens : lenses) {
        RangeChart *chart = chooseLens(view, lens.button);
        QVERIFY(chart);
        QCOMPARE(chart->playedCount(), mixed.size());
        QCOMPARE(chart->playCaption(), mixed.size() == 1 ? QString("1 hand mixed")
                                                         : QStringLiteral("%1 hands mixed").arg(mixed.size()));
        // All 169 starting hands are visited: 13 pairs, 78 suited and 78 offsuit. That way a mark
        // on a hand that is not mixed fails as surely as a mark left out.
        for (int hand = 0; hand < 169; ++hand) {
            RangeChartCell *cell = chart->cell(hand);
            QCOMPARE(cell->playMixed(), mixed.contains(cell->label()));
            if (cell->playMixed())
                QCOMPARE(cell->playShare(), mixed.value(cell->label()).toDouble());
        }
        Pointer::click(chart->cell(tapped));
        QVERIFY(m_app->root()->quicktipgroup()->isVisible());
        const QString shown = m_app->root()->tipText();
        // For the range lens the text must match exactly. For the others it must end with the note
        // and be longer than it, so a tip holding nothing but the note does not pass.
        QVERIFY2(lens.tipEnd == tip ? shown == tip : shown.endsWith(lens.tipEnd) && shown.size() > lens.tipEnd.size(),
                 qPrintable(shown));
        Pointer::click(m_app->root()->quicktipgroup());
        // The tip has to be gone before the next lens is tried, or the visibility check there
        // could be met by the old one.
        QTRY_VERIFY(!m_app->root()->quicktipgroup()->isVisible());
    }
}

// A page of the walk is a range of its own: the small blind's shove two
// hands on, which mixes K4s, after the Button's, which mixes K8s and A8o.
void TestMixedRanges::aWalkStepStatesItsMixes()
{
    QVERIFY(start(file("plays")));
    CalculationView *view = showResult({"Shove", "BTN", "", ""});
    QVERIFY(view);
    // The chart is chosen before the walk begins, so the check after the folds also shows that the
    // new page keeps to the chart.
    QVERIFY(chooseLens(view, &CalculationList::rangeLensButton));
    // Folded, the Button moves to the big blind, and on to the small blind.
    for (int tap = 0; tap < 2; ++tap) {
        Pointer::click(view->fold());
        QVERIFY(settle(view));
    }
    QVERIFY2(view->info().contains("from <b>Small Blind</b>") && view->info().endsWith(", and K4s 50\u00a0% of the time"),
             qPrintable(view->info()));
    // Fetched only after both folds, because the grid belongs to the current page and the walk has
    // moved on.
    CalculationList *grid = shownGrid(view);
    QVERIFY(grid && grid->showsChart());
    RangeChart *chart = grid->chart();
    // chooseLens() is not used on this page, so the wait for the last cell is done here.
    QTRY_VERIFY(chart->cell(168));
    QCOMPARE(chart->playedCount(), 1);
    QVERIFY(chart->cell("K4s")->playMixed());
    // K8s is mixed in the Button's range where the walk began; its mark must not be carried over
    // to the small blind.
    QVERIFY(!chart->cell("K8s")->playMixed());
}

void TestMixedRanges::filesWithoutPlaysMixNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Spot>("spot");
    QTest::addColumn<bool>("holdsPlays");  // PlaySample is there, with no row for the spot
    // The same two spots that carry mixes in the "plays" file, so the difference in the answer
    // comes from the database alone.
    const Spot shove{"Shove", "BTN", "", ""};
    const Spot call{"Call", "SB", "BB", ""};
    QTest::newRow("a model file whose ranges are all pure, a shove") << "model" << shove << true;
    QTest::newRow("a model file whose ranges are all pure, a call") << "model" << call << true;
    QTest::newRow("a chip file, a shove") << "chip" << shove << false;
    QTest::newRow("a chip file, a call") << "chip" << call << false;
    QTest::newRow("a chip file without mixes or overcalls") << "plain" << shove << false;
}

void TestMixedRanges::filesWithoutPlaysMixNothing()
{
    QFETCH(QString, name);
    QFETCH(Spot, spot);
    QFETCH(bool, holdsPlays);
    // The temporary byte array lives until the end of the whole statement, so the pointer is still
    // valid while file() copies from it.
    QVERIFY(start(file(name.toLatin1().constData())));
    // Tells the two causes apart: the model file can hold plays and has none for this spot, while
    // the chip files cannot hold them at all.
    QCOMPARE(DatabaseManager::getInstance().hasPlays(engine::PayoutModel::Chip), holdsPlays);
    CalculationView *view = showResult(spot);
    QVERIFY(view);
    // The opening words are checked too, because an empty sentence would also lack "of the time".
    QVERIFY2(view->info().startsWith("You can ") && !view->info().contains("of the time"), qPrintable(view->info()));
    QVERIFY(!QGuiApplication::clipboard()->text().contains("of the time"));
    for (Lens lens : {&CalculationList::rangeLensButton, &CalculationList::marginsLensButton}) {
        RangeChart *chart = chooseLens(view, lens);
        QVERIFY(chart);
        QCOMPARE(chart->playedCount(), 0);
        // With nothing mixed the caption is empty, not "0 hands mixed".
        QCOMPARE(chart->playCaption(), QString());
        for (int hand = 0; hand < 169; ++hand)
            QVERIFY(!chart->cell(hand)->playMixed());
    }
}

QTEST_MAIN(TestMixedRanges)
#include "tst_mixedranges.moc"

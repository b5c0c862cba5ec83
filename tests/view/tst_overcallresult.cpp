// The overcall question, tapped as a player does: on the Call screen a
// player who called before the caller, then the result's overcall range and
// the other caller's range; and a database without overcall rows, which
// offers only "None" and says why. A payout model's file, whose sample names
// are views, answers the same as the chip file.
#include "AppHarness.h"
#include "ApplicationFacade.h"
#include "FixtureDatabase.h"
#include "InputScreenProbe.h"
#include "TestEnvironment.h"
#include "events/ApplicationEvent.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/SettingsManager.h"
#include "types/SettingsType.h"
#include "view/components/CalculationList.h"
#include "view/components/CalculationView.h"
#include "view/components/CallView.h"
#include "view/components/RangeChart.h"
#include "view/components/ToggleButton.h"

#include "HandClass.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

using namespace InputScreenProbe;

// Each test goes the same way: boot() picks the database and starts the application, openCall()
// shows the Call screen, and describe() taps the spot. The test then taps Calculate and reads the
// result screen. The helpers return false instead of failing, so the calls must be wrapped in
// QVERIFY for a failure to stop the test.
class TestOvercallResult : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestEnvironment::failOnWarnings(); }
    void cleanup() { m_app.reset(); }

    void overcallChoiceOffersTheSeatsBetween_data();
    void overcallChoiceOffersTheSeatsBetween();
    void overcallResultShowsTheRangeAndTheOtherCaller_data();
    void overcallResultShowsTheRangeAndTheOtherCaller();
    void databaseWithoutOvercallsOffersNone();

private:
    // modelFile matters only together with withMargins; without that the harness starts on its
    // default database and the flag is not read.
    bool boot(bool withMargins, bool modelFile = false);
    bool openCall();
    // Taps the table size, ante, shover and caller, in that order.
    bool describe(const QString &players, const QString &ante, const QString &shover, const QString &caller);
    // Both accessors look the screen up anew at each call, since navigation replaces it. A pointer
    // kept across a change of screen could dangle.
    CallView *call() const { return m_app->screen<CallView>(); }
    CalculationView *result() const { return m_app->screen<CalculationView>(); }
    bool waitForAnswers() const;

    // One directory serves the whole run, so each boot with margins writes to the same path. It is
    // declared before the harness and is therefore removed after it.
    QTemporaryDir m_dir;
    std::unique_ptr<AppHarness> m_app;
};

bool TestOvercallResult::boot(bool withMargins, bool modelFile)
{
    AppHarness::Options options;
    if (withMargins) {
        options.databaseFile = m_dir.filePath(QStringLiteral("overcalls.sqlite"));
        // The file has to be complete before start() opens it, and it is written with the same key
        // that the harness uses.
        FixtureDatabase::createWithMargins(options.databaseFile, AppHarness::fixtureKey(), modelFile);
    }
    m_app = std::make_unique<AppHarness>();
    return m_app->start(options);
}

bool TestOvercallResult::openCall()
{
    ApplicationFacade::getInstance().sendNotification(ApplicationEvent::SHOW_CALL);
    return m_app->waitForScreen(QStringLiteral("CallViewMediator"));
}

bool TestOvercallResult::describe(const QString &players, const QString &ante, const QString &shover,
                                  const QString &caller)
{
    CallView *view = call();
    // The wanted table size may not be among the buttons shown at first. Tapping "..." is then
    // expected to bring it up, and if that button cannot be tapped either the spot cannot be
    // described.
    if (!find(view->players(), players) && !tap({view->players()}, "..."))
        return false;
    // The chain stops at the first tap that fails, so the later rows are left untouched.
    return tap({view->players()}, players) && tap({view->antesizegroup()}, ante)
        && tap({view->positions()}, shover) && tap({view->callerpositions()}, caller);
}

bool TestOvercallResult::waitForAnswers() const
{
    // The two ranges may arrive separately, so both the villain's label and the hero's rows are
    // awaited, for at most five seconds. The null check covers the time before the result screen
    // exists.
    return QTest::qWaitFor(
        [this] {
            CalculationView *view = result();
            return view && view->villainShoveButton() && view->villainShoveButton()->label().contains("Villain calls")
                && !view->herocall()->rowTexts().isEmpty();
        },
        5000);
}

void TestOvercallResult::overcallChoiceOffersTheSeatsBetween_data()
{
    QTest::addColumn<QString>("caller");
    // Each inner list is one row of buttons, so the layout is compared along with the labels.
    QTest::addColumn<QList<QStringList>>("offered");
    QTest::addColumn<QString>("note");
    // The Button shoves in both cases. With three players the small blind acts next and the big
    // blind last, so only a call from the big blind leaves a seat in between.
    QTest::newRow("the big blind: the small blind sits between")
        << "Big Blind" << QList<QStringList>{{"None", "Small Blind"}} << "";
    QTest::newRow("the small blind: nobody sits between")
        << "Small Blind" << QList<QStringList>{{"None"}} << "Nobody sits between the shover and the caller.";
}

// Nothing is chosen until the player chooses: "None" keeps the screen a plain call.
void TestOvercallResult::overcallChoiceOffersTheSeatsBetween()
{
    QFETCH(QString, caller);
    QFETCH(QList<QStringList>, offered);
    QFETCH(QString, note);
    QVERIFY(boot(true));
    QVERIFY(openCall());
    QVERIFY(describe("3", "None", "Button", caller));
    QCOMPARE(rows(call()->othercallerpositions()), offered);
    QCOMPARE(selected(call()->othercallerpositions()), QStringList{"None"});
    QCOMPARE(call()->otherCallerNote(), note);

    // The count is taken after the spot was tapped, so the check below sees just the reports that
    // Calculate brings.
    const qsizetype before = m_app->analytics.size();
    click(call()->calculate());
    QVERIFY(m_app->waitForScreen(QStringLiteral("CalculationViewMediator")));
    // "None" is a label on the screen; in the stored state it is an empty position.
    QCOMPARE(LocalDataManager::getInstance().otherCallerPosition(), QString());
    // The opening words tell the two questions apart: a plain call says "You can call", an
    // overcall "You can overcall".
    QVERIFY(QTest::qWaitFor([this] { return result()->info().startsWith("You can call "); }, 5000));
    QVERIFY(!reportsSince(m_app->analytics, before).join(',').contains("Other Caller"));
}

void TestOvercallResult::overcallResultShowsTheRangeAndTheOtherCaller_data()
{
    QTest::addColumn<QString>("ante");
    QTest::addColumn<QString>("anteText");
    // TT+ is five pairs of 6 combos and AKs adds 4, so 34 / 1326 = 2.56 %, shown as 2.6%.
    QTest::addColumn<QString>("percentage");
    QTest::addColumn<QStringList>("heroRows");
    QTest::addColumn<bool>("heroChart");
    QTest::addColumn<bool>("modelFile");
    // Both files get the same two spots with the same expected answers, which makes four rows and
    // proves that the sample names do not matter.
    for (const bool modelFile : {false, true}) {
        const char *file = modelFile ? "model file" : "chip file";
        // TT+,AKs: 34 of 1326 combos.
        QTest::addRow("a seat with an overcall range, %s", file)
            << "None" << "0" << "2.6%" << QStringList{"TT+", "AKs"} << true << modelFile;
        // An empty overcall range is still an answer: a sentence replaces the rows, and heroChart
        // is false because there is no hero chart to examine.
        QTest::addRow("a seat with none, %s", file)
            << "10%" << "10" << "0.0%" << QStringList{"No hand is worth an overcall here."} << false << modelFile;
    }
}

void TestOvercallResult::overcallResultShowsTheRangeAndTheOtherCaller()
{
    QFETCH(QString, ante);
    QFETCH(QString, anteText);
    QFETCH(QString, percentage);
    QFETCH(QStringList, heroRows);
    QFETCH(bool, heroChart);
    QFETCH(bool, modelFile);
    QVERIFY(boot(true, modelFile));
    // The setting must be on before the result opens, as the clipboard text checked below comes
    // with the answer.
    SettingsManager::getInstance().cacheSetting(SettingsType::COPY_CLIPBOARD, true);
    QVERIFY(openCall());
    QVERIFY(describe("3", ante, "Button", "Big Blind"));
    // Taken after describe(), so the tap on the other caller must account for the one report that
    // follows.
    const qsizetype before = m_app->analytics.size();
    QVERIFY(tap({call()->othercallerpositions()}, "Small Blind"));
    QCOMPARE(selected(call()->othercallerpositions()), QStringList{"Small Blind"});
    QCOMPARE(reportsSince(m_app->analytics, before), QStringList{"Other Caller Position Small Blind"});
    click(call()->calculate());
    QVERIFY(m_app->waitForScreen(QStringLiteral("CalculationViewMediator")));
    // The screen can be on display before its answers are, and everything read below depends on
    // them.
    QVERIFY(waitForAnswers());

    CalculationView *view = result();
    QCOMPARE(view->info(), QStringLiteral("You can overcall <b>%1</b> from the <b>Big Blind</b> against a <b>10</b> "
                                          "Big Blinds shove from <b>Button</b> and a call from the <b>Small Blind</b>")
                               .arg(percentage));
    QCOMPARE(view->heroCallButton()->label(), QStringLiteral("Hero Overcall %1 from BB").arg(percentage));
    QCOMPARE(view->herocall()->rowTexts(), heroRows);
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(
        QStringLiteral("You can overcall %1 from the Big Blind against a 10 Big Blinds shove from Button and a call "
                       "from the Small Blind with an Ante of %2 (")
            .arg(percentage, anteText)));

    // The villain is the other caller, with his call of the shove (128 combos).
    QCOMPARE(view->villainShoveButton()->label(), QStringLiteral("Villain calls 9.7% from SB"));
    // The two ranges share the space: showing the villain's hides the hero's. His 128 combos give
    // 128 / 1326 = 9.65 %, hence the 9.7% on the button.
    click(view->villainShoveButton());
    QVERIFY(view->villainShove()->isVisible());
    QVERIFY(!view->herocall()->isVisible());
    // Only the first two rows are compared; whatever follows them in the villain's range is left
    // open.
    QCOMPARE(view->villainShove()->rowTexts().mid(0, 2), (QStringList{"55+", "A9s+,ATo+"}));

    // Through the chart's EV and up-to lenses both ranges have their
    // numbers: the overcall's and the other caller's call.
    click(view->chartFaceButton());
    // Only the villain's lens button is clicked, yet the hero's chart is checked as well, so the
    // choice of lens has to reach both grids.
    click(view->villainShove()->marginsLensButton());
    QList<RangeChart *> charts{view->villainShove()->chart()};
    if (heroChart)
        charts.append(view->herocall()->chart());
    // Margins and thresholds may come in after the click, so each is polled until it is known.
    for (RangeChart *chart : std::as_const(charts)) {
        QTRY_COMPARE(chart->margins(), RangeChart::Knowledge::Known);
        QTRY_COMPARE(chart->thresholds(), RangeChart::Knowledge::Known);
    }
    if (heroChart) {
        // One hand from each side of the range: AA lies within TT+ and is described as a call, 72o
        // lies outside and is described as a fold.
        QVERIFY(view->herocall()->chart()->describe(engine::classIndexFromName("AA")).startsWith("AA: calling wins "));
        QVERIFY(view->herocall()->chart()->describe(engine::classIndexFromName("72o")).startsWith("72o: folding keeps "));
    }
}

void TestOvercallResult::databaseWithoutOvercallsOffersNone()
{
    QVERIFY(boot(false));
    QVERIFY(openCall());
    // The Button and the small blind do sit between these two seats, so "None" standing alone here
    // comes from the database and not from the seating.
    QVERIFY(describe("9", "12.5%", "Cut Off", "Big Blind"));
    QCOMPARE(rows(call()->othercallerpositions()), QList<QStringList>{{"None"}});
    QVERIFY(call()->otherCallerNote().contains("no overcall ranges"));
    click(call()->calculate());
    QVERIFY(m_app->waitForScreen(QStringLiteral("CalculationViewMediator")));
    // The missing overcall rows must not cost the player the ordinary answer, which still comes
    // from the call rows.
    QVERIFY(QTest::qWaitFor([this] { return result()->info().startsWith("You can call <b>9.7%</b>"); }, 5000));
}

QTEST_MAIN(TestOvercallResult)
#include "tst_overcallresult.moc"

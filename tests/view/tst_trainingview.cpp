#include "AppHarness.h"
#include "ApplicationFacade.h"
#include "FixtureDatabase.h"
#include "InputScreenProbe.h"
#include "Jamlet.h"
#include "Pointer.h"
#include "TestEnvironment.h"
#include "TrainingRun.h"
#include "events/ApplicationEvent.h"
#include "model/managers/DatabaseManager.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/SettingsManager.h"
#include "types/SettingsType.h"
#include "utils/UtilMethods.h"
#include "view/components/Picture.h"
#include "view/components/RangeChart.h"
#include "view/components/ToggleButton.h"
#include "view/components/ToggleSwitch.h"
#include "view/components/TrainingPods.h"
#include "view/components/TrainingSettingsView.h"
#include "view/components/TrainingTableArea.h"
#include "view/components/TrainingView.h"

#include "DecisionMargins.h"
#include "EquityTable.h"
#include "EquityTable3.h"
#include "HandClass.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace InputScreenProbe;
using State = TrainingViewMediator::State;

namespace {

const QString kTrainingSettings = QStringLiteral("TrainingSettingsViewMediator");
const QString kRight = QStringLiteral("<font color='#00fb5d' size='20px'>Correct</font>");
const QString kWrong = QStringLiteral("<font color='#ff6363' size='20px'>Incorrect</font>");

// Rows at six players, no ante, for every stack of the settings screen's
// first band (5 to 10 big blinds).
QList<FixtureDatabase::Row> sixPlayerRows(const QString &action, const QString &shover, const QString &caller,
                                          const QString &range, const QString &ante = "0")
{
    QList<FixtureDatabase::Row> rows;
    for (int tenths = 50; tenths <= 100; ++tenths)
        rows.append({6, action, shover, caller, ante, QString::number(tenths / 10.0), range, "1.0%"});
    return rows;
}

// Every situation a random run can draw, each with the range of aces alone.
QList<FixtureDatabase::Row> everySituation()
{
    QList<FixtureDatabase::Row> rows;
    for (int players = 2; players <= 10; ++players)
        for (const char *ante : {"0", "10", "12.5", "16.666", "25"})
            for (int tenths = 10; tenths <= 250; ++tenths) {
                const QString stack = QString::number(tenths / 10.0);
                rows.append({players, "Shove", "SB", "", ante, stack, "AA", "0.5%"});
                rows.append({players, "Call", "SB", "BB", ante, stack, "AA", "0.5%"});
            }
    return rows;
}

QString heroHand(TrainingView *quiz)
{
    const QList<TrainingPods *> &pods = quiz->playertable()->pods();
    if (pods.isEmpty() || !pods.first()->card(0) || !pods.first()->card(1))
        return {};
    const QString card1 = pods.first()->card(0)->name().mid(4), card2 = pods.first()->card(1)->name().mid(4);
    const QString ranks = QStringLiteral("AKQJT98765432");
    QString high = card1.left(1), low = card2.left(1);
    if (ranks.indexOf(low) < ranks.indexOf(high))
        std::swap(high, low);
    return high == low ? high + low : high + low + (card1[1] == card2[1] ? "s" : "o");
}

// The question's stack as the table shows it: on the shover's chip, on a
// seat still to act that is not a blind, or on the small blind's own pod,
// which shows the stack less its half blind.
double shownStack(TrainingView *quiz)
{
    for (TrainingPods *pod : quiz->playertable()->pods()) {
        if (pod->kind() == TrainingPods::Kind::Shover)
            return pod->chip()->field("label").toDouble();
        const QString seat = pod->data().seat();
        if (pod->kind() == TrainingPods::Kind::ToAct && seat != "SB" && seat != "BB")
            return pod->pod()->field("bb").chopped(3).toDouble();
        if (pod->kind() == TrainingPods::Kind::Hero && seat == "SB")
            return pod->pod()->field("bb").chopped(3).toDouble() + 0.5;
    }
    return -1;
}

// A panel while it shows on the table; it keeps its fields while it is off.
Picture *shown(Picture *panel)
{
    return panel && panel->isVisible() ? panel : nullptr;
}

// The first part of a seat that lies over a panel or an answer button.
QString seatOverPanels(TrainingView *quiz)
{
    TrainingTableArea *area = quiz->playertable();
    const QList<std::pair<const char *, QQuickItem *>> panels{
        {"the score panel", shown(area->scorePanel())}, {"the middle panel", shown(area->middlePanel())},
        {"option1", quiz->option1()}, {"option2", quiz->option2()}, {"exit_btn", quiz->exit_btn()}};
    for (TrainingPods *pod : area->pods())
        for (const QQuickItem *part : pod->parts())
            for (const auto &[name, other] : panels)
                if (!other || part->mapRectToScene(part->boundingRect())
                                  .intersects(other->mapRectToScene(other->boundingRect())))
                    return pod->data().seat() + " under " + name;
    return {};
}

Picture *scorePanel(TrainingView *quiz)
{
    return shown(quiz->playertable()->scorePanel());
}

Picture *middlePanel(TrainingView *quiz)
{
    return shown(quiz->playertable()->middlePanel());
}

}  // namespace

class TestTrainingView : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestEnvironment::failOnWarnings(); }
    void cleanup() { m_app.reset(); }

    void aRunEndsWithItsResultsAndTheHighScore_data();
    void aRunEndsWithItsResultsAndTheHighScore();
    void aRandomRunHasTenQuestions();
    void onlyTheFirstRunWaitsBeforeItsFirstQuestion();
    void seatsKeepClearOfPanelsAndButtons_data();
    void seatsKeepClearOfPanelsAndButtons();
    void eachQuestionShowsItsPot_data();
    void eachQuestionShowsItsPot();
    void answersAreJudgedByTheRange();
    void aDoubleTapActsOnce();
    void leavingAsksFirstAndTurnsBack_data();
    void leavingAsksFirstAndTurnsBack();
    void settingsWithoutRangesStopTheDrawing();
    void revealSaysWhatEachAnswerWasWorth_data();
    void revealSaysWhatEachAnswerWasWorth();
    void aHandTheRangeMixesTakesEitherAnswer_data();
    void aHandTheRangeMixesTakesEitherAnswer();
    void unreadableDatabaseEndsTheRunWithItsMessage();

private:
    // The quiz's wait before its first question is left out unless given;
    // `damagedTable` names a table whose root page the copy has overwritten.
    bool boot(const QList<FixtureDatabase::Row> &rows, int firstQuestionDelay = 0, const QString &damagedTable = {});
    bool bootOn(const QString &file);
    // Taps "group:caption" (or "random" for the switch) on the training
    // settings, seeds the quiz and taps Start; waits for the first question.
    bool startRun(const QStringList &taps, quint64 seed = 1, State first = State::Question);
    TrainingView *quiz() const { return TrainingRun::view(); }
    // Answers (act or fold) and goes on past the reveal; false if the quiz
    // does not get there.
    bool answer(bool act, const QString &verdict = {});
    bool goOn(State next);

    QTemporaryDir m_dir;
    std::unique_ptr<AppHarness> m_app;
};

bool TestTrainingView::boot(const QList<FixtureDatabase::Row> &rows, int firstQuestionDelay,
                            const QString &damagedTable)
{
    const QString file = m_dir.filePath(QStringLiteral("quiz.sqlite"));
    FixtureDatabase::create(file, AppHarness::fixtureKey(), rows);
    if (!damagedTable.isEmpty())
        FixtureDatabase::damageTable(file, AppHarness::fixtureKey(), damagedTable);
    m_app = std::make_unique<AppHarness>();
    AppHarness::Options options;
    options.databaseFile = file;
    options.firstQuestionDelay = firstQuestionDelay;
    return m_app->start(options);
}

bool TestTrainingView::bootOn(const QString &file)
{
    m_app = std::make_unique<AppHarness>();
    AppHarness::Options options;
    options.databaseFile = file;
    return m_app->start(options);
}

bool TestTrainingView::startRun(const QStringList &taps, quint64 seed, State first)
{
    ApplicationFacade::getInstance().sendNotification(ApplicationEvent::SHOW_TRAINING_SETTINGS);
    if (!m_app->waitForScreen(kTrainingSettings))
        return false;
    auto *settings = m_app->screen<TrainingSettingsView>();
    const QHash<QString, QQuickItem *> groups{{"types", settings->types()},
                                              {"questionnumber", settings->questionnumber()},
                                              {"ante", settings->antesizegroup()},
                                              {"players", settings->players()}};
    for (const QString &step : taps) {
        if (step == "random")
            click(settings->randomToggle()->switchButton());
        else if (!tap({groups.value(step.section(':', 0, 0))}, step.section(':', 1)))
            return false;
    }
    m_app->root()->randomSource().seed(seed);
    click(settings->startButton());
    return TrainingRun::waitForState(first, 8000);
}

bool TestTrainingView::answer(bool act, const QString &verdict)
{
    Pointer::click(act ? quiz()->option1() : quiz()->option2());
    if (!TrainingRun::waitForState(State::Reveal))
        return false;
    return verdict.isEmpty() || quiz()->resultText() == verdict;
}

bool TestTrainingView::goOn(State next)
{
    Pointer::click(quiz()->option1());
    return TrainingRun::waitForState(next);
}

void TestTrainingView::aRunEndsWithItsResultsAndTheHighScore_data()
{
    QTest::addColumn<double>("storedHigh");
    QTest::newRow("a new high score") << 0.0;
    QTest::newRow("the stored high score stays") << 5000.0;
}

// Aces alone: every hand is dealt below them, so folding is right each time.
void TestTrainingView::aRunEndsWithItsResultsAndTheHighScore()
{
    QFETCH(double, storedHigh);
    QVERIFY(boot(sixPlayerRows("Shove", "CO", "", "AA")));
    SettingsManager::getInstance().cacheSetting(SettingsType::HIGH_SCORE, storedHigh);
    QVERIFY(startRun({"players:6"}));
    TrainingView *view = quiz();
    QCOMPARE(view->option1()->label(), QStringLiteral("Jamlet"));
    QCOMPARE(view->option2()->label(), QStringLiteral("Mucklet"));

    for (int question = 0; question < 10; ++question) {
        QCOMPARE(scorePanel(view)->field("qcounter"), QStringLiteral("%1/10").arg(question + 1));
        QCOMPARE(scorePanel(view)->field("scounter"), QString::number(question < 3 ? 0 : (question - 3) * 200));
        const bool wrong = question < 3;
        QVERIFY(answer(wrong, wrong ? kWrong : kRight));
        // A database without the equilibrium's mixes has no margins to tell.
        QCOMPARE(view->evText(), QString());
        QVERIFY(!view->option2()->isVisible());
        QCOMPARE(view->option1()->label(), QStringLiteral("Continue"));
        // The score panel leaves with the table and brings the verdict back
        // with the next question.
        QVERIFY(!scorePanel(view));
        QVERIFY(goOn(question < 9 ? State::Question : State::Results));
        if (question < 9)
            QCOMPARE(scorePanel(view)->field("result"),
                     wrong ? QStringLiteral("<font color='#ff6363'>Incorrect </font>- 0 Points")
                           : QStringLiteral("<font color='#00fb5d'>Correct </font>- 200 Points"));
    }

    QVERIFY(view->trainingresultview()->isVisible());
    QVERIFY(!view->maintrainingview()->isVisible());
    QCOMPARE(view->evSummaryText(), QString());
    const int seconds = TrainingRun::mediator()->currentTime();
    QVERIFY(seconds < 200);
    const int finalScore = 1400 + 200 - seconds;
    const double high = std::max(storedHigh, double(finalScore));
    QCOMPARE(view->finalresult1Text(),
             QStringLiteral("Correct - 7<br />Incorrect - 3<br />Total Points - 1400<br /><br />Time - 00:%1<br />"
                            "Time Bonus - %2")
                 .arg(seconds, 2, 10, QLatin1Char('0'))
                 .arg(200 - seconds));
    QCOMPARE(view->finalresult2Text(),
             QStringLiteral("Final Score<br/><font size='30px'>%1</font><br />All-Time High Score<br/>"
                            "<font size='30px'>%2</font>")
                 .arg(finalScore)
                 .arg(high));
    QCOMPARE(SettingsManager::getInstance().getCacheSetting(SettingsType::HIGH_SCORE).toDouble(), high);

    // The clock has stopped.
    QTest::qWait(1100);
    QCOMPARE(TrainingRun::mediator()->currentTime(), seconds);

    // Play again: from the first question, with nothing carried over.
    Pointer::click(view->againBtn());
    QVERIFY(TrainingRun::waitForState(State::Question));
    QVERIFY(view->finalresult1Text().isEmpty());
    QCOMPARE(scorePanel(view)->field("qcounter"), QStringLiteral("1/10"));
    QCOMPARE(scorePanel(view)->field("scounter"), QStringLiteral("0"));
    // Nothing of the last run on the panel: no verdict, this run's time.
    QCOMPARE(scorePanel(view)->field("result"), QString());
    QCOMPARE(scorePanel(view)->field("tcounter"), UtilMethods::convertToMMSS(TrainingRun::mediator()->currentTime()));
    // One page report for the quiz, however many runs it holds.
    QCOMPARE(m_app->analytics.count("view:SHOW_TRAINING_PAGE"), 1);
}

void TestTrainingView::aRandomRunHasTenQuestions()
{
    QVERIFY(boot(everySituation()));
    QVERIFY(startRun({"questionnumber:25", "random"}, 5));
    TrainingView *view = quiz();
    QSet<qsizetype> tableSizes;
    for (int question = 0; question < 10; ++question) {
        QCOMPARE(scorePanel(view)->field("qcounter"), QStringLiteral("%1/10").arg(question + 1));
        tableSizes.insert(view->playertable()->pods().size());
        QVERIFY(answer(false, kRight));
        QVERIFY(goOn(question < 9 ? State::Question : State::Results));
    }
    QVERIFY(view->finalresult1Text().startsWith("Correct - 10<br />Incorrect - 0<br />Total Points - 2000"));
    // Each question is drawn anew, the table size too.
    QVERIFY(tableSizes.size() > 1);
}

// The quiz as the player meets it: two seconds of the loading page with no
// way out, then the first question; another run starts at once.
void TestTrainingView::onlyTheFirstRunWaitsBeforeItsFirstQuestion()
{
    QVERIFY(boot(sixPlayerRows("Shove", "CO", "", "AA"), 2000));
    QElapsedTimer sinceStart;
    sinceStart.start();
    QVERIFY(startRun({"players:6"}, 1, State::Loading));
    TrainingView *view = quiz();
    QVERIFY(view->loadingtrainingview()->isVisible());
    QVERIFY(!view->maintrainingview()->isVisible());
    QVERIFY(TrainingRun::waitForState(State::Question, 8000));
    // A coarse timer may fire up to 5 % early.
    QVERIFY2(sinceStart.elapsed() >= 1900, qPrintable(QString::number(sinceStart.elapsed())));
    QVERIFY(!view->loadingtrainingview()->isVisible());

    for (int question = 0; question < 10; ++question) {
        QVERIFY(answer(false, kRight));
        QVERIFY(goOn(question < 9 ? State::Question : State::Results));
    }
    QElapsedTimer sinceTap;
    sinceTap.start();
    Pointer::click(view->againBtn());
    QVERIFY(TrainingRun::waitForState(State::Question));
    QVERIFY2(sinceTap.elapsed() < 1500, "the next run starts without the first run's wait");
}

void TestTrainingView::seatsKeepClearOfPanelsAndButtons_data()
{
    QTest::addColumn<int>("players");
    for (int players = 2; players <= 10; ++players)
        QTest::addRow("%d players", players) << players;
}

// The hero first to act: every other seat still holds its cards, the
// largest a seat is drawn.
void TestTrainingView::seatsKeepClearOfPanelsAndButtons()
{
    QFETCH(int, players);
    const QString first = players > 6 ? "UTG" : QStringList{"SB", "BTN", "CO", "HJ", "LJ"}.at(players - 2);
    QList<FixtureDatabase::Row> rows;
    for (int tenths = 50; tenths <= 100; ++tenths)
        rows.append({players, "Shove", first, "", "0", QString::number(tenths / 10.0), "22+", "6.0%"});
    QVERIFY(boot(rows));
    const QString size = QString::number(players);
    QVERIFY(startRun({"players:...", "players:" + size}));
    QCOMPARE(quiz()->playertable()->pods().size(), players);
    const QString covered = seatOverPanels(quiz());
    QVERIFY2(covered.isEmpty(), qPrintable(covered));
}

void TestTrainingView::eachQuestionShowsItsPot_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("shover");
    QTest::addColumn<QString>("caller");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("act");
    QTest::addColumn<double>("blindsAndAntes");  // the pot less the stack, six players at 10 %
    QTest::newRow("shove") << "Shove" << "LJ" << "" << "Shove" << "Jamlet" << 2.1;
    // Its stack already holds its half blind.
    QTest::newRow("small blind shoves") << "Shove" << "SB" << "" << "Shove" << "Jamlet" << 1.6;
    QTest::newRow("big blind calls the small blind") << "Call" << "SB" << "BB" << "Call" << "Flatlet" << 1.6;
    QTest::newRow("big blind calls the cutoff") << "Call" << "CO" << "BB" << "Call" << "Flatlet" << 2.1;
}

void TestTrainingView::eachQuestionShowsItsPot()
{
    QFETCH(QString, action);
    QFETCH(QString, shover);
    QFETCH(QString, caller);
    QFETCH(QString, type);
    QFETCH(QString, act);
    QFETCH(double, blindsAndAntes);
    QVERIFY(boot(sixPlayerRows(action, shover, caller, "22+", "10")));
    QVERIFY(startRun({"players:6", "ante:10%", "types:" + type}));
    TrainingView *view = quiz();
    QCOMPARE(view->option1()->label(), act);
    const double stack = shownStack(view);
    QVERIFY(stack >= 5 && stack <= 10);
    QCOMPARE(middlePanel(view)->field("info"),
             QStringLiteral("%1 BB\n0.100 BB").arg(stack + blindsAndAntes, 0, 'f', 3));
    // The panel sits in the middle of the table.
    QCOMPARE(middlePanel(view)->x() + middlePanel(view)->width() * middlePanel(view)->scale() / 2,
             view->playertable()->width() / 2);
}

// Dealt next to the edge of one group, a hand may lie in a gap of the range
// or in another group: the answer that matches the range is the right one.
void TestTrainingView::answersAreJudgedByTheRange()
{
    const QStringList range{"AA", "KK", "QQ", "JJ", "TT", "99", "66", "AKs", "AQs", "AJs", "ATs", "A9s", "A5s"};
    QVERIFY(boot(sixPlayerRows("Shove", "HJ", "", "99+,66,A9s+,A5s")));
    QVERIFY(startRun({"players:6", "questionnumber:25"}, 9));
    QSet<bool> acted;
    for (int question = 0; question < 25; ++question) {
        const QString hand = heroHand(quiz());
        QVERIFY2(!hand.isEmpty(), "the hero has two cards");
        const bool inRange = range.contains(hand);
        acted.insert(inRange);
        QVERIFY2(answer(inRange, kRight), qPrintable(hand));
        QVERIFY(goOn(question < 24 ? State::Question : State::Results));
    }
    QCOMPARE(acted.size(), 2);
    QVERIFY(quiz()->finalresult1Text().startsWith("Correct - 25<br />Incorrect - 0"));
}

// Continue takes the place of the answer buttons, and the next question
// theirs: the second half of a quick double tap must not reach either.
void TestTrainingView::aDoubleTapActsOnce()
{
    QVERIFY(boot(sixPlayerRows("Shove", "CO", "", "AA")));
    QVERIFY(startRun({"players:6"}));
    TrainingView *view = quiz();
    for (int question = 1; question <= 2; ++question) {
        QCOMPARE(scorePanel(view)->field("qcounter"), QStringLiteral("%1/10").arg(question));
        Pointer::doubleTap(view->option1(), 120);
        QCOMPARE(TrainingRun::mediator()->state(), State::Reveal);
        QCOMPARE(view->resultText(), kWrong);
        // The next question arrives between the two taps on Continue.
        Pointer::doubleTap(view->option1(), 120, [] { QVERIFY(TrainingRun::waitForState(State::Question)); });
        QCOMPARE(TrainingRun::mediator()->state(), State::Question);
    }
    // Taps of their own still count, on the same spot.
    QVERIFY(answer(false, kRight));
    QVERIFY(goOn(State::Question));
    QCOMPARE(scorePanel(view)->field("qcounter"), QStringLiteral("4/10"));
    QCOMPARE(scorePanel(view)->field("scounter"), QStringLiteral("200"));
}

void TestTrainingView::leavingAsksFirstAndTurnsBack_data()
{
    QTest::addColumn<int>("answers");  // before leaving
    QTest::addColumn<int>("from");     // State
    QTest::addColumn<QString>("note");  // what leaving costs
    QTest::addColumn<QString>("stay");
    const QString lost = "The points of this run will be lost.";
    QTest::newRow("a question") << 0 << int(State::Question) << lost << "Keep Playing";
    QTest::newRow("a reveal") << 1 << int(State::Reveal) << lost << "Keep Playing";
    QTest::newRow("the results") << 10 << int(State::Results) << "The all-time high score is already saved."
                                 << "Stay";
}

void TestTrainingView::leavingAsksFirstAndTurnsBack()
{
    QFETCH(int, answers);
    QFETCH(int, from);
    QFETCH(QString, note);
    QFETCH(QString, stay);
    const auto state = State(from);
    QVERIFY(boot(sixPlayerRows("Call", "CO", "BB", "AA")));
    QVERIFY(startRun({"players:6", "types:Call"}));
    QCOMPARE(m_app->window()->size(), QSize(640, 360));
    for (int i = 0; i < answers; ++i) {
        QVERIFY(answer(false));
        if (i + 1 < answers)
            QVERIFY(goOn(State::Question));
    }
    if (state == State::Results)
        QVERIFY(goOn(State::Results));
    TrainingView *view = quiz();
    ToggleButton *leave = state == State::Results ? view->exit_btn1() : view->exit_btn();

    // Asked first; staying goes on where it was.
    Pointer::click(leave);
    QVERIFY(TrainingRun::waitForState(State::Confirm));
    QVERIFY(view->trainingexit()->isVisible());
    QCOMPARE(view->leaveNote(), note);
    QCOMPARE(view->noBtn()->label(), stay);
    Pointer::click(view->noBtn());
    QVERIFY(TrainingRun::waitForState(state));
    QVERIFY(!view->trainingexit()->isVisible());
    // Taps on the hidden confirmation lead nowhere.
    Pointer::click(view->yesBtn());
    QCOMPARE(TrainingRun::mediator()->state(), state);

    Pointer::click(leave);
    QVERIFY(TrainingRun::waitForState(State::Confirm));
    const qsizetype sent = m_app->notifications.size();
    Pointer::click(view->yesBtn());
    QTRY_VERIFY(!TrainingRun::mediator());
    QCOMPARE(m_app->notifications.mid(sent, 2),
             (QStringList{ApplicationEvent::HIDE_TRAINING_PAGE, ApplicationEvent::DISPOSE_TRAINING}));

    // Back in portrait, on the training settings as they were.
    QTRY_VERIFY(m_app->root()->mainview()->isVisible());
    QCOMPARE(m_app->window()->size(), QSize(360, 640));
    QCOMPARE(LocalDataManager::getInstance().currentMediator(), kTrainingSettings);
    auto *settings = m_app->screen<TrainingSettingsView>();
    QVERIFY(settings && settings->isVisible());
    QCOMPARE(selected(settings->types()), QStringList{"Call"});
    QCOMPARE(selected(settings->players()), QStringList{"6"});
}

// The fixture holds nothing for seven players at an ante of 25 %.
void TestTrainingView::settingsWithoutRangesStopTheDrawing()
{
    QVERIFY(boot(FixtureDatabase::defaultRows()));
    QVERIFY(startRun({"players:7", "ante:25%"}, 1, State::NoRanges));
    TrainingView *view = quiz();
    QCOMPARE(TrainingRun::mediator()->emptyAnswersInRow(), TrainingViewMediator::kMaxEmptyAnswers);
    QVERIFY(view->noranges()->isVisible());
    QCOMPARE(view->noticeTitle(), QStringLiteral("No ranges for these settings"));
    QVERIFY(view->loadingtrainingview()->isVisible());
    // No more draws.
    for (int look = 0; look < 5; ++look) {
        QTest::qWait(60);
        QVERIFY(!DatabaseManager::getInstance().busy());
    }
    QCOMPARE(TrainingRun::mediator()->emptyAnswersInRow(), TrainingViewMediator::kMaxEmptyAnswers);

    Pointer::click(view->noranges_btn());
    QTRY_VERIFY(!TrainingRun::mediator());
    QTRY_VERIFY(m_app->root()->mainview()->isVisible());
    QCOMPARE(m_app->window()->size(), QSize(360, 640));
    QCOMPARE(LocalDataManager::getInstance().currentMediator(), kTrainingSettings);
}

// The file opens, and the quiz's first query cannot read the six-player
// table: the run ends there, saying so, rather than draw spot after spot.
void TestTrainingView::revealSaysWhatEachAnswerWasWorth_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<quint64>("seed");
    QTest::newRow("shove questions") << "Shove" << quint64(5);
    QTest::newRow("call questions") << "Call" << quint64(6);
}

// Each reveal's line against the margins the engine computes for the dealt
// hand from the fixture's own equilibrium, and the results' sum over the
// run: answering act, fold, act, ... gives up value on some hands.
void TestTrainingView::revealSaysWhatEachAnswerWasWorth()
{
    QFETCH(QString, type);
    QFETCH(quint64, seed);
    const QString file = m_dir.filePath(QStringLiteral("margins.sqlite"));
    FixtureDatabase::createWithMargins(file, AppHarness::fixtureKey());
    QVERIFY(bootOn(file));
    QVERIFY(startRun({"players:...", "players:3", "types:" + type}, seed));

    const engine::DecisionMargins margins(engine::EquityTable::load(engine::EquityTable::defaultPath()),
                                          engine::EquityTable3::load(engine::EquityTable3::defaultPath()));
    const engine::StrategyProfile equilibrium = FixtureDatabase::marginEquilibrium(QStringLiteral("0"));
    const QStringList seats{"BTN", "SB", "BB"};
    const QString acting = type == "Shove" ? QStringLiteral("Shoving") : QStringLiteral("Calling");
    double sum = 0;
    double costliest = 0;
    QString costliestAnswer;
    for (int question = 0; question < 10; ++question) {
        TrainingView *view = quiz();
        const QString hand = heroHand(view);
        const int h = engine::classIndexFromName(hand.toStdString());
        QVERIFY2(h >= 0, qPrintable(hand));
        const int seat = seats.indexOf(view->playertable()->pods().first()->data().seat());
        int shover = seat;
        for (TrainingPods *pod : view->playertable()->pods())
            if (pod->kind() == TrainingPods::Kind::Shover)
                shover = seats.indexOf(pod->data().seat());
        const double stack = TrainingRun::mediator()->question().stack;
        QVERIFY(seat >= 0 && shover >= 0);
        const engine::Decision decision{seat, -1};
        const double margin = margins.margins(3, 0, stack, equilibrium, shover, decision).margin[h];
        const double frequency = equilibrium.at(shover, decision)[h];

        const bool act = question % 2 == 0;
        QVERIFY(answer(act));
        QTRY_VERIFY(!view->evText().isEmpty());
        const QString line = view->evText();
        const QString size = QString::number(std::abs(margin), 'f', 2) + " BB";
        const double lost = std::max(0.0, act ? -margin : margin);
        const QString done = (act ? acting : QStringLiteral("Folding")) + " " + hand;
        if (frequency > 0 && frequency < 1) {
            QCOMPARE(line, hand + " is a mix here: either answer loses almost nothing (" + size + ").");
        } else if (lost > 0) {
            QCOMPARE(line, done + " gave up " + size + " against these ranges.");
        } else {
            QVERIFY2(line.startsWith(done + " was worth " + size + " more than "), qPrintable(line));
        }
        sum += lost;
        if (lost > costliest) {
            costliest = lost;
            costliestAnswer = done.toLower().replace(hand.toLower(), hand);
        }
        QVERIFY(goOn(question < 9 ? State::Question : State::Results));
        QCOMPARE(view->evText(), QString());
    }
    QVERIFY(costliest > 0);
    QTRY_COMPARE(quiz()->evSummaryText(), QStringLiteral("EV given up: %1 BB in 10 hands; costliest: %2, %3 BB")
                                              .arg(QString::number(sum, 'f', 2), costliestAnswer,
                                                   QString::number(costliest, 'f', 2)));
}

void TestTrainingView::aHandTheRangeMixesTakesEitherAnswer_data()
{
    QTest::addColumn<bool>("act");
    QTest::newRow("always acting") << true;
    QTest::newRow("always folding") << false;
}

// A file whose ranges mix a few hands (marginPlays): a question on one of
// them is right whichever answer is given and the reveal says how often the
// hand is played; every other hand is judged by the range as before. The
// same seed deals the same hands in both rows.
void TestTrainingView::aHandTheRangeMixesTakesEitherAnswer()
{
    QFETCH(bool, act);
    const QString file = m_dir.filePath(QStringLiteral("plays.sqlite"));
    FixtureDatabase::createWithMargins(file, AppHarness::fixtureKey(), true, true);
    QVERIFY(bootOn(file));
    QVERIFY(startRun({"players:...", "players:3", "types:Shove", "questionnumber:25"}, 3));

    const engine::StrategyProfile ranges = FixtureDatabase::marginRanges(QStringLiteral("0"));
    const engine::StrategyProfile played = FixtureDatabase::marginPlays(QStringLiteral("0"));
    const QStringList seats{"BTN", "SB", "BB"};
    int mixedHands = 0;
    for (int question = 0; question < 25; ++question) {
        TrainingView *view = quiz();
        const QString hand = heroHand(view);
        const int h = engine::classIndexFromName(hand.toStdString());
        const int seat = seats.indexOf(view->playertable()->pods().first()->data().seat());
        QVERIFY2(h >= 0 && seat >= 0, qPrintable(hand));
        const double frequency = played.push(seat)[size_t(h)];
        const bool mixed = frequency > 0 && frequency < 1;
        const bool inRange = ranges.pushRange(seat).test(size_t(h));
        mixedHands += mixed;

        QVERIFY(answer(act, mixed || act == inRange ? kRight : kWrong));
        if (mixed) {
            QCOMPARE(view->evText(), QStringLiteral("%1 is a mix here: shoved %2\u00a0% of the time, so either answer "
                                                    "is right.")
                                         .arg(hand)
                                         .arg(std::lround(frequency * 100)));
            QVERIFY(view->revealchart()->play().frequency(h).has_value());
        }
        QVERIFY(goOn(question < 24 ? State::Question : State::Results));
    }
    QVERIFY2(mixedHands > 0, "the run deals a hand the range mixes");
}

void TestTrainingView::unreadableDatabaseEndsTheRunWithItsMessage()
{
    QVERIFY(boot(sixPlayerRows("Shove", "CO", "", "AA"), 0, QStringLiteral("HandedSample6")));
    QSignalSpy answers(&DatabaseManager::getInstance(), &DatabaseManager::becameIdle);
    QVERIFY(startRun({"players:6"}, 1, State::Unreadable));
    TrainingView *view = quiz();
    QVERIFY(view->noranges()->isVisible());
    QCOMPARE(view->noticeTitle(), DatabaseManager::UNREADABLE);
    QCOMPARE(view->noticeText(), DatabaseManager::REPAIR);
    QTest::qWait(200);
    QCOMPARE(answers.size(), 1);
    QVERIFY(!DatabaseManager::getInstance().busy());
    QCOMPARE(TrainingRun::mediator()->state(), State::Unreadable);

    Pointer::click(view->noranges_btn());
    QTRY_VERIFY(!TrainingRun::mediator());
    QTRY_VERIFY(m_app->root()->mainview()->isVisible());
    QCOMPARE(LocalDataManager::getInstance().currentMediator(), kTrainingSettings);
}

QTEST_MAIN(TestTrainingView)
#include "tst_trainingview.moc"

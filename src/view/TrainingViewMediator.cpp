/*
 * Runs a quiz from the loading page through questions and reveals to the results. getQuestionRange
 * draws a spot and asks the database for its ranges; resultEventHandler picks a row, deals a hand
 * and shows the question; answer scores it and opens the reveal; continueButtonHandler goes round
 * again or ends the run in nextQuestion. m_state decides which buttons respond, and
 * m_beforeConfirm keeps the state beneath the leave dialog. The worth of a decision comes from a
 * second database request, which may be answered before or after the player acts, so both paths
 * meet in countWorth.
 */
#include "TrainingViewMediator.h"

#include "ApplicationFacade.h"
#include "Jamlet.h"
#include "TableSeats.h"
#include "components/Picture.h"
#include "components/RangeChart.h"
#include "components/ToggleButton.h"
#include "components/TrainingTableArea.h"
#include "components/TrainingView.h"
#include "events/ApplicationEvent.h"
#include "model/DecisionValues.h"
#include "model/PayoutScenarios.h"
#include "model/managers/DatabaseManager.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/SettingsManager.h"
#include "model/training/HandDealer.h"
#include "model/training/TrainingScoring.h"
#include "utils/RandomSource.h"
#include "utils/UtilMethods.h"

#include <QStringList>

#include <stdexcept>

namespace {

const QString kShove = QStringLiteral("Shove");
const QString kRange = QStringLiteral("Range");
const QString kShovePosition = QStringLiteral("ShovePosition");
const QString kCallPosition = QStringLiteral("CallPosition");

// Takes null, so callers can pass the view's items straight in without testing each one.
void setShown(QQuickItem *item, bool shown)
{
    if (item)
        item->setVisible(shown);
}

// "Shove from HJ with 7.3 BB · 6 players · ante 10%", or for a call "Call
// from BB against CO's 7.3 BB shove · …".
QString spotOf(const TrainingQuestion &question, const QVariantMap &row)
{
    const QString stack = UtilMethods::numberText(question.stack) + QStringLiteral(" BB");
    const QString seats = question.kind == kShove
        ? QStringLiteral("Shove from %1 with %2").arg(row.value(kShovePosition).toString(), stack)
        : QStringLiteral("Call from %1 against %2's %3 shove")
              .arg(row.value(kCallPosition).toString(), row.value(kShovePosition).toString(), stack);
    QString ante = QStringLiteral("no ante");
    // A zero ante keeps "no ante" even when the option table has an entry for zero.
    for (const OptionRecord &option : LocalDataManager::getInstance().anteSizePercentileArray())
        if (option.data.toDouble() == question.ante && question.ante != 0)
            ante = QStringLiteral("ante ") + option.label;
    QString spot = QStringLiteral("%1 \u00b7 %2 players \u00b7 %3").arg(seats).arg(question.players).arg(ante);
    // The scenario the question's range was read under; none for chip EV.
    if (const QString scenario = PayoutScenarios::phrase(DatabaseManager::getInstance().payoutModel()).trimmed();
        !scenario.isEmpty())
        spot += QStringLiteral(" \u00b7 ") + scenario;
    return spot;
}

// The range's groups one per line, the hands of a group joined by ","; a
// question is only asked about a row with range text.
QString rangeLines(const QString &range)
{
    QStringList lines;
    // Text that prepareData gives no value for becomes an empty list, and so an empty string
    // rather than an error.
    const QVariantList groups =
        UtilMethods::prepareData({{{QStringLiteral("range"), range}}}).value_or(QVariantList());
    for (const QVariant &group : groups)
        lines << group.toStringList().join(QLatin1Char(','));
    return lines.join(QStringLiteral("<br />"));
}

}  // namespace

TrainingViewMediator::TrainingViewMediator(TrainingView *view) : BaseMediator(NAME, view), m_training(view)
{
    connect(&m_dbResponder, &Responder::result, this, &TrainingViewMediator::resultEventHandler);
    connect(&m_dbResponder, &Responder::failed, this, &TrainingViewMediator::readFailed);
    connect(&m_marginResponder, &Responder::result, this, &TrainingViewMediator::marginsAnswered);
    connect(&DatabaseManager::getInstance(), &DatabaseManager::becameIdle, this, [this] {
        // The flag is cleared before the call, because getQuestionRange sets it again if the
        // database is busy once more; clearing it afterwards would lose that retry.
        if (std::exchange(m_drawWhenIdle, false))
            getQuestionRange();
    });
    // One tick a second, which lets m_currentTime count whole seconds.
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &TrainingViewMediator::tick);
    m_firstQuestion.setSingleShot(true);
    connect(&m_firstQuestion, &QTimer::timeout, this, &TrainingViewMediator::getQuestionRange);
}

// The spot, the row and the dealt hand are all drawn from this one source owned by the
// application.
RandomSource &TrainingViewMediator::random() const
{
    return ApplicationFacade::getInstance().application()->randomSource();
}

// Connects the buttons once and shows the loading page; the first question follows after the
// application's delay. Each handler tests m_state when clicked, so the connections stay in place
// for the whole quiz and a button does nothing outside its own states.
void TrainingViewMediator::init()
{
    TrainingView *v = m_training;
    if (const engine::PayoutModel payouts = DatabaseManager::getInstance().payoutModel();
        payouts != engine::PayoutModel::Chip)
        v->setPayoutsText(PayoutScenarios::label(payouts) + QStringLiteral(" payouts"));
    if (ToggleButton *button = v->option1())
        connect(button, &ToggleButton::clicked, this, [this] {
            // The else matters: answer leaves the state at Reveal, so two separate tests would let
            // one click answer the question and skip its reveal.
            if (m_state == State::Question)
                answer(true);
            else if (m_state == State::Reveal)
                continueButtonHandler();
        });
    if (ToggleButton *button = v->option2())
        connect(button, &ToggleButton::clicked, this, [this] {
            if (m_state == State::Question)
                answer(false);
        });
    if (ToggleButton *button = v->exit_btn())
        connect(button, &ToggleButton::clicked, this, [this] {
            // Confirm is left out on purpose of the states listed: a second click there would save
            // Confirm itself as the state to return to, and No could no longer leave the dialog's
            // state.
            if (m_state == State::Question || m_state == State::Reveal || m_state == State::Waiting)
                backButtonHandler();
        });
    if (ToggleButton *button = v->againBtn())
        connect(button, &ToggleButton::clicked, this, [this] {
            if (m_state == State::Results)
                againButtonHandler();
        });
    if (ToggleButton *button = v->exit_btn1())
        connect(button, &ToggleButton::clicked, this, [this] {
            if (m_state == State::Results)
                backButtonHandler();
        });
    if (ToggleButton *button = v->yesBtn())
        connect(button, &ToggleButton::clicked, this, [this] {
            if (m_state == State::Confirm)
                leaveHandler();
        });
    if (ToggleButton *button = v->noBtn())
        connect(button, &ToggleButton::clicked, this, [this] {
            if (m_state == State::Confirm)
                stayHandler();
        });
    // Nothing is lost by leaving a quiz that has nothing to ask.
    if (ToggleButton *button = v->noranges_btn())
        connect(button, &ToggleButton::clicked, this, [this] {
            if (m_state == State::NoRanges || m_state == State::Unreadable)
                leaveHandler();
        });

    // Kept because backButtonHandler puts "Stay" on this button over the results and needs the
    // view's own caption again for a running quiz.
    if (ToggleButton *stay = v->noBtn())
        m_stayCaption = stay->label();
    setShown(v->trainingexit(), false);
    setShown(v->noranges(), false);
    showOnly(v->loadingtrainingview());
    sendPageAnalytics(ApplicationEvent::SHOW_TRAINING_PAGE);
    m_firstQuestion.start(ApplicationFacade::getInstance().application()->firstQuestionDelay());
}

void TrainingViewMediator::onRemove()
{
    // After this no timer or database answer may start new work. A null signal in disconnect drops
    // result and failed alike. The becameIdle connection remains, so clearing m_drawWhenIdle is
    // what keeps it from drawing another question.
    m_timer.stop();
    m_firstQuestion.stop();
    disconnect(&m_dbResponder, nullptr, this, nullptr);
    disconnect(&m_marginResponder, nullptr, this, nullptr);
    m_drawWhenIdle = false;
}

// Switches between the three full pages. The leave dialog and the notice lie outside this set and
// keep their visibility, so a page can change beneath an open dialog.
void TrainingViewMediator::showOnly(QQuickItem *page)
{
    for (QQuickItem *each : {m_training->loadingtrainingview(), m_training->maintrainingview(),
                             m_training->trainingresultview()})
        setShown(each, each == page);
}

void TrainingViewMediator::getQuestionRange()
{
    // With the database busy nothing is drawn yet; becameIdle calls this method again. The spot is
    // thus drawn at the moment it can be asked for.
    if (DatabaseManager::getInstance().busy()) {
        m_drawWhenIdle = true;
        return;
    }
    // Kept in a member because the answer arrives through the responder, and resultEventHandler
    // needs the players, kind, ante and stack that the rows were asked for.
    m_question = TrainingQuestionDraw::draw(SettingsManager::getInstance(), random());
    try {
        DatabaseManager::getInstance().getAllRanges(&m_dbResponder, m_question.players, m_question.kind,
                                                    m_question.ante, m_question.stack);
    } catch (const DatabaseError &) {
        // A refused request counts as an answer without rows, so that the
        // bound on those still ends the wait.
        emptyAnswer();
    }
}

// Turns the rows for m_question into a question on screen. Whatever makes a row unusable, such as
// no rows, no range text, no hand to deal or an unreadable range, ends in emptyAnswer before any
// question state is changed, so the fields set further down always belong to one complete
// question.
void TrainingViewMediator::resultEventHandler(const RangeRows &rows)
{
    if (rows.isEmpty()) {
        emptyAnswer();
        return;
    }
    const QVariantMap row = rows.at(random().randomIndex(rows.size()));
    const QString range = row.value(kRange).toString();
    if (range.isEmpty()) {
        emptyAnswer();
        return;
    }
    const std::optional<HandDealer::Hand> hand = HandDealer::setUpAnswer(range, random());
    std::optional<bool> inside;
    if (hand) {
        // The exception leaves inside unset, which is different from false: false is a readable
        // range without the hand, and that is a proper question.
        try {
            inside = HandDealer::inRange(range, hand->card1, hand->card2);
        } catch (const std::invalid_argument &) {
        }
    }
    // A range that cannot be dealt from or read cannot be asked about.
    if (!inside) {
        emptyAnswer();
        return;
    }
    // Reset only once a question is certain, so the count covers misses in a row and not misses
    // over the whole run.
    m_emptyInRow = 0;
    m_currentQuestion = row;
    m_inside = *inside;
    // inRange has read both cards.
    m_dealtHand = HandDealer::handIndex(hand->card1, hand->card2);
    m_play = ShippedPlay::fromText(row.value(QStringLiteral("play")).toString());
    // Looked up by m_dealtHand in m_play, so both must be set first. A value here means the range
    // mixes this hand, which changes the judging and the line shown at the reveal.
    m_mixFrequency = m_play.frequency(m_dealtHand);

    TrainingTableArea *area = m_training->playertable();
    if (area) {
        area->clear();
        area->showTable();
        area->seatPlayers({m_question.players, m_question.kind, row.value(kShovePosition).toString(),
                           row.value(kCallPosition).toString(), m_question.stack, hand->card1, hand->card2});
    }
    setUpInterface();
    updateScore();
    // The clock starts with the first question of a run and keeps going between questions;
    // restarting it each time would throw away the part of a second already passed.
    if (!m_timer.isActive())
        m_timer.start();
    showOnly(m_training->maintrainingview());
    // Through moveTo, since the player may have opened the leave dialog while the rows were on
    // their way.
    moveTo(State::Question);
    askMargins();
}

void TrainingViewMediator::askMargins()
{
    const bool shove = m_question.kind == kShove;
    // A fresh record drops the last question's answer and margin. Kind and hand are filled in
    // before the hasMargins test because answer needs the hand's name for the mix line even when
    // there are no margins.
    m_worth = Worth{};
    m_worth.run = m_run;
    m_worth.kind = m_question.kind;
    m_worth.hand = DecisionWorth::handName(m_dealtHand);
    DatabaseManager &database = DatabaseManager::getInstance();
    if (!database.hasMargins())
        return;
    const QString shover = m_currentQuestion.value(kShovePosition).toString();
    try {
        // The deciding seat goes first and the shover it faces second. A shove from HJ passes "HJ"
        // and an empty string; a call from BB against CO passes "BB" and "CO".
        database.calculateMargins(&m_marginResponder,
                                  {m_question.players, UtilMethods::numberText(m_question.ante),
                                   UtilMethods::numberText(m_question.stack),
                                   shove ? shover : m_currentQuestion.value(kCallPosition).toString(),
                                   shove ? QString() : shover, {}, database.payoutModel()});
    } catch (const DatabaseError &) {
        // Without its margins the question simply has no line on its worth.
    }
}

void TrainingViewMediator::marginsAnswered(const RangeRows &rows)
{
    const std::optional<DecisionValues> values = DecisionValues::fromRows(rows);
    // The index is checked against the table size before use, so a hand outside it leaves the
    // question without a margin instead of reading past the values.
    const int hand = m_dealtHand;
    if (!values || hand < 0 || hand >= DecisionValues::kHands)
        return;
    m_worth.margin = values->margin(hand);
    m_worth.frequency = values->frequency(hand);
    countWorth();
}

// Called from answer and from marginsAnswered, and goes on only when both the decision and the
// margin are there, so whichever comes second does the counting. counted stops a decision from
// being added twice. The run number keeps a margin that arrives after Again out of the new run's
// total.
void TrainingViewMediator::countWorth()
{
    if (!m_worth.answered || !m_worth.margin || m_worth.counted || m_worth.run != m_run)
        return;
    m_worth.counted = true;
    m_runWorth.add(m_worth.kind, m_worth.hand, m_worth.acted, *m_worth.margin);
    // A hand the range mixes keeps the reveal's line on its mix.
    if (m_worth.revealed && !m_mixFrequency)
        m_training->setEvText(
            DecisionWorth::line(m_worth.kind, m_worth.hand, m_worth.acted, *m_worth.margin, m_worth.frequency));
    // Margins that arrive after the last reveal still count in the results.
    if (m_training->trainingresultview() && m_training->trainingresultview()->isVisible())
        m_training->setEvSummaryText(m_runWorth.summary(int(m_question.total)));
}

// While the leave dialog is open the new state is put beneath it. If Exit was clicked in Waiting
// and the rows then arrive, m_beforeConfirm becomes Question, the dialog stays, and No returns to
// a question that can be answered.
void TrainingViewMediator::moveTo(State state)
{
    if (m_state == State::Confirm)
        m_beforeConfirm = state;
    else
        m_state = state;
}

void TrainingViewMediator::emptyAnswer()
{
    // Counts the miss first, then compares. With a bound of 3, two misses draw again and the third
    // shows the notice. A refused request comes back here through getQuestionRange at once, so
    // this bound also ends that recursion.
    if (++m_emptyInRow >= kMaxEmptyAnswers) {
        showNotice(State::NoRanges, QStringLiteral("No ranges for these settings"),
                   QStringLiteral("The range database holds no situation for the table size, ante and stacks you "
                                  "chose. Go back and pick other settings."));
        return;
    }
    getQuestionRange();
}

// Drawing another spot would read the same damaged file: the run ends here
// rather than skip spots without a word.
void TrainingViewMediator::readFailed()
{
    showNotice(State::Unreadable, DatabaseManager::UNREADABLE, DatabaseManager::REPAIR);
}

// Sets m_state directly and closes the leave dialog. Through moveTo an open dialog would keep the
// state at Confirm, and the notice's button, which responds in NoRanges and Unreadable, would do
// nothing.
void TrainingViewMediator::showNotice(State state, const QString &title, const QString &text)
{
    m_timer.stop();
    setShown(m_training->trainingexit(), false);
    m_state = state;
    m_training->setNotice(title, text);
    setShown(m_training->noranges(), true);
}

Picture *TrainingViewMediator::scorePanel() const
{
    const TrainingTableArea *area = m_training->playertable();
    return area ? area->scorePanel() : nullptr;
}

void TrainingViewMediator::setUpInterface()
{
    TrainingTableArea *area = m_training->playertable();
    if (area)
        area->showPanels();
    // The index counts from 0 and the panel from 1: index 0 of 10 shows "1/10".
    if (Picture *panel = scorePanel())
        panel->setField(QStringLiteral("qcounter"), QStringLiteral("%1/%2").arg(m_currentQuestionIndex + 1)
                                                        .arg(UtilMethods::numberText(m_question.total)));
    const QString shover = m_currentQuestion.value(kShovePosition).toString();
    const QString caller = m_currentQuestion.value(kCallPosition).toString();
    const double pot = TrainingScoring::pot(m_question.kind, m_question.players, m_question.ante, m_question.stack,
                                            shover, caller);
    if (Picture *panel = area ? area->middlePanel() : nullptr)
        panel->setField(QStringLiteral("info"), TrainingScoring::potInfo(pot, m_question.ante));

    // A new question under the finger that tapped Continue: the second half
    // of that tap must not answer it unseen.
    if (ToggleButton *act = m_training->option1()) {
        act->setLabel(m_question.kind == kShove ? QStringLiteral("Jamlet") : QStringLiteral("Flatlet"));
        act->setVisible(true);
        act->markRebuilt();
    }
    if (ToggleButton *fold = m_training->option2()) {
        fold->setLabel(QStringLiteral("Mucklet"));
        fold->setVisible(true);
        fold->markRebuilt();
    }
    setShown(m_training->exit_btn(), true);
}

// correctAnswer goes first and opens the reveal; the worth is added afterwards. revealed must be
// set before countWorth, which otherwise would not write the line for margins that are already
// there. With a mixed hand the mix line is written here and countWorth leaves it alone.
void TrainingViewMediator::answer(bool act)
{
    const bool right = TrainingScoring::judge(act, m_inside, m_mixFrequency);
    correctAnswer(right ? TrainingScoring::kPointsPerAnswer : 0, TrainingScoring::feedback(right));
    m_worth.answered = true;
    m_worth.acted = act;
    m_worth.revealed = true;
    if (m_mixFrequency)
        m_training->setEvText(TrainingScoring::mixLine(m_question.kind, m_worth.hand, *m_mixFrequency));
    countWorth();
}

void TrainingViewMediator::correctAnswer(int points, const QString &feedback)
{
    // Points stand for a right answer here and in the verdict below, so kPointsPerAnswer must not
    // be 0.
    if (points != 0)
        ++m_correct;
    m_currentScore += points;
    updateScore();
    setShown(m_training->middlerangegroup(), true);
    if (Picture *panel = scorePanel())
        panel->setField(QStringLiteral("result"), feedback);
    if (TrainingTableArea *area = m_training->playertable())
        area->clear();
    m_training->setResultText(TrainingScoring::verdict(points != 0));
    m_training->setRangeText(rangeLines(m_currentQuestion.value(kRange).toString()));
    m_training->setSpotText(spotOf(m_question, m_currentQuestion));
    showRevealChart(true);
    setShown(m_training->option2(), false);
    // Continue sits where the answer was: the answer's second half must not
    // skip the reveal.
    if (ToggleButton *next = m_training->option1()) {
        next->setLabel(QStringLiteral("Continue"));
        next->markRebuilt();
    }
    m_state = State::Reveal;
}

void TrainingViewMediator::continueButtonHandler()
{
    m_training->setRangeText({});
    m_training->setEvText({});
    // Cleared before the next question is asked for, so a margin that arrives from now on is still
    // counted but no longer writes its line.
    m_worth.revealed = false;
    showRevealChart(false);
    setShown(m_training->middlerangegroup(), false);
    ++m_currentQuestionIndex;
    // The index has already moved on: with a total of 10, the tenth Continue makes it 10 and ends
    // the run. In Waiting the answer buttons do nothing until the next rows arrive, while Exit
    // still works.
    if (m_currentQuestionIndex < m_question.total) {
        m_state = State::Waiting;
        getQuestionRange();
    } else {
        nextQuestion();
    }
}

// The range the question was dealt from, the dealt hand ringed. The question
// was only asked once the range and the cards could be read.
void TrainingViewMediator::showRevealChart(bool shown)
{
    RangeChart *chart = m_training->revealchart();
    if (!chart)
        return;
    // A copy of the text, since the spaces are removed in place and m_currentQuestion must keep
    // the original.
    QString range = shown ? m_currentQuestion.value(kRange).toString() : QString();
    chart->setRange(range.remove(QLatin1Char(' ')));
    chart->setPlay(shown ? m_play : ShippedPlay{});
    // -1 takes the ring away when the chart is cleared.
    chart->setDealtHand(shown ? m_dealtHand : -1);
}

void TrainingViewMediator::updateScore()
{
    if (Picture *panel = scorePanel())
        panel->setField(QStringLiteral("scounter"), QString::number(m_currentScore));
}

// Nothing stops the clock for a reveal or the leave dialog, so that time counts towards the bonus
// too.
void TrainingViewMediator::tick()
{
    ++m_currentTime;
    if (Picture *panel = scorePanel())
        panel->setField(QStringLiteral("tcounter"), UtilMethods::convertToMMSS(m_currentTime));
}

// Ends the run. The time bonus is added to the points before the score goes to getHighScore, so
// the high score is compared with the full result. The summary holds the margins known so far;
// countWorth updates it for a late one.
void TrainingViewMediator::nextQuestion()
{
    showOnly(m_training->trainingresultview());
    m_timer.stop();
    const int bonus = TrainingScoring::timeBonus(m_currentTime);
    const double final = m_currentScore + bonus;
    const double high = SettingsManager::getInstance().getHighScore(final);
    m_training->setFinalresult1Text(
        TrainingScoring::results(m_correct, m_question.total, m_currentScore, m_currentTime));
    m_training->setFinalresult2Text(TrainingScoring::finalScore(final, high));
    m_training->setEvSummaryText(m_runWorth.summary(int(m_question.total)));
    m_state = State::Results;
}

void TrainingViewMediator::againButtonHandler()
{
    m_training->setFinalresult1Text({});
    m_training->setFinalresult2Text({});
    m_training->setEvSummaryText({});
    m_runWorth = {};
    // Raised along with the emptied m_runWorth: m_worth still holds the last question of the old
    // run, and its old run number is what bars it from the new total.
    ++m_run;
    m_currentQuestionIndex = 0;
    m_currentTime = 0;
    m_currentScore = 0;
    m_correct = 0;
    // The panel comes back with the first question: nothing of the last run
    // on it.
    if (Picture *panel = scorePanel()) {
        panel->setField(QStringLiteral("result"), {});
        panel->setField(QStringLiteral("tcounter"), UtilMethods::convertToMMSS(0));
    }
    showOnly(m_training->loadingtrainingview());
    // Exit does not respond in Loading, so the leave dialog can be opened again once the first
    // question is up.
    m_state = State::Loading;
    getQuestionRange();
}

void TrainingViewMediator::backButtonHandler()
{
    // The results have already offered the run's score to the high score,
    // and there is no run left to keep playing.
    const bool results = m_state == State::Results;
    m_training->setLeaveNote(results ? QStringLiteral("The all-time high score is already saved.")
                                     : QStringLiteral("The points of this run will be lost."));
    if (ToggleButton *stay = m_training->noBtn())
        stay->setLabel(results ? QStringLiteral("Stay") : m_stayCaption);
    // Saved before the state is overwritten, as stayHandler returns to it.
    m_beforeConfirm = m_state;
    m_state = State::Confirm;
    setShown(m_training->trainingexit(), true);
}

void TrainingViewMediator::stayHandler()
{
    setShown(m_training->trainingexit(), false);
    // This may be a later state than the one Exit was clicked in, since moveTo updates it while
    // the dialog is open.
    m_state = m_beforeConfirm;
}

void TrainingViewMediator::leaveHandler()
{
    m_timer.stop();
    // No button responds in Closed, so a second click on Yes cannot send the two notifications
    // again.
    m_state = State::Closed;
    sendNotification(ApplicationEvent::HIDE_TRAINING_PAGE);
    sendNotification(ApplicationEvent::DISPOSE_TRAINING);
}

/*
 * Plays the training quiz up to the moment each picture needs. A Run holds the choices for one
 * quiz; firstQuestion taps them in on the Training tab, seeds the app's random source and starts,
 * and the other helpers answer questions and wait for the quiz to enter a given state. Each tap in
 * the quiz is followed by a wait for the state it leads to, because the same buttons mean
 * different things in different states. The seed and the choices together decide which hands come
 * up, so changing either changes the picture.
 */
#include "TrainingScenarios.h"

#include "Jamlet.h"
#include "ScreenDriver.h"
#include "TrainingRun.h"
#include "view/components/BlueHSliderMultipleThumb.h"
#include "view/components/Picture.h"
#include "view/components/ToggleButton.h"
#include "view/components/TrainingPods.h"
#include "view/components/TrainingSettingsView.h"
#include "view/components/TrainingTableArea.h"
#include "view/components/TrainingView.h"

#include <QTest>
#include <QtMath>

#include <functional>

namespace {

using State = TrainingViewMediator::State;

// The defaults describe the plainest quiz, so a scenario names only what differs. Named
// initialisers must keep the order of the fields below, or the code does not compile. The strings
// are matched against the options on the settings screen.
struct Run
{
    QString players = QStringLiteral("5");
    QString type = QStringLiteral("Shove");
    QString ante = QStringLiteral("10");  // the ante option's data
    QString questions = QStringLiteral("10");
    quint64 seed = 1;
    double highStack = 0;  // the stack band's top, dragged there; 0 leaves it
    // The state to wait for after Start. A damaged database never gets as far as a question, so
    // that scenario asks for Unreadable instead.
    State first = State::Question;
};

// Drags the top thumb of the stack band to `stack`, a step at a time until
// the slider shows it.
bool dragBandTop(ScreenDriver &driver, BlueHSliderMultipleThumb *slider, double stack)
{
    QQuickItem *thumb = slider->thumb2();
    QQuickItem *track = slider->track();
    if (!thumb || !track)
        return driver.fail(QStringLiteral("the stack band has no top thumb"));
    // The thumb's left edge can travel only the track's width less its own. With a track of 300, a
    // thumb of 20 and a slider from 0 to 20, a stack of 10 gives 0.5 * 280 + 10 = 150, the middle
    // of the track. Half the thumb is added because the drag aims at its centre.
    const double range = track->width() - thumb->width();
    const QPointF trackLeft = track->mapToItem(slider, QPointF(0, 0));
    double x = trackLeft.x() + (stack - slider->minimum()) / (slider->maximum() - slider->minimum()) * range
        + thumb->width() / 2;
    // The computed position may miss the wanted step through rounding, so the value shown decides.
    // After each drag the target moves one unit right if the slider reads too low and one left if
    // not, for six drags at most. A band already at the right value is not dragged at all.
    for (int attempt = 0; attempt < 6 && !qFuzzyCompare(slider->endValue(), stack); ++attempt) {
        if (!driver.dragTo(slider, thumb, x, "the stack band's top"))
            return false;
        x += slider->endValue() < stack ? 1 : -1;
    }
    return qFuzzyCompare(slider->endValue(), stack)
        || driver.fail(QStringLiteral("the stack band's top shows %1, not %2").arg(slider->endValue()).arg(stack));
}

// The Training tab, the run's choices and Start, as a player taps them; ends
// on the first question (or the run's `first` state).
TrainingView *firstQuestion(ScreenDriver &driver, const Run &run)
{
    if (!driver.tapTab(QStringLiteral("Training")))
        return nullptr;
    auto *settings = driver.screen<TrainingSettingsView>(QStringLiteral("TrainingSettingsViewMediator"));
    if (!settings)
        return nullptr;
    // Opens the full list only when the wanted size has no button yet, as a player would have to.
    if (!driver.option(settings->players(), run.players)
        && !driver.tapOption(settings->players(), QStringLiteral("..."), "table size"))
        return nullptr;
    if (!driver.tapOption(settings->players(), run.players, "table size")
        || !driver.tapOption(settings->types(), run.type, "question type")
        || !driver.tapOption(settings->antesizegroup(), run.ante, "ante")
        || !driver.tapOption(settings->questionnumber(), run.questions, "number of questions"))
        return nullptr;
    if (run.highStack > 0 && !dragBandTop(driver, settings->blindslider(), run.highStack))
        return nullptr;
    // Seeded after all the choices and right before Start, so that nothing drawn from the source
    // on the way here can shift the questions.
    driver.app().root()->randomSource().seed(run.seed);
    if (!driver.tap(settings->startButton(), "Start"))
        return nullptr;
    // The two failure texts follow from the state waited for: a run that expects a question
    // reports that none came, and one that expects to be stopped reports that the quiz went on.
    if (!TrainingRun::waitForState(run.first)) {
        driver.fail(run.first == State::Question ? QStringLiteral("the quiz showed no question")
                                                 : QStringLiteral("the quiz did not stop"));
        return nullptr;
    }
    return TrainingRun::view();
}

// The hero's seat and the pot panel of the question on the table.
bool shows(ScreenDriver &driver, TrainingView *quiz, const QString &seat, const QString &potLine)
{
    const QList<TrainingPods *> &pods = quiz->playertable()->pods();
    // The first pod is the hero's. The list is checked for being empty before first() is called,
    // which needs at least one element.
    if (pods.isEmpty() || pods.first()->data().seat() != seat)
        return driver.fail(QStringLiteral("the hero does not sit in the %1").arg(seat));
    // Without a middle panel the text stays empty, so the comparison below fails with a message
    // instead of reading through null. Only the start of the text has to match, so more may follow
    // the pot.
    const Picture *middle = quiz->playertable()->middlePanel();
    const QString info = middle ? middle->field(QStringLiteral("info")) : QString();
    return info.startsWith(potLine) || driver.fail(QStringLiteral("the pot reads %1").arg(info));
}

// Adds the name of the missed state to the driver's failure, so that a long walk says where it
// stopped.
bool reach(ScreenDriver &driver, State state, const char *what)
{
    return TrainingRun::waitForState(state) || driver.fail(QStringLiteral("the quiz did not reach %1").arg(what));
}

// Answers every question of the run, acting on odd ones and folding on even
// ones, and ends on the results.
bool playThrough(ScreenDriver &driver, TrainingView *quiz)
{
    // The count matches the default of ten questions in Run; a run of another length would not end
    // on the results here. Counting starts at 0, so the first question is folded with option2 and
    // the second is played with option1.
    for (int question = 0; question < 10; ++question) {
        if (!reach(driver, State::Question, "a question"))
            return false;
        ToggleButton *answer = question % 2 ? quiz->option1() : quiz->option2();
        // option1 is both the first answer and, once the reveal is up, Continue. Waiting for the
        // reveal in between keeps the second tap from answering a question.
        if (!driver.tap(answer, "answer") || !reach(driver, State::Reveal, "the reveal")
            || !driver.tap(quiz->option1(), "Continue"))
            return false;
    }
    return reach(driver, State::Results, "the results");
}

// Waits for the line on what the answer (or the run) was worth; a database
// without the equilibrium's mixes has none to show.
bool worthShown(ScreenDriver &driver, const std::function<QString()> &text)
{
    // The text is fetched anew at each check, through a function, because it can arrive after the
    // reveal or the results are already on display. This also lets one helper serve evText and
    // evSummaryText.
    return QTest::qWaitFor([&] { return !text().isEmpty(); }, 15000)
        || driver.fail(QStringLiteral("no line on what the answers were worth: does the range database hold the "
                                      "equilibrium's mixes?"));
}

}  // namespace

QList<ScreenScenario> TrainingScenarios::all()
{
    return {
        {"training-question-shove", "a shove question: five players, ante 10 %, 5 to 10 BB",
         [](ScreenDriver &d) { return firstQuestion(d, {}) != nullptr; }},
        {"training-question-call", "a call question at nine players",
         [](ScreenDriver &d) { return firstQuestion(d, {.players = "9", .type = "Call", .seed = 3}) != nullptr; }},
        {"training-reveal", "the reveal after an answer: the verdict, the range and what the answer was worth",
         [](ScreenDriver &d) {
             TrainingView *quiz = firstQuestion(d, {.seed = 2});
             return quiz && d.tap(quiz->option1(), "Jamlet") && reach(d, State::Reveal, "the reveal")
                 && worthShown(d, [quiz] { return quiz->evText(); });
         }},
        {"training-reveal-ev", "the reveal with what the answer was worth",
         [](ScreenDriver &d) {
             // Same seed and choices as training-reveal, so the same question is folded here and
             // played there.
             TrainingView *quiz = firstQuestion(d, {.seed = 2});
             return quiz && d.tap(quiz->option2(), "Mucklet") && reach(d, State::Reveal, "the reveal")
                 && worthShown(d, [quiz] { return quiz->evText(); });
         }},
        {"training-results-ev", "the results of a run with the value its answers gave up",
         [](ScreenDriver &d) {
             TrainingView *quiz = firstQuestion(d, {.seed = 4});
             return quiz && playThrough(d, quiz) && worthShown(d, [quiz] { return quiz->evSummaryText(); });
         }},
        {"training-next-question", "the second of a hundred questions, the score panel telling the first answer",
         [](ScreenDriver &d) {
             TrainingView *quiz = firstQuestion(d, {.players = "8", .questions = "100", .seed = 8});
             return quiz && d.tap(quiz->option2(), "Mucklet") && reach(d, State::Reveal, "the reveal")
                 && d.tap(quiz->option1(), "Continue") && reach(d, State::Question, "the second question");
         }},
        {"training-results", "the results of a run of ten questions",
         [](ScreenDriver &d) {
             TrainingView *quiz = firstQuestion(d, {.seed = 4});
             return quiz && playThrough(d, quiz);
         }},
        {"training-confirm-results", "the question to leave, over the results: the high score is kept",
         [](ScreenDriver &d) {
             TrainingView *quiz = firstQuestion(d, {.seed = 4});
             // The results have a leave button of their own, exit_btn1; over a question it is
             // exit_btn.
             return quiz && playThrough(d, quiz) && d.tap(quiz->exit_btn1(), "Leave")
                 && reach(d, State::Confirm, "the confirmation");
         }},
        {"training-confirm", "the question to leave, over a question",
         [](ScreenDriver &d) {
             TrainingView *quiz = firstQuestion(d, {.players = "7", .seed = 5});
             return quiz && d.tap(quiz->exit_btn(), "Leave") && reach(d, State::Confirm, "the confirmation");
         }},
        {"training-question-sb-shove", "a shove question for the small blind: four players, 10.5 BB, no ante, pot 11.5",
         [](ScreenDriver &d) {
             TrainingView *quiz = firstQuestion(d, {.players = "4", .ante = "0", .seed = 27, .highStack = 10.5});
             // Checks the hand itself, not just the state: should seed 27 lead to another seat or
             // pot, the scenario fails instead of showing a hand that its summary does not
             // describe.
             return quiz && shows(d, quiz, QStringLiteral("SB"), QStringLiteral("11.500 BB"));
         }},
        {"training-table-2", "a heads-up table",
         [](ScreenDriver &d) { return firstQuestion(d, {.players = "2", .seed = 6}) != nullptr; }},
        {"training-table-10", "a table of ten, calling a shove",
         [](ScreenDriver &d) { return firstQuestion(d, {.players = "10", .type = "Call", .seed = 7}) != nullptr; }},
        {"training-db-damaged", "the five-player table's first page damaged: the quiz stops at once and says so",
         [](ScreenDriver &d) { return firstQuestion(d, {.first = State::Unreadable}) != nullptr; },
         [](ScreenDriver &d) { return d.bootOnDamagedCopy(QStringLiteral("HandedSample5")); }},
        {"training-question-btn-shove", "the button has shoved: its stack chip beside the dealer button",
         [](ScreenDriver &d) { return firstQuestion(d, {.players = "9", .type = "Call", .seed = 5}) != nullptr; }},
        {"training-reveal-mixed-fixture", "the reveal of a hand the range mixes, from the tests' fixture: right either way",
         [](ScreenDriver &d) {
             TrainingView *quiz =
                 firstQuestion(d, {.players = "3", .ante = "0", .questions = "25", .seed = 3});
             // The run's questions one after another, up to the first on a mixed hand.
             for (int question = 0; quiz && question < 25; ++question) {
                 if (!d.tap(quiz->option2(), "Mucklet") || !reach(d, State::Reveal, "the reveal"))
                     return false;
                 // Checked before Continue, so the walk stops with the reveal of the mixed hand
                 // still on display.
                 if (quiz->evText().contains(QLatin1String("either answer is right")))
                     return true;
                 if (!d.tap(quiz->option1(), "Continue") || !reach(d, State::Question, "a question"))
                     return false;
             }
             return d.fail(QStringLiteral("no question on a mixed hand"));
         },
         [](ScreenDriver &d) { return d.bootOnMixedFixture(); }},
    };
}

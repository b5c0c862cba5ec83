#include "TrainingScenarios.h"

#include "ScreenDriver.h"
#include "TrainingRun.h"
#include "types/SettingsType.h"
#include "view/components/ToggleButton.h"
#include "view/components/TrainingView.h"

namespace {

using State = TrainingViewMediator::State;

struct Run
{
    int players = 5;
    int questionType = 1;  // 1 shove, 2 call
    double ante = 10;
    double low = 5;
    double high = 10;
    quint64 seed = 1;
};

// The Training tab, then a run started with these settings; ends on the
// first question.
TrainingView *firstQuestion(ScreenDriver &driver, const Run &run)
{
    using namespace SettingsType;
    if (!driver.tapTab(QStringLiteral("Training")) || !driver.waitForScreen(QStringLiteral("TrainingSettingsViewMediator")))
        return nullptr;
    const QVariantMap keys{
        {TRAINING_RANDOM, false},          {TRAINING_PLAYER, run.players},
        {TRAINING_ANTES, run.ante},        {TRAINING_BLINDS_START, run.low},
        {TRAINING_BLINDS_ENDS, run.high},  {TRAINING_QUESTION_TYPE, run.questionType},
        {TRAINING_QUESTION_TOTAL, 10},
    };
    if (!TrainingRun::start(driver.app(), keys, run.seed)) {
        driver.fail(QStringLiteral("the quiz did not open"));
        return nullptr;
    }
    if (!TrainingRun::waitForState(State::Question)) {
        driver.fail(QStringLiteral("the quiz showed no question"));
        return nullptr;
    }
    return TrainingRun::view(driver.app());
}

bool reach(ScreenDriver &driver, State state, const char *what)
{
    return TrainingRun::waitForState(state) || driver.fail(QStringLiteral("the quiz did not reach %1").arg(what));
}

// Answers every question of the run, acting on odd ones and folding on even
// ones, and ends on the results.
bool playThrough(ScreenDriver &driver, TrainingView *quiz)
{
    for (int question = 0; question < 10; ++question) {
        if (!reach(driver, State::Question, "a question"))
            return false;
        ToggleButton *answer = question % 2 ? quiz->option1() : quiz->option2();
        if (!driver.tap(answer, "answer") || !reach(driver, State::Reveal, "the reveal")
            || !driver.tap(quiz->option1(), "Continue"))
            return false;
    }
    return reach(driver, State::Results, "the results");
}

}  // namespace

QList<ScreenScenario> TrainingScenarios::all()
{
    return {
        {"training-question-shove", "a shove question: five players, ante 10 %, 5 to 10 BB",
         [](ScreenDriver &d) { return firstQuestion(d, {}) != nullptr; }},
        {"training-question-call", "a call question at nine players",
         [](ScreenDriver &d) { return firstQuestion(d, {.players = 9, .questionType = 2, .seed = 3}) != nullptr; }},
        {"training-reveal", "the reveal after an answer: the verdict and the range",
         [](ScreenDriver &d) {
             TrainingView *quiz = firstQuestion(d, {.seed = 2});
             return quiz && d.tap(quiz->option1(), "Jamlet") && reach(d, State::Reveal, "the reveal");
         }},
        {"training-results", "the results of a run of ten questions",
         [](ScreenDriver &d) {
             TrainingView *quiz = firstQuestion(d, {.seed = 4});
             return quiz && playThrough(d, quiz);
         }},
        {"training-confirm", "the question to leave, over a question",
         [](ScreenDriver &d) {
             TrainingView *quiz = firstQuestion(d, {.players = 7, .seed = 5});
             return quiz && d.tap(quiz->exit_btn(), "Leave") && reach(d, State::Confirm, "the confirmation");
         }},
        {"training-table-2", "a heads-up table",
         [](ScreenDriver &d) { return firstQuestion(d, {.players = 2, .seed = 6}) != nullptr; }},
        {"training-table-10", "a table of ten, calling a shove",
         [](ScreenDriver &d) { return firstQuestion(d, {.players = 10, .questionType = 2, .seed = 7}) != nullptr; }},
    };
}

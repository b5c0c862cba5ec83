#include "TrainingScenarios.h"

#include "Jamlet.h"
#include "ScreenDriver.h"
#include "TrainingRun.h"
#include "view/components/ToggleButton.h"
#include "view/components/TrainingSettingsView.h"
#include "view/components/TrainingView.h"

namespace {

using State = TrainingViewMediator::State;

struct Run
{
    QString players = QStringLiteral("5");
    QString type = QStringLiteral("Shove");
    QString ante = QStringLiteral("10");  // the ante option's data
    QString questions = QStringLiteral("10");
    quint64 seed = 1;
};

// The Training tab, the run's choices and Start, as a player taps them; ends
// on the first question.
TrainingView *firstQuestion(ScreenDriver &driver, const Run &run)
{
    if (!driver.tapTab(QStringLiteral("Training")))
        return nullptr;
    auto *settings = driver.screen<TrainingSettingsView>(QStringLiteral("TrainingSettingsViewMediator"));
    if (!settings)
        return nullptr;
    if (!driver.option(settings->players(), run.players)
        && !driver.tapOption(settings->players(), QStringLiteral("..."), "table size"))
        return nullptr;
    if (!driver.tapOption(settings->players(), run.players, "table size")
        || !driver.tapOption(settings->types(), run.type, "question type")
        || !driver.tapOption(settings->antesizegroup(), run.ante, "ante")
        || !driver.tapOption(settings->questionnumber(), run.questions, "number of questions"))
        return nullptr;
    driver.app().root()->randomSource().seed(run.seed);
    if (!driver.tap(settings->startButton(), "Start"))
        return nullptr;
    if (!TrainingRun::waitForState(State::Question)) {
        driver.fail(QStringLiteral("the quiz showed no question"));
        return nullptr;
    }
    return TrainingRun::view();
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
         [](ScreenDriver &d) { return firstQuestion(d, {.players = "9", .type = "Call", .seed = 3}) != nullptr; }},
        {"training-reveal", "the reveal after an answer: the verdict and the range",
         [](ScreenDriver &d) {
             TrainingView *quiz = firstQuestion(d, {.seed = 2});
             return quiz && d.tap(quiz->option1(), "Jamlet") && reach(d, State::Reveal, "the reveal");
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
        {"training-confirm", "the question to leave, over a question",
         [](ScreenDriver &d) {
             TrainingView *quiz = firstQuestion(d, {.players = "7", .seed = 5});
             return quiz && d.tap(quiz->exit_btn(), "Leave") && reach(d, State::Confirm, "the confirmation");
         }},
        {"training-table-2", "a heads-up table",
         [](ScreenDriver &d) { return firstQuestion(d, {.players = "2", .seed = 6}) != nullptr; }},
        {"training-table-10", "a table of ten, calling a shove",
         [](ScreenDriver &d) { return firstQuestion(d, {.players = "10", .type = "Call", .seed = 7}) != nullptr; }},
        {"training-question-btn-shove", "the button has shoved: its stack chip beside the dealer button",
         [](ScreenDriver &d) { return firstQuestion(d, {.players = "9", .type = "Call", .seed = 5}) != nullptr; }},
    };
}

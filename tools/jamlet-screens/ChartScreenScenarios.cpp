/*
 * Extends a list of scenarios with ones that show ranges as charts. Each addition is a chain of
 * steps: a first step reaches the result or quiz screen, and small steps such as showChart,
 * chooseLens and tapCell go on from there. The `after` chains borrow that first step from a
 * scenario in the given list by name, while the `mixed` chains fill in the Shove screen themselves
 * on a fixture database. Steps look up the view when they run, so their order matters: the lens
 * and cell steps fail unless the chart is on display.
 */
#include "ChartScreenScenarios.h"

#include "ScreenDriver.h"
#include "TrainingRun.h"
#include "view/components/CalculationList.h"
#include "view/components/CalculationListView.h"
#include "view/components/CalculationView.h"
#include "view/components/PageNavigator.h"
#include "view/components/RangeChart.h"
#include "view/components/ShoveView.h"
#include "view/components/ToggleButton.h"
#include "view/components/TrainingView.h"

#include <algorithm>

namespace {

const QString kResult = QStringLiteral("CalculationViewMediator");

using Step = std::function<bool(ScreenDriver &)>;

CalculationView *resultScreen(ScreenDriver &driver)
{
    return driver.screen<CalculationView>(kResult);
}

// Waits after the tap because the steps that may follow check showsChart at once and fail if it is
// false.
bool showChart(ScreenDriver &driver)
{
    CalculationView *result = resultScreen(driver);
    return result && driver.tap(result->chartFaceButton(), "Chart") && driver.waitForAnswers();
}

// The grid on display: the shove panel's current page, or the call panel's
// range that is shown.
CalculationList *shownGrid(CalculationView *result)
{
    // An overcall or call result shows its ranges in the call panel, which holds two grids; when
    // the hero's is hidden, the shover's is taken as the one on display.
    if (result->callView() && result->callView()->isVisible())
        return result->herocall()->isVisible() ? result->herocall() : result->villainShove();
    // The cast gives null for a page of another type, and callers report that as no chart on
    // display.
    auto *page = qobject_cast<CalculationListView *>(result->shoveView()->currentPage());
    return page ? page->list() : nullptr;
}

Step tapCell(const QString &hand)
{
    // The hand is captured by value because the step runs long after tapCell has returned.
    return [hand](ScreenDriver &driver) {
        CalculationView *result = resultScreen(driver);
        CalculationList *grid = result ? shownGrid(result) : nullptr;
        if (!grid || !grid->showsChart())
            return driver.fail(QStringLiteral("no chart on display"));
        RangeChartCell *cell = grid->chart()->cell(hand);
        return cell ? driver.tap(cell, "chart cell") : driver.fail(QStringLiteral("no cell ") + hand);
    };
}

// Taps the lens switch of the grid on display: "EV" or "Up to".
Step chooseLens(const char *lens)
{
    // Only the pointer is kept, so `lens` has to outlive the step; a string literal does.
    return [lens](ScreenDriver &driver) {
        CalculationView *result = resultScreen(driver);
        CalculationList *grid = result ? shownGrid(result) : nullptr;
        if (!grid || !grid->showsChart())
            return driver.fail(QStringLiteral("no chart on display"));
        // Text other than "EV" selects the up-to lens.
        ToggleButton *button = qstrcmp(lens, "EV") == 0 ? grid->marginsLensButton() : grid->upToLensButton();
        return driver.tap(button, lens) && driver.waitForAnswers();
    };
}

// Folds the quiz's question and waits for the reveal.
bool foldToReveal(ScreenDriver &driver)
{
    // waitForState does not record a reason itself here, so fail supplies one when the reveal does
    // not come.
    TrainingView *quiz = TrainingRun::view();
    return quiz && driver.tap(quiz->option2(), "Mucklet")
        && (TrainingRun::waitForState(TrainingViewMediator::State::Reveal) || driver.fail("no reveal"));
}

}  // namespace

QList<ScreenScenario> ChartScreenScenarios::addedTo(QList<ScreenScenario> scenarios)
{
    // Looks the base up while the list is being built, not when the scenario runs. It holds
    // `scenarios` by reference, so it is for use within this function; the steps it returns own
    // copies of what they need.
    const auto after = [&scenarios](const QString &base, QList<Step> steps) -> Step {
        const auto found = std::find_if(scenarios.cbegin(), scenarios.cend(),
                                        [&](const ScreenScenario &s) { return s.name == base; });
        // A missing base turns into a step that fails when run, so one wrong name spoils that
        // scenario and leaves the others usable.
        if (found == scenarios.cend())
            return [base](ScreenDriver &driver) { return driver.fail(QStringLiteral("no scenario ") + base); };
        // Only the base's run is taken over, not its boot. The EV tip, for example, becomes: run
        // of result-9-HJ-10-12.5, showChart, chooseLens, tapCell.
        steps.prepend(found->run);
        // all_of goes in order and stops at the first step that returns false.
        return [steps](ScreenDriver &driver) {
            return std::all_of(steps.cbegin(), steps.cend(), [&](const Step &step) { return step(driver); });
        };
    };
    // The whole list is built before it is appended, so the bases are found among the scenarios
    // passed in, not among these additions.
    scenarios += QList<ScreenScenario>{
        {"result-chart-9-HJ-10-12.5", "the shove range of result-9-HJ-10-12.5 as a chart",
         after("result-9-HJ-10-12.5", {showChart})},
        {"result-chart-walk-mucklet-3", "three Mucklet taps on from Hijack as a chart, the changes marked",
         after("result-walk-mucklet-3", {showChart})},
        {"result-call-chart-villain", "the shover's range of result-call-villain as a chart",
         after("result-call-villain", {showChart})},
        {"result-overcall-chart-BB-CO-BTN", "the overcall range of result-overcall-BB-CO-BTN as a chart",
         after("result-overcall-BB-CO-BTN", {showChart})},
        {"result-chart-tip", "the quick tip of a tapped chart cell, KTo of result-chart-9-HJ-10-12.5",
         after("result-9-HJ-10-12.5", {showChart, tapCell(QStringLiteral("KTo"))})},
        {"result-chart-ev-9-HJ-10-12.5", "result-chart-9-HJ-10-12.5 through the EV lens: each hand by its margin",
         after("result-9-HJ-10-12.5", {showChart, chooseLens("EV")})},
        {"result-chart-ev-tip", "the margin tip of a tapped cell, A9o of result-chart-ev-9-HJ-10-12.5",
         after("result-9-HJ-10-12.5", {showChart, chooseLens("EV"), tapCell(QStringLiteral("A9o"))})},
        {"result-chart-upto-9-HJ-10-12.5", "result-chart-9-HJ-10-12.5 through the up-to lens: each hand's threshold",
         after("result-9-HJ-10-12.5", {showChart, chooseLens("Up to")})},
        {"result-call-chart-ev-villain", "the shover's range of result-call-villain through the EV lens",
         after("result-call-villain", {showChart, chooseLens("EV")})},
        {"training-reveal-chart", "the reveal of a folded call question: the range's chart, the dealt hand ringed",
         after("training-question-call", {foldToReveal})},
    };
    // A range that mixes two hands (K8s out of its text, A8o in it), from the
    // tests' fixture until the shipped payout files carry such ranges.
    const auto mixedFixture = [](ScreenDriver &driver) { return driver.bootOnMixedFixture(); };
    // Picks the table size and seat only; stack and ante stay as the screen has them after the
    // boot.
    const Step mixedShove = [](ScreenDriver &driver) {
        auto *shove = driver.screen<ShoveView>(QStringLiteral("ShoveViewMediator"));
        // option is a silent probe: when "3" is not among the buttons, "..." is tapped first, and
        // the size is looked up again for the tap.
        const bool described = shove
            && (driver.option(shove->players(), "3") || driver.tapOption(shove->players(), "...", "table size"))
            && driver.tapOption(shove->players(), "3", "table size")
            && driver.tapOption(shove->positions(), "BTN", "seat");
        return described && driver.tap(shove->calculate(), "Calculate") && driver.waitForScreen(kResult)
            && driver.waitForAnswers();
    };
    // Works like `after` with mixedShove as a fixed first step, so an empty list still leads to
    // the plain result screen.
    const auto mixed = [&](QList<Step> steps) -> Step {
        steps.prepend(mixedShove);
        return [steps](ScreenDriver &driver) {
            return std::all_of(steps.cbegin(), steps.cend(), [&](const Step &step) { return step(driver); });
        };
    };
    // Each entry brings mixedFixture as its boot; on another database the same taps would show
    // another range.
    scenarios += QList<ScreenScenario>{
        {"result-mixed-fixture", "a fixture's shove range, three players, Button, 10 BB, that mixes K8s and A8o",
         mixed({}), mixedFixture},
        {"result-chart-mixed-fixture", "result-mixed-fixture as a chart: the mixed hands lit for their share",
         mixed({showChart}), mixedFixture},
        {"result-chart-ev-mixed-fixture", "result-chart-mixed-fixture through the EV lens", mixed({showChart, chooseLens("EV")}),
         mixedFixture},
        {"result-chart-upto-mixed-fixture", "result-chart-mixed-fixture through the up-to lens",
         mixed({showChart, chooseLens("Up to")}), mixedFixture},
        {"result-chart-mixed-tip", "the quick tip of the mixed cell K8s of result-chart-mixed-fixture",
         mixed({showChart, tapCell(QStringLiteral("K8s"))}), mixedFixture},
    };
    return scenarios;
}

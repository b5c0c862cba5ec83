/*
 * Extends a list of scenarios with pictures taken under a chosen payout scenario. Some run their
 * own taps, while others wrap a given scenario's run: a payout choice goes before it and chart
 * steps may follow. The additions share one boot, which lays out a file for each payout model
 * before the app starts. Choices are made on the screen that is current at that moment, so they
 * have to come before Calculate or before the quiz begins.
 */
#include "PayoutScreenScenarios.h"

#include "ScreenDriver.h"
#include "view/components/CalculationList.h"
#include "view/components/CalculationListView.h"
#include "view/components/CalculationView.h"
#include "view/components/PageNavigator.h"
#include "view/components/CallView.h"
#include "view/components/ShoveView.h"
#include "view/components/TapArea.h"
#include "view/components/ToggleButton.h"
#include "view/components/TrainingSettingsView.h"
#include "view/components/settings/AboutView.h"
#include "view/components/SettingsView.h"

#include <QVariant>

#include <algorithm>

namespace {

using Step = std::function<bool(ScreenDriver &)>;

// Taps `scenario` ("BUBBLE", or a caption) in the Payouts row of the input
// screen on display.
Step choosePayouts(const QString &scenario)
{
    // Works on the current screen through its InputScreenView base, so one step serves both Shove
    // and Call. The cast gives null on other screens.
    return [scenario](ScreenDriver &driver) {
        auto *input = qobject_cast<InputScreenView *>(driver.app().currentScreen());
        if (!input)
            return driver.fail(QStringLiteral("no Shove or Call screen on display"));
        return driver.tapOption(input->payouts(), scenario, "payout scenario");
    };
}

// The input screen on display scrolled to its end, where the Payouts row lies.
bool scrollToEnd(ScreenDriver &driver)
{
    auto *input = qobject_cast<InputScreenView *>(driver.app().currentScreen());
    QQuickItem *scroller = input ? input->scroller() : nullptr;
    if (!scroller)
        return driver.fail(QStringLiteral("no Shove or Call screen on display"));
    // The largest contentY is the content's height less the visible height: 900 in a view of 600
    // gives 300. Content of 500 would give -100, which max turns into 0.
    const double end = scroller->property("contentHeight").toDouble() - scroller->height();
    scroller->setProperty("contentY", std::max(0.0, end));
    return driver.waitForAnswers();
}

// Needs the result screen on display, so it goes after a base's run and ahead of chooseEvLens.
bool showChart(ScreenDriver &driver)
{
    auto *result = driver.screen<CalculationView>(QStringLiteral("CalculationViewMediator"));
    return result && driver.tap(result->chartFaceButton(), "Chart") && driver.waitForAnswers();
}

// Taps the lens switch of the shove page on display.
bool chooseEvLens(ScreenDriver &driver)
{
    // Each link is checked before the next: no result view, a page of another type or a grid still
    // in its text form all end in the same failure.
    auto *result = driver.screen<CalculationView>(QStringLiteral("CalculationViewMediator"));
    auto *page = result ? qobject_cast<CalculationListView *>(result->shoveView()->currentPage()) : nullptr;
    CalculationList *grid = page ? page->list() : nullptr;
    if (!grid || !grid->showsChart())
        return driver.fail(QStringLiteral("no chart on display"));
    return driver.tap(grid->marginsLensButton(), "EV") && driver.waitForAnswers();
}

// Fills in the Call screen from the tab onwards, so it doesn't depend on which input screen the
// boot ended on.
bool callResultSbBb(ScreenDriver &driver, const QString &scenario)
{
    if (!driver.tapTab(QStringLiteral("Call")))
        return false;
    auto *call = driver.screen<CallView>(QStringLiteral("CallViewMediator"));
    // The payout choice must be made before Calculate, since choosePayouts acts on the current
    // screen and fails once the result has replaced the Call screen.
    const bool described = call && driver.tapOption(call->players(), "9", "table size")
        && driver.tapOption(call->positions(), "SB", "shover's seat")
        && driver.tapOption(call->callerpositions(), "BB", "caller's seat") && choosePayouts(scenario)(driver);
    // Waits for the screen first and then for its answers, so that the picture isn't taken while
    // the range is still being fetched.
    return described && driver.tap(call->calculate(), "Calculate")
        && driver.waitForScreen(QStringLiteral("CalculationViewMediator")) && driver.waitForAnswers();
}

// Sets the choice on the settings screen and stops there; the base scenario's run goes on to the
// question.
bool trainingPayouts(ScreenDriver &driver, const QString &scenario)
{
    if (!driver.tapTab(QStringLiteral("Training")))
        return false;
    auto *settings = driver.screen<TrainingSettingsView>(QStringLiteral("TrainingSettingsViewMediator"));
    return settings && driver.tapOption(settings->payouts(), scenario, "payout scenario");
}

// The About page scrolled to its payout scenarios.
bool aboutPayouts(ScreenDriver &driver)
{
    if (!driver.tapTab(QStringLiteral("Settings")))
        return false;
    auto *settings = driver.screen<SettingsView>(QStringLiteral("SettingsViewMediator"));
    if (!settings || !driver.tap(settings->aboutgroup(), "About row"))
        return false;
    auto *about = driver.screen<AboutView>(QStringLiteral("AboutViewMediator"));
    // A hidden section counts as missing, because scrolling to it would give a picture without the
    // tables.
    QQuickItem *section = about ? about->payoutsection() : nullptr;
    if (!section || !section->isVisible())
        return driver.fail(QStringLiteral("the About page shows no payout scenarios"));
    // The section may sit several levels below the flickable, so the parents are climbed until one
    // is found or they run out.
    QQuickItem *flickable = section->parentItem();
    while (flickable && !flickable->inherits("QQuickFlickable"))
        flickable = flickable->parentItem();
    if (!flickable)
        return driver.fail(QStringLiteral("the About page does not scroll"));
    const double room = flickable->property("contentHeight").toDouble() - flickable->height();
    // Mapping to the content item gives the section's place in the content, whatever the present
    // scroll position.
    const double top = section->mapToItem(flickable->property("contentItem").value<QQuickItem *>(), {0, 0}).y();
    // Leaves 8 pixels above the section and stays within the scroll range: with a top of 700 and
    // room for 400 it stops at 400, and a top of 5 gives 0. The inner max keeps the upper bound
    // from falling below the lower one, which std::clamp requires.
    flickable->setProperty("contentY", std::clamp(top - 8, 0.0, std::max(0.0, room)));
    return driver.waitForAnswers();
}

}  // namespace

QList<ScreenScenario> PayoutScreenScenarios::addedTo(QList<ScreenScenario> scenarios)
{
    // Builds a chain around a named base: `before`, the base's run, then `steps`. With a payout
    // choice in front, the base calculates under that payout scenario. An unknown base gives a
    // step that fails when the scenario runs, not while the list is built.
    const auto after = [&scenarios](QList<Step> before, const QString &base, QList<Step> steps) -> Step {
        const auto found = std::find_if(scenarios.cbegin(), scenarios.cend(),
                                        [&](const ScreenScenario &s) { return s.name == base; });
        if (found == scenarios.cend())
            return [base](ScreenDriver &driver) { return driver.fail(QStringLiteral("no scenario ") + base); };
        // The run is copied, so the chain doesn't depend on the list afterwards. The EV picture on
        // the bubble becomes: choose BUBBLE, run of result-9-HJ-10-12.5, showChart, chooseEvLens.
        before.append(found->run);
        before += steps;
        // Stops at the first step that fails, so a payout choice that could not be made doesn't
        // lead to a picture of the wrong range.
        return [before](ScreenDriver &driver) {
            return std::all_of(before.cbegin(), before.cend(), [&](const Step &step) { return step(driver); });
        };
    };
    // A scenario whose file does not ship yet has the chip-EV file standing
    // in for it: its pictures show the screens' layout, not its ranges.
    const auto boot = [](ScreenDriver &driver) { return driver.bootWithPayoutScenarios(); };
    // Kept apart from `scenarios` so that the loop below changes the boot of these entries and
    // leaves the given ones alone.
    QList<ScreenScenario> added{
        {"shove-payouts-bubble", "the Shove screen's Payouts row with the money bubble chosen",
         [](ScreenDriver &d) {
             return d.screen<ShoveView>(QStringLiteral("ShoveViewMediator")) && choosePayouts("BUBBLE")(d)
                 && scrollToEnd(d);
         }},
        {"result-9-HJ-10-12.5-bubble", "result-9-HJ-10-12.5 on the money bubble",
         after({choosePayouts("BUBBLE")}, "result-9-HJ-10-12.5", {})},
        {"result-chart-9-HJ-10-12.5-bubble-vs-chip",
         "result-9-HJ-10-12.5-bubble as a chart: the hands the bubble adds to chip EV's range and cuts from it",
         after({choosePayouts("BUBBLE")}, "result-9-HJ-10-12.5", {showChart})},
        {"result-chart-ev-9-HJ-10-12.5-bubble", "result-chart-9-HJ-10-12.5-bubble-vs-chip through the EV lens",
         after({choosePayouts("BUBBLE")}, "result-9-HJ-10-12.5", {showChart, chooseEvLens})},
        {"result-call-BB-SB-satellite", "the Big Blind's call of the Small Blind's 10 BB shove in a satellite, nine "
                                        "players",
         [](ScreenDriver &d) { return callResultSbBb(d, QStringLiteral("SATELLITE")); }},
        {"result-9-HJ-10-12.5-final", "result-9-HJ-10-12.5 at a final table",
         after({choosePayouts("FINAL")}, "result-9-HJ-10-12.5", {})},
        {"result-chart-9-HJ-10-12.5-final-vs-chip",
         "result-9-HJ-10-12.5-final as a chart: the hands the final table adds to chip EV's range and cuts from it",
         after({choosePayouts("FINAL")}, "result-9-HJ-10-12.5", {showChart})},
        {"result-chart-ev-9-HJ-10-12.5-final", "result-chart-9-HJ-10-12.5-final-vs-chip through the EV lens",
         after({choosePayouts("FINAL")}, "result-9-HJ-10-12.5", {showChart, chooseEvLens})},
        {"result-call-BB-SB-final", "the Big Blind's call of the Small Blind's 10 BB shove at a final table, nine "
                                    "players",
         [](ScreenDriver &d) { return callResultSbBb(d, QStringLiteral("FINAL")); }},
        {"training-question-final", "training-question-shove with the ranges of a final table",
         after({[](ScreenDriver &d) { return trainingPayouts(d, QStringLiteral("FINAL")); }},
               "training-question-shove", {})},
        {"about-payouts", "the About page at its payout scenarios and their tables", aboutPayouts},
    };
    // The wrapped scenarios need this as much as the others: `after` takes over a base's run but
    // not its boot, and without the payout files laid out there would be nothing to choose from.
    for (ScreenScenario &scenario : added)
        scenario.boot = boot;
    return scenarios + added;
}

/*
 * Builds the full list of picture scenarios and holds the walks for the Shove, Call, result and
 * calculator screens, along with two that start from a range database that cannot be read. Small
 * helpers take a ScreenDriver to a screen, choose options there and hand back the screen; null or
 * false from one step ends the walk, so a scenario is mostly a short-circuit chain. Walks to a
 * result go through calculate, which waits for the database before the answer is read. The helpers
 * keep no state of their own: it lives in the driver and the app it runs.
 */
#include "ScreenScenarios.h"

#include "CalculatorWalkScenarios.h"
#include "Jamlet.h"
#include "ChartScreenScenarios.h"
#include "PayoutScreenScenarios.h"

#include "ScreenDriver.h"
#include "SettingsScreenScenarios.h"
#include "TrainingScenarios.h"
#include "TrainingSettingsScenarios.h"
#include "view/components/BBCalculatorView.h"
#include "view/components/BlueHSlider.h"
#include "view/components/CalculationView.h"
#include "view/components/CallView.h"
#include "view/components/ShoveView.h"
#include "view/components/SplashView.h"
#include "view/components/TapArea.h"
#include "view/components/TipButton.h"
#include "view/components/ToggleButton.h"

#include <QStringList>
#include <QTest>

namespace {

// The driver waits for a screen under the name the app records when showing it, so these four
// strings have to match the recorded names letter for letter, spelling included.
const QString kShove = QStringLiteral("ShoveViewMediator");
const QString kCall = QStringLiteral("CallViewMediator");
const QString kResult = QStringLiteral("CalculationViewMediator");
const QString kCalculator = QStringLiteral("BBCalcualtorViewMediator");

ShoveView *shoveScreen(ScreenDriver &driver)
{
    return driver.screen<ShoveView>(kShove);
}

// Table size, seat and ante on the Shove screen; an empty value is left alone.
bool describeShove(ScreenDriver &driver, const QString &players, const QString &seat, const QString &ante)
{
    ShoveView *shove = shoveScreen(driver);
    if (!shove)
        return false;
    if (!players.isEmpty()) {
        // A table size outside the short list has no button until "..." is tapped. The lookup
        // comes first so that the list is opened only when needed: with 9 already on offer, the
        // code goes straight on to tapping it.
        if (!driver.option(shove->players(), players) && !driver.tapOption(shove->players(), "...", "table size"))
            return false;
        if (!driver.tapOption(shove->players(), players, "table size"))
            return false;
    }
    // An empty value counts as done: "9", "HJ" and an empty ante choose the size and the seat and
    // leave the ante as the app has it.
    return (seat.isEmpty() || driver.tapOption(shove->positions(), seat, "seat"))
        && (ante.isEmpty() || driver.tapOption(shove->antesizegroup(), ante, "ante"));
}

// Taps the given button and returns the result screen once it is up and the queries are answered.
// Waiting for the screen alone would not do, since callers read its text and tap on from it.
CalculationView *calculate(ScreenDriver &driver, ToggleButton *button)
{
    if (!driver.tap(button, "Calculate") || !driver.waitForScreen(kResult) || !driver.waitForAnswers())
        return nullptr;
    return driver.screen<CalculationView>(kResult);
}

// The stack is not a parameter: the slider stays where the first run puts it, which is the 10 BB
// the scenario summaries speak of.
CalculationView *shoveResult(ScreenDriver &driver, const QString &players, const QString &seat,
                             const QString &ante)
{
    if (!describeShove(driver, players, seat, ante))
        return nullptr;
    // The screen is asked for again because describeShove reports only success or failure.
    return calculate(driver, shoveScreen(driver)->calculate());
}

// Folds hand after hand on the result screen. The wait inside the loop lets each answer arrive
// before the next tap, so every fold starts from a finished result. With no taps asked for it
// succeeds at once.
bool mucklet(ScreenDriver &driver, CalculationView *result, int taps)
{
    for (int i = 0; i < taps; ++i)
        if (!driver.tap(result->fold(), "Mucklet") || !driver.waitForAnswers())
            return false;
    return true;
}

// The app starts on the Shove screen, so the tab has to be tapped before the Call screen can be
// waited for.
CallView *callScreen(ScreenDriver &driver)
{
    if (!driver.tapTab(QStringLiteral("Call")))
        return nullptr;
    return driver.screen<CallView>(kCall);
}

// Chooses nine players, ante 12.5, the Cut Off as shover and the Big Blind as caller, then
// calculates. Both result-call scenarios use it, so their pictures differ only in whose range is
// on display.
CalculationView *callResult(ScreenDriver &driver)
{
    CallView *call = callScreen(driver);
    if (!call)
        return nullptr;
    const bool described = driver.tapOption(call->players(), "9", "table size")
        && driver.tapOption(call->antesizegroup(), "12.5", "ante")
        && driver.tapOption(call->positions(), "CO", "shover's seat")
        && driver.tapOption(call->callerpositions(), "BB", "caller's seat");
    return described ? calculate(driver, call->calculate()) : nullptr;
}

// Ten players, ante 10 %: the Cut Off shoves 10 BB, the Button has called
// and the Big Blind is to act.
CallView *overcallScreen(ScreenDriver &driver)
{
    CallView *call = callScreen(driver);
    if (!call)
        return nullptr;
    const bool described = driver.tapOption(call->players(), "10", "table size")
        && driver.tapOption(call->antesizegroup(), "10", "ante")
        && driver.tapOption(call->positions(), "CO", "shover's seat")
        && driver.tapOption(call->callerpositions(), "BB", "caller's seat")
        && driver.tapOption(call->othercallerpositions(), "BTN", "other caller's seat");
    return described ? call : nullptr;
}

// Reaches the calculator through the link on the Shove screen, so it needs the app to be on that
// screen, as it is after a normal boot.
BBCalculatorView *calculatorFromShove(ScreenDriver &driver)
{
    ShoveView *shove = shoveScreen(driver);
    if (!shove || !driver.tap(shove->bbcalculator(), "calculator link"))
        return nullptr;
    return driver.screen<BBCalculatorView>(kCalculator);
}

// Recognises an answer without rows by the opening words of the info text. A change to that
// wording in the app must be made here too, or result-error no longer sees the failure it walks
// towards.
bool isFailure(const CalculationView *result)
{
    return result->info().startsWith(QStringLiteral("Something went wrong"));
}

}  // namespace

// The list is built on the first call and kept for the rest of the program, so the returned
// reference stays valid. The lambdas run later, when a scenario is started with its driver.
const QList<ScreenScenario> &ScreenScenarios::all()
{
    static const QList<ScreenScenario> scenarios =
        PayoutScreenScenarios::addedTo(ChartScreenScenarios::addedTo(QList<ScreenScenario>{
        {"shove-default", "the Shove screen on a first run",
         [](ScreenDriver &d) { return shoveScreen(d) != nullptr; }},
        {"shove-full-list", "the Shove screen with every table size after \"...\"",
         [](ScreenDriver &d) {
             ShoveView *shove = shoveScreen(d);
             return shove && d.tapOption(shove->players(), "...", "table size");
         }},
        {"shove-9-HJ", "nine players, seat Hijack",
         [](ScreenDriver &d) { return describeShove(d, "9", "HJ", {}); }},
        {"result-9-HJ-10-12.5", "the shove range for nine players, Hijack, 10 BB, ante 12.5 %",
         [](ScreenDriver &d) { return shoveResult(d, "9", "HJ", "12.5") != nullptr; }},
        {"result-walk-mucklet-3", "three Mucklet taps on from nine players, Hijack, 10 BB, ante 10 %",
         [](ScreenDriver &d) {
             CalculationView *result = shoveResult(d, "9", "HJ", "10");
             return result && mucklet(d, result, 3);
         }},
        {"result-bigblind", "the big-blind report, five Mucklet taps on from Hijack",
         [](ScreenDriver &d) {
             CalculationView *result = shoveResult(d, "9", "HJ", "10");
             // Each fold moves the same player one seat earlier for the next hand. Nine-handed,
             // four seats lie between the Hijack and the big blind, so the fifth fold lands on the
             // big blind.
             return result && mucklet(d, result, 5);
         }},
        {"tip-shove-stack", "the quick tip of the Shove screen's stack slider",
         [](ScreenDriver &d) {
             ShoveView *shove = shoveScreen(d);
             return shove && d.tap(shove->blindtip(), "stack tip");
         }},
        {"result-error", "an answer without rows: two players walked below an empty stack",
         [](ScreenDriver &d) {
             if (!describeShove(d, "2", {}, "25"))
                 return false;
             ShoveView *shove = shoveScreen(d);
             BlueHSlider *slider = shove->blindslider();
             // Position 0 is the slider's left edge, which brings the stack down to the 1 BB the
             // walk below starts from.
             if (!d.dragTo(slider, slider->thumb(), 0, "stack slider"))
                 return false;
             CalculationView *result = calculate(d, shove->calculate());
             if (!result)
                 return false;
             // From 1 BB the big-blind hand leaves 0.75, the next fold -0.5, which
             // no database holds.
             for (int i = 0; i < 2 && !isFailure(result); ++i)
                 if (!mucklet(d, result, 1))
                     return false;
             // The loop also ends after two folds that both found a range, so the text is checked
             // once more before the scenario counts as reached.
             return isFailure(result) || d.fail("the walk still found a range");
         }},
        {"result-db-damaged",
         "the nine-player table's first page damaged: the result for nine players, Hijack, ante 12.5 % says so",
         [](ScreenDriver &d) {
             CalculationView *result = shoveResult(d, "9", "HJ", "12.5");
             // Success is turned round here: the walk must still arrive at a result screen, and
             // that screen must carry a failure text. An ordinary range means the damage was not
             // noticed, and the scenario fails.
             return result
                 && (!result->failure().isEmpty() || d.fail("the result screen did not say the file cannot be read"));
         },
         [](ScreenDriver &d) { return d.bootOnDamagedCopy(QStringLiteral("HandedSample9")); }},
        {"splash-db-unreadable", "a range database that is no database: the splash screen says so and offers Quit",
         [](ScreenDriver &d) {
             // The cast gives null when another screen is up. The condition then stays false and
             // the scenario fails after the ten seconds.
             auto *splash = qobject_cast<SplashView *>(d.app().currentScreen());
             const auto offered = [&] {
                 // A visible Quit button is not enough: the launch image must be gone as well, or
                 // the picture could still show it.
                 return splash && splash->quit()->isVisible() && !d.app().root()->launchImageShown();
             };
             return (QTest::qWaitFor(offered, 10000) || d.fail("the splash screen did not offer Quit"))
                 && d.waitForAnswers();
         },
         [](ScreenDriver &d) { return d.bootOnFile("These are notes, not the range database.\n"); }},
        {"call-default", "the Call screen on a first run",
         [](ScreenDriver &d) { return callScreen(d) != nullptr; }},
        {"call-CO", "the Call screen with the shover in the Cut Off",
         [](ScreenDriver &d) {
             CallView *call = callScreen(d);
             return call && d.tapOption(call->positions(), "CO", "shover's seat");
         }},
        {"result-call-hero", "the calling range: nine players, Cut Off shoves 10 BB, Big Blind calls, ante 12.5 %",
         [](ScreenDriver &d) { return callResult(d) != nullptr; }},
        {"result-call-villain", "the same call result switched to the shover's range",
         [](ScreenDriver &d) {
             CalculationView *result = callResult(d);
             // Waits again after the switch, so that the picture is not taken before the shover's
             // range has been answered.
             return result && d.tap(result->villainShoveButton(), "villain button") && d.waitForAnswers();
         }},
        {"call-overcall-BB-CO-BTN", "the Call screen asking for an overcall: Cut Off shoves, Button called, Big Blind",
         [](ScreenDriver &d) { return overcallScreen(d) != nullptr; }},
        {"result-overcall-BB-CO-BTN", "the Big Blind's overcall range against the Cut Off's shove and the Button's call",
         [](ScreenDriver &d) {
             CallView *call = overcallScreen(d);
             return call && calculate(d, call->calculate()) != nullptr;
         }},
        {"bbcalc-from-shove", "the big blind calculator from the Shove screen, ante 12.5 %",
         [](ScreenDriver &d) {
             BBCalculatorView *calculator = calculatorFromShove(d);
             // press takes a button rather than a group and a value, so the ante's button is
             // looked up first.
             ToggleButton *ante = calculator ? d.option(calculator->antesizegroup(), "12.5") : nullptr;
             return ante && d.press(ante, "ante");
         }},
        {"bbcalc-over25", "the big blind calculator with a big blind of 200 under 6000 chips",
         [](ScreenDriver &d) {
             BBCalculatorView *calculator = calculatorFromShove(d);
             // 6000 chips at a big blind of 200 make 30 big blinds, which is above the 25 in the
             // scenario's name.
             return calculator && d.typeInto(calculator->bigblindsize(), "200");
         }},
        {"bbcalc-entry", "the big blind calculator while 250 is typed for the big blind",
         [](ScreenDriver &d) {
             BBCalculatorView *calculator = calculatorFromShove(d);
             // The last argument leaves out Enter, so the entry is still open when the picture is
             // taken.
             return calculator && d.typeInto(calculator->bigblindsize(), "250", false);
         }},
    } + TrainingSettingsScenarios::all() + TrainingScenarios::all() + SettingsScreenScenarios::all()
        + CalculatorWalkScenarios::all()));
    return scenarios;
}

/*
 * Builds scenarios that play on from a Small Blind shove, and one that checks the Call screen's
 * scrolling. shoveFromSmallBlind fills in the Shove screen and returns the result view; walk taps
 * on from there and looks for a figure in the view's sentence. A failed step gives null or false
 * and the && and || chains stop there, so later taps don't land on the wrong screen.
 */
#include "CalculatorWalkScenarios.h"

#include "ScreenDriver.h"
#include "view/components/CalculationView.h"
#include "view/components/CallView.h"
#include "view/components/ShoveView.h"
#include "view/components/ToggleButton.h"

#include <QQuickItem>

namespace {

const QString kResult = QStringLiteral("CalculationViewMediator");

// Table size (through "..." when it is not offered first), seat and ante on
// the Shove screen, then Calculate.
CalculationView *shoveFromSmallBlind(ScreenDriver &d, const QString &players, const QString &ante)
{
    auto *shove = d.screen<ShoveView>(QStringLiteral("ShoveViewMediator"));
    if (!shove)
        return nullptr;
    // option only looks, where tapOption would record a failure for a missing button. After "..."
    // the next line looks the size up afresh.
    if (!d.option(shove->players(), players) && !d.tapOption(shove->players(), "...", "table size"))
        return nullptr;
    if (!d.tapOption(shove->players(), players, "table size") || !d.tapOption(shove->positions(), "SB", "seat")
        || !d.tapOption(shove->antesizegroup(), ante, "ante") || !d.tap(shove->calculate(), "Calculate")
        || !d.waitForAnswers())
        return nullptr;
    return d.screen<CalculationView>(kResult);
}

// Taps Mucklet ('M') or Jamlet ('J') in turn, then checks that the sentence
// names `expected` in bold.
bool walk(ScreenDriver &d, CalculationView *result, const QString &taps, const QString &expected)
{
    if (!result)
        return false;
    for (const QChar tap : taps) {
        ToggleButton *button = tap == QLatin1Char('M') ? result->fold() : result->shove();
        if (!d.tap(button, tap == QLatin1Char('M') ? "Mucklet" : "Jamlet") || !d.waitForAnswers())
            return false;
    }
    // The bold tags on both sides make the match exact: 9.5 is not found in a bold 19.5 or 9.50,
    // so `expected` needs the decimals as displayed.
    const QString bold = QStringLiteral("<b>%1</b>").arg(expected);
    return result->info().contains(bold) || d.fail(QStringLiteral("the sentence lacks %1: %2").arg(bold, result->info()));
}

bool callerRowsInView(ScreenDriver &d)
{
    if (!d.tapTab(QStringLiteral("Call")))
        return false;
    auto *call = d.screen<CallView>(QStringLiteral("CallViewMediator"));
    if (!call || !d.tapOption(call->players(), "10", "table size") || !d.tapOption(call->positions(), "CO", "shover's seat"))
        return false;
    // tapOption has waited for the screen's glide to end, so the rows are measured at rest, in
    // scene coordinates like the scroller.
    QQuickItem *callers = call->callingpositiontipgroup();
    const QRectF view = call->scroller()->mapRectToScene(call->scroller()->boundingRect());
    const QRectF rows = callers->mapRectToScene(callers->boundingRect());
    return view.contains(rows) || d.fail(QStringLiteral("the caller rows are not wholly in view"));
}

}  // namespace

QList<ScreenScenario> CalculatorWalkScenarios::all()
{
    // A folded small blind costs 0.5 BB and a folded big blind 1: 10 becomes 9.5, then 8.5. With
    // nine players and a 10 % ante, a shove that wins the pot gains eight antes of 0.1 and the big
    // blind: 10 + 0.8 + 1 = 11.8.
    return {
        {"result-walk-2p-sb-bigblind", "two players, Small Blind, 10 BB, no ante, one Mucklet tap: 9.5 in the big blind",
         [](ScreenDriver &d) { return walk(d, shoveFromSmallBlind(d, "2", "0"), "M", "9.5"); }},
        {"result-walk-2p-sb-fold-bigblind",
         "two players, Small Blind, 10 BB, no ante: Jamlet, a walk in the big blind, then a fold into the big blind "
         "with 11 BB; the prompt names the fold",
         [](ScreenDriver &d) {
             // Winning the big blind makes 11, the walk 11.5, and folding the small blind 11
             // again. walk returns false for a null result, so the prompts are read only from a
             // view that exists.
             CalculationView *result = shoveFromSmallBlind(d, "2", "0");
             return walk(d, result, "JJM", "11")
                 && ((result->foldprompt()->isVisible() && !result->blindprompt()->isVisible())
                     || d.fail(QStringLiteral("the prompt does not name the fold")));
         }},
        {"result-walk-3p-sb-bigblind", "three players, Small Blind, 10 BB, no ante, two Mucklet taps: 9.5 in the big blind",
         [](ScreenDriver &d) { return walk(d, shoveFromSmallBlind(d, "3", "0"), "MM", "9.5"); }},
        {"result-walk-3p-sb-round", "the same and one more tap: the small blind again with 8.5 BB",
         [](ScreenDriver &d) { return walk(d, shoveFromSmallBlind(d, "3", "0"), "MMM", "8.50"); }},
        {"result-walk-9p-sb-jamlet", "nine players, Small Blind, 10 BB, ante 10 %, one Jamlet tap: the Button with 11.8 BB",
         [](ScreenDriver &d) { return walk(d, shoveFromSmallBlind(d, "9", "10"), "J", "11.80"); }},
        {"call-10-CO-callers", "the Call screen at ten players with the shover in the Cut Off: the caller rows in view",
         callerRowsInView},
    };
}

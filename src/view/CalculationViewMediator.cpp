/*
 * Runs the result screen of a shove, a call or an overcall: it asks the database for ranges and
 * turns the rows into grids, button labels, a sentence and clipboard text. One range request is
 * under way at a time, and m_route tells answered() which handler its rows belong to; a caller's
 * answer then asks for the villain's range. The numbers behind the chart's lenses wait in a queue
 * of their own, which moves on when no range request is pending and the database is idle. On a
 * shove result the fold and shove buttons walk the hand from seat to seat through the same request
 * path. Leaving the screen, or a failed read, resets the route and empties both queues.
 */
#include "CalculationViewMediator.h"

#include "QuickTipRecord.h"
#include "ResultClipboardText.h"
#include "ScreenUrls.h"
#include "components/CalculationList.h"
#include "components/CalculationListView.h"
#include "components/CalculationView.h"
#include "components/PageNavigator.h"
#include "components/RangeChart.h"
#include "components/TipButton.h"
#include "components/ToggleButton.h"
#include "events/ApplicationEvent.h"
#include "model/DecisionValues.h"
#include "model/PayoutScenarios.h"
#include "model/ShippedPlay.h"
#include "model/StackThresholds.h"
#include "model/managers/DatabaseManager.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/SettingsManager.h"
#include "types/SettingsType.h"
#include "types/TipType.h"
#include "utils/AppConfig.h"
#include "utils/UtilMethods.h"

#include <QClipboard>
#include <QGuiApplication>

#include <optional>

namespace {

// The state's action is compared with this text, and whatever differs from it is handled as a call
// result.
const QString kShove = QStringLiteral("Shove");
const QString kFailure =
    QStringLiteral("Something went wrong :(\n\nPlease return to the Shove or Call screen and try again.");
const QString kLookingUp = QStringLiteral("Looking up the range\u2026");
// Stands as a grid's single item when no answer was found. The three texts that follow are for an
// answer that was found but holds no hand, which is a result and not a failure.
const QString kNoRanges = QStringLiteral("No ranges found !!!");
const QString kNoShove = QStringLiteral("No hand is worth a shove here.");
const QString kNoCall = QStringLiteral("No hand is worth a call here.");
const QString kNoOvercall = QStringLiteral("No hand is worth an overcall here.");
const QString kNoOvercallTables =
    QStringLiteral("This range database holds no overcall ranges, so this answer is unavailable.");
// The big-blind hand's own steps: no shove of the player's in either.
const QString kFoldedBigBlind =
    QStringLiteral("You folded your big blind: the blind and your ante are off your stack.");
const QString kWalkInBigBlind =
    QStringLiteral("Everyone folded to your big blind: the small blind and the antes are yours.");
const QString kOver25 = QStringLiteral(
    "Your stack is over 25 Big Blinds. Congratulations!\n\nPlease go back and recalculate if you drop under 25 "
    "big blinds.");

// Ties a lens to the text it is stored as. The table is read both ways: storedLens() goes from
// text to lens, chooseLens() from lens to text, so a new lens needs a row here as well as a case
// in lensButton(). The text is held by reference and has to outlive the table.
struct LensChoice
{
    RangeChartCell::Lens lens;
    const QString &setting;
};
const LensChoice kLenses[] = {
    {RangeChartCell::Lens::Range, SettingsType::RANGE_LENS_RANGE},
    {RangeChartCell::Lens::Margins, SettingsType::RANGE_LENS_EV},
    {RangeChartCell::Lens::UpTo, SettingsType::RANGE_LENS_UP_TO},
};

// Falls back to the Range lens when the stored text matches no row of the table, as when nothing
// has been stored yet.
RangeChartCell::Lens storedLens()
{
    const QString stored = SettingsManager::getInstance().getCacheSetting(SettingsType::RANGE_LENS).toString();
    for (const LensChoice &choice : kLenses)
        if (choice.setting == stored)
            return choice.lens;
    return RangeChartCell::Lens::Range;
}

// The grid must not be null, since it is used unchecked; the button returned may be null, and
// callers test for that.
ToggleButton *lensButton(CalculationList *grid, RangeChartCell::Lens lens)
{
    switch (lens) {
    case RangeChartCell::Lens::Range:
        return grid->rangeLensButton();
    case RangeChartCell::Lens::Margins:
        return grid->marginsLensButton();
    case RangeChartCell::Lens::UpTo:
        return grid->upToLensButton();
    }
    return nullptr;
}

QString bold(const QString &text)
{
    return QStringLiteral("<b>%1</b>").arg(text);
}

// The percentage belongs to the whole answer and is read from its first row. No rows give an empty
// string, which the handlers take, together with rows that cannot be grouped, as no answer at all.
QString percentageOf(const RangeRows &rows)
{
    return rows.isEmpty() ? QString() : rows.first().value(QStringLiteral("percentage")).toString();
}

// The hands the answer's strategy plays part of the time.
ShippedPlay playOf(const RangeRows &rows)
{
    return rows.isEmpty() ? ShippedPlay{} : ShippedPlay::fromText(rows.first().value(QStringLiteral("play")).toString());
}

void setShown(QQuickItem *item, bool shown)
{
    if (item)
        item->setVisible(shown);
}

}  // namespace

// Two responders keep the two kinds of answers apart: rows for a lens go to lensAnswered() and
// cannot be mistaken for the range that m_route is waiting for.
CalculationViewMediator::CalculationViewMediator(CalculationView *view) : BaseMediator(NAME, view), m_calc(view)
{
    connect(&m_responder, &Responder::result, this, &CalculationViewMediator::answered);
    connect(&m_responder, &Responder::failed, this, &CalculationViewMediator::readFailed);
    connect(&m_lensResponder, &Responder::result, this, &CalculationViewMediator::lensAnswered);
    connect(&m_lensResponder, &Responder::failed, this, &CalculationViewMediator::lensFailed);
}

void CalculationViewMediator::init()
{
    const LocalDataManager &state = LocalDataManager::getInstance();
    const bool shoveResult = state.action() == kShove;
    m_payouts = DatabaseManager::getInstance().payoutModel();
    m_scenario = PayoutScenarios::phrase(m_payouts);

    setShown(m_calc->shoveResultView(), shoveResult);
    setShown(m_calc->shoveView(), shoveResult);
    setShown(m_calc->foldtipgroup(), shoveResult);
    setShown(m_calc->blindtipgroup(), shoveResult);
    setShown(m_calc->callView(), !shoveResult);
    setShown(m_calc->foldprompt(), false);
    setShown(m_calc->blindprompt(), false);
    // The prompts' own texts are kept because a step out of the big blind replaces them, and
    // showStepPrompt() has to put them back at the next ordinary step.
    m_foldPromptText = m_calc->foldprompttext();
    m_jamletPromptText = m_calc->blindprompttext();

    if (ToggleButton *back = m_calc->back())
        connect(back, &ToggleButton::clicked, this, &CalculationViewMediator::backTapped);
    // Tapped before the first answer they do nothing, and for a call result
    // they stay inert (and hidden) for good.
    if (ToggleButton *fold = m_calc->fold())
        connect(fold, &ToggleButton::clicked, this, [this] { walkTapped(false); });
    if (ToggleButton *shove = m_calc->shove())
        connect(shove, &ToggleButton::clicked, this, [this] { walkTapped(true); });
    if (ToggleButton *hero = m_calc->heroCallButton())
        connect(hero, &ToggleButton::clicked, this, &CalculationViewMediator::heroTapped);
    if (ToggleButton *villain = m_calc->villainShoveButton())
        connect(villain, &ToggleButton::clicked, this, &CalculationViewMediator::villainTapped);
    showCallRange(true);
    m_calc->setPlainInfo(kLookingUp);

    // Face and lens have to be known before the grids are wired, because wireGrid() applies both
    // to the grid it is given.
    m_chartFace = SettingsManager::getInstance().isOn(SettingsType::RANGE_CHART);
    m_lens = storedLens();
    if (ToggleButton *rows = m_calc->rowsFaceButton())
        connect(rows, &ToggleButton::clicked, this, [this] { chooseFace(false); });
    if (ToggleButton *chart = m_calc->chartFaceButton())
        connect(chart, &ToggleButton::clicked, this, [this] { chooseFace(true); });
    wireGrid(m_calc->herocall());
    wireGrid(m_calc->villainShove());
    // Only the shove page that is there from the start is wired here; showShoveRows() wires those
    // pushed later.
    if (auto *page = qobject_cast<CalculationListView *>(m_calc->shoveView() ? m_calc->shoveView()->currentPage()
                                                                            : nullptr))
        wireGrid(page->list());
    applyFace();

    const bool help = SettingsManager::getInstance().isOn(SettingsType::HELP_POSITION);
    const struct {
        TipButton *button;
        QQuickItem *target;
        const QString &tip;
    } tips[] = {
        {m_calc->foldtip(), m_calc->foldtipgroup(), TipType::MUCKLET_TIP},
        {m_calc->blindtip(), m_calc->blindtipgroup(), TipType::JAMLET_TIP},
        {m_calc->infotip(), m_calc->infotipgroup(),
         shoveResult ? TipType::SHOVE_CALCULATION_TIP : TipType::CALL_CALCULATION_TIP},
    };
    for (const auto &tip : tips) {
        if (!tip.button)
            continue;
        tip.button->setVisible(help);
        // The tips array is gone when init() returns while the connection lives on, so the lambda
        // takes its own copies of the target and the text.
        if (help)
            connect(tip.button, &TipButton::clicked, this,
                    [this, target = tip.target, text = tip.tip] { showTip(target, text); });
    }

    // Connected before the first request: if the database is still busy, request() merely stores
    // the call, and this signal is what gets it started later.
    connect(&DatabaseManager::getInstance(), &DatabaseManager::becameIdle, this,
            &CalculationViewMediator::runPendingRequest);
    // Call and overcall share Route::Caller. Their answers are told apart in answered(), which
    // asks overcall() again.
    if (shoveResult)
        request(Route::Shove, [this] { DatabaseManager::getInstance().calculateShove(&m_responder); });
    else if (overcall())
        request(Route::Caller, [this] { DatabaseManager::getInstance().calculateOvercall(&m_responder); });
    else
        request(Route::Caller, [this] { DatabaseManager::getInstance().calculateCaller(&m_responder); });

    sendPageAnalytics(ApplicationEvent::SHOW_CALCULATION);
}

// A screen that has been left shows nothing more and asks for nothing more;
// an answer still on its way is dropped.
void CalculationViewMediator::onRemove()
{
    // With no route, answered() and readFailed() ignore whatever still arrives. The connection to
    // becameIdle stays, so the stored request and the lens queue are emptied too, leaving
    // runPendingRequest() nothing to start.
    m_route = Route::None;
    m_pendingRequest = {};
    m_lensRequests.clear();
}

// Stores the call and runs it at once if the database is idle, else when it reports idle. There is
// one slot, so a newer request replaces one that has not started. Route and m_awaiting are set
// first because a refused call is answered before this method returns; m_awaiting then blocks the
// walk, hero and villain taps until an answer or a read failure clears it.
void CalculationViewMediator::request(Route route, std::function<void()> call)
{
    m_route = route;
    m_awaiting = true;
    m_pendingRequest = std::move(call);
    if (!DatabaseManager::getInstance().busy())
        runPendingRequest();
}

void CalculationViewMediator::runPendingRequest()
{
    if (DatabaseManager::getInstance().busy())
        return;
    // A range request goes before the lenses' numbers.
    if (!m_pendingRequest) {
        runLensRequest();
        return;
    }
    // The slot is emptied before the call, since the call can lead to a new request. When
    // calculateCaller is refused, for example, answered({}) reaches callerAnswered(), which stores
    // the shover's request in this same slot; clearing it afterwards would lose that one.
    const std::function<void()> call = std::exchange(m_pendingRequest, {});
    try {
        call();
    } catch (const DatabaseError &) {
        // A refused request is shown as an answer the database does not hold.
        answered({});
    }
}

void CalculationViewMediator::answered(const RangeRows &rows)
{
    // Cleared before the handler runs, not after: a handler may call request(), which sets the
    // flag again for the next answer.
    m_awaiting = false;
    switch (m_route) {
    case Route::Shove:
        shoveAnswered(rows);
        break;
    case Route::Walk:
        walkAnswered(rows);
        break;
    case Route::Caller:
        if (overcall())
            overcallAnswered(rows);
        else
            callerAnswered(rows);
        break;
    case Route::Shover:
        if (overcall())
            otherCallerAnswered(rows);
        else
            shoverAnswered(rows);
        break;
    case Route::None:
        break;
    }
}

// A query that cannot read the file would fail again on the same file, so
// nothing asks again: the screen says what is wrong and offers only Back.
void CalculationViewMediator::readFailed()
{
    // Unlike lensFailed(), which keeps the range and goes on, this ends the work of the screen:
    // the result views are hidden and the failure text takes their place.
    m_awaiting = false;
    // A screen that has been left shows nothing more.
    if (std::exchange(m_route, Route::None) == Route::None)
        return;
    // The database going idle would otherwise start whatever is still waiting, on the same file
    // that could not be read.
    m_pendingRequest = {};
    m_lensRequests.clear();
    m_walkEnabled = m_heroEnabled = m_villainEnabled = false;
    for (ToggleButton *walk : {m_calc->fold(), m_calc->shove()})
        if (walk)
            walk->setEnabled(false);
    setShown(m_calc->infotipgroup(), false);
    setShown(m_calc->shoveResultView(), false);
    setShown(m_calc->callView(), false);
    m_calc->setPlainInfo(DatabaseManager::UNREADABLE + QLatin1Char(' ') + DatabaseManager::REPAIR);
    m_calc->setFailure(DatabaseManager::UNREADABLE, DatabaseManager::REPAIR);
}

// Handles the first answer of a shove result. showShoveAnswer() has to come before the texts are
// built: it fills m_shoveRows, which the clipboard text lists, and through showShoveRows() it
// settles the seat the sentence names.
void CalculationViewMediator::shoveAnswered(const RangeRows &rows)
{
    m_route = Route::None;
    if (showShoveAnswer(rows)) {
        const QString percentage = percentageOf(rows);
        const QString tail = m_scenario + playOf(rows).sentenceTail();
        copyShoveText(percentage, m_shoveRows, tail);
        const LocalDataManager &state = LocalDataManager::getInstance();
        m_calc->setRichInfo(
            QStringLiteral("You can shove <b>%1</b> from the <b>%2</b> position for <b>%3</b> Big Blinds%4")
                .arg(percentage, state.getPositionFullLabel(), state.bigblind(), tail));
    } else {
        m_shoveRows.clear();
        showShoveRows({});
        showFailure();
        emptyCurrentGrid();
    }
    // Set after a failed answer too, so the player can still fold or shove on to the next seat.
    m_walkEnabled = true;
}

// Handles each later step of the walk. The route stays on Walk, and the stack comes from the walk
// instead of the entered text, with two decimals, so 9.5 reads as 9.50.
void CalculationViewMediator::walkAnswered(const RangeRows &rows)
{
    LocalDataManager &state = LocalDataManager::getInstance();
    if (showShoveAnswer(rows)) {
        const QString percentage = percentageOf(rows);
        m_calc->setRichInfo(QStringLiteral("You can shove <b>%1</b> from <b>%2</b> for <b>%3</b> Big Blinds%4")
                                .arg(percentage, state.getPositionFullLabel(),
                                     QString::number(state.lastBigBlind(), 'f', 2),
                                     m_scenario + playOf(rows).sentenceTail()));
    } else {
        // A failed step shows an empty grid page, as a failed first answer
        // does, so the big-blind page's "tap to move on" does not stay up
        // under the failure text.
        m_shoveRows.clear();
        showShoveRows({});
        showFailure();
        emptyCurrentGrid();
    }
    // Once over 25 the prompt keeps saying so, whatever later steps bring.
    if (state.lastBigBlind() > 25) {
        // The limit is strict: a stack of exactly 25 changes nothing, while 25.5 sets the flag.
        // Nothing here clears it again, so showStepPrompt() leaves this text alone even if a later
        // step brings the stack back under 25.
        m_over25 = true;
        m_calc->setBlindprompttext(kOver25);
    }
}

// Handles the hero's call and has three outcomes. Grouped rows fill the grid; a row with a
// percentage but no hands shows the note that no hand calls; neither of them shows that no ranges
// were found. In all three the villain's range is asked for next.
void CalculationViewMediator::callerAnswered(const RangeRows &rows)
{
    m_route = Route::None;
    const LocalDataManager &state = LocalDataManager::getInstance();
    ToggleButton *hero = m_calc->heroCallButton();
    // Taken now because the request for the shover's range further down can start, or even be
    // refused, before askLenses() runs, and by then the last spot may no longer be the hero's.
    const DecisionSpot spot = DatabaseManager::getInstance().lastRangeSpot();
    const std::optional<QVariantList> grouped = UtilMethods::prepareData(rows);
    const QString percentage = percentageOf(rows);
    // A row with an empty range is an answer too: no hand calls there.
    if (grouped || !percentage.isEmpty()) {
        // The stored rows stay empty when no hand calls, so the note shown in the grid does not
        // end up among the hands on the clipboard.
        m_callRows = grouped.value_or(QVariantList{});
        const ShippedPlay play = playOf(rows);
        if (CalculationList *grid = m_calc->herocall()) {
            grid->setItems(grouped ? m_callRows : QVariantList{kNoCall});
            grid->setPlay(play);
        }
        if (hero)
            hero->setLabel(QStringLiteral("Hero Call %1 from %2").arg(percentage, state.callPosition()));
        const QString tail = m_scenario + play.sentenceTail();
        // The sentence builder gets values in bold for the screen, while copyCallText() hands
        // plain ones to the clipboard text.
        m_calc->setRichInfo(ResultClipboardText::callSentence(bold(percentage), bold(state.getCallPositionFullLabel()),
                                                              bold(state.bigblind()),
                                                              bold(state.getShovePositionFullLabel()))
                            + tail);
        copyCallText(percentage, m_callRows, tail);
    } else {
        m_callRows.clear();
        if (CalculationList *grid = m_calc->herocall())
            grid->setItems({kNoRanges});
        if (hero)
            hero->setLabel(QStringLiteral("Hero Call from %1").arg(state.callPosition()));
    }
    // Once answered, even without a range, the hero button leads back to the
    // caller's grid. Asking again would find no more in the same file.
    m_heroEnabled = true;
    // The shover's own range, for the same table, ante and stack.
    request(Route::Shover, [this] { DatabaseManager::getInstance().calculateShove(&m_responder); });
    // Comes after the shover's request on purpose: that range is already running or stored, so
    // these numbers wait behind it. An empty range asks for none.
    if (grouped)
        askLenses(m_calc->herocall(), spot);
}

// Closes the chain that callerAnswered() began: no further range is requested, so m_route stays
// None and, with m_awaiting cleared, the hero and villain buttons respond from here on.
void CalculationViewMediator::shoverAnswered(const RangeRows &rows)
{
    m_route = Route::None;
    CalculationList *grid = m_calc->villainShove();
    if (const std::optional<QVariantList> shoverRows = UtilMethods::prepareData(rows)) {
        if (grid) {
            grid->setItems(*shoverRows);
            grid->setPlay(playOf(rows));
        }
        askLenses(grid, DatabaseManager::getInstance().lastRangeSpot());
        if (ToggleButton *villain = m_calc->villainShoveButton())
            villain->setLabel(QStringLiteral("Villain shoves %1 from %2")
                                  .arg(percentageOf(rows), LocalDataManager::getInstance().playerPosition()));
    } else {
        if (grid)
            grid->setItems({kNoRanges});
        if (ToggleButton *villain = m_calc->villainShoveButton())
            villain->setLabel(
                QStringLiteral("Villain shoves from %1").arg(LocalDataManager::getInstance().playerPosition()));
    }
    // Once answered, even without a range, the villain button leads to the
    // shover's grid.
    m_villainEnabled = true;
}

// True for a call result in which a second caller's seat is set. It is read from the calculation
// state at each use, so the request and the handler of its answer match only as long as that state
// does not change while the screen is up.
bool CalculationViewMediator::overcall() const
{
    const LocalDataManager &state = LocalDataManager::getInstance();
    return state.action() != kShove && !state.otherCallerPosition().isEmpty();
}

// Finds the full label of the other caller's seat among the seats on offer; a seat not listed
// there is shown by its stored short form.
QString CalculationViewMediator::otherCallerFullLabel() const
{
    const LocalDataManager &state = LocalDataManager::getInstance();
    for (const OptionRecord &row : state.playerPositions())
        if (row.data.toString() == state.otherCallerPosition())
            return row.label;
    return state.otherCallerPosition();
}

// Follows the same course as callerAnswered(), with the overcall's sentence and clipboard text,
// and then asks for the other caller's range where that one asks for the shover's.
void CalculationViewMediator::overcallAnswered(const RangeRows &rows)
{
    m_route = Route::None;
    const LocalDataManager &state = LocalDataManager::getInstance();
    ToggleButton *hero = m_calc->heroCallButton();
    CalculationList *grid = m_calc->herocall();
    const DecisionSpot spot = DatabaseManager::getInstance().lastRangeSpot();
    const QString percentage = percentageOf(rows);
    const std::optional<QVariantList> grouped = UtilMethods::prepareData(rows);
    // A row with an empty range is an answer too: no hand overcalls there.
    if (grouped || !percentage.isEmpty()) {
        m_callRows = grouped.value_or(QVariantList{});
        const ShippedPlay play = playOf(rows);
        if (grid) {
            grid->setItems(grouped ? m_callRows : QVariantList{kNoOvercall});
            grid->setPlay(play);
        }
        if (hero)
            hero->setLabel(QStringLiteral("Hero Overcall %1 from %2").arg(percentage, state.callPosition()));
        const QString tail = m_scenario + play.sentenceTail();
        m_calc->setRichInfo(ResultClipboardText::overcallSentence(
            bold(percentage), bold(state.getCallPositionFullLabel()), bold(state.bigblind()),
            bold(state.getShovePositionFullLabel()), bold(otherCallerFullLabel()))
                            + tail);
        if (SettingsManager::getInstance().isOn(SettingsType::COPY_CLIPBOARD))
            QGuiApplication::clipboard()->setText(ResultClipboardText::overcallText(
                percentage, state.getCallPositionFullLabel(), state.bigblind(), state.getShovePositionFullLabel(),
                otherCallerFullLabel(), state.anteSize(), m_callRows, AppConfig::shipped().bareWebDomain(), tail));
    } else {
        m_callRows.clear();
        // Two reasons for having no answer are kept apart: the database has overcall ranges but
        // none for this spot, or it has none at all. In the second case the info line says so as
        // well as the grid.
        const bool held = DatabaseManager::getInstance().hasOvercallRanges();
        if (grid)
            grid->setItems({held ? kNoRanges : kNoOvercallTables});
        if (!held)
            m_calc->setPlainInfo(kNoOvercallTables);
        if (hero)
            hero->setLabel(QStringLiteral("Hero Overcall from %1").arg(state.callPosition()));
    }
    m_heroEnabled = true;
    // The other caller's own call of the same shove.
    request(Route::Shover, [this] { DatabaseManager::getInstance().calculateOtherCaller(&m_responder); });
    if (grouped)
        askLenses(grid, spot);
}

// Fills the villain's grid and button on an overcall. The villain here is the other caller, so the
// label speaks of a call where shoverAnswered() speaks of a shove.
void CalculationViewMediator::otherCallerAnswered(const RangeRows &rows)
{
    m_route = Route::None;
    CalculationList *grid = m_calc->villainShove();
    ToggleButton *villain = m_calc->villainShoveButton();
    const QString seat = LocalDataManager::getInstance().otherCallerPosition();
    if (const std::optional<QVariantList> callRows = UtilMethods::prepareData(rows)) {
        if (grid) {
            grid->setItems(*callRows);
            grid->setPlay(playOf(rows));
        }
        askLenses(grid, DatabaseManager::getInstance().lastRangeSpot());
        if (villain)
            villain->setLabel(QStringLiteral("Villain calls %1 from %2").arg(percentageOf(rows), seat));
    } else {
        if (grid)
            grid->setItems({kNoRanges});
        if (villain)
            villain->setLabel(QStringLiteral("Villain calls from %1").arg(seat));
    }
    m_villainEnabled = true;
}

// Puts a shove answer on screen and returns false, with nothing changed, if there is none. The two
// callers then add what differs between them: their own sentence, or the failure text and an empty
// grid.
bool CalculationViewMediator::showShoveAnswer(const RangeRows &rows)
{
    const std::optional<QVariantList> grouped = UtilMethods::prepareData(rows);
    // A row with an empty range is an answer too: no hand shoves there (a
    // satellite's short-handed seats, say).
    if (!grouped && percentageOf(rows).isEmpty())
        return false;
    m_shoveRows = grouped.value_or(QVariantList{});
    CalculationList *grid = showShoveRows(grouped ? m_shoveRows : QVariantList{kNoShove});
    if (grid)
        grid->setPlay(playOf(rows));
    if (grouped)
        askLenses(grid, DatabaseManager::getInstance().lastRangeSpot());
    return true;
}

CalculationList *CalculationViewMediator::showShoveRows(const QVariantList &rows)
{
    PageNavigator *pages = m_calc->shoveView();
    auto *page = qobject_cast<CalculationListView *>(pages ? pages->currentPage() : nullptr);
    CalculationList *grid = nullptr;
    // A grid without items is filled in place; otherwise a new page is pushed. The first answer
    // thus uses the page that is already there and the next step pushes a second one. After the
    // big-blind report the current page is no list page, so the cast gives null and a page is
    // pushed as well.
    if (page && page->list() && !page->list()->hasItems()) {
        grid = page->list();
        grid->setItems(rows);
    } else if (pages) {
        auto *pushed = qobject_cast<CalculationListView *>(
            pages->pushPage(ScreenUrls::screen("CalculationListView"), {{QStringLiteral("pageData"), rows}}));
        grid = pushed ? pushed->list() : nullptr;
        // A pushed page brings its own lens buttons and chart, which do nothing until they are
        // wired; wireGrid() accepts null if the push gave no list page.
        wireGrid(grid);
    }
    // The big-blind page shows no range, so the page after it is compared
    // with the last range before it; a failed page leaves nothing to compare.
    // Under payouts the chart compares with chip EV instead (askLenses).
    const QVariantList previous = std::exchange(m_lastShownRows, rows);
    if (grid && m_payouts == engine::PayoutModel::Chip)
        grid->setPreviousItems(previous);

    LocalDataManager &state = LocalDataManager::getInstance();
    // Its first call after reset() fixes the walk's seat at the player's own,
    // which the sentence then names.
    if (state.action() == kShove)
        state.getShoveNextPositionEnabled();
    return grid;
}

// Leaves the failed step's page without items, and a grid without items is what showShoveRows()
// fills again instead of pushing another page.
void CalculationViewMediator::emptyCurrentGrid()
{
    PageNavigator *pages = m_calc->shoveView();
    if (auto *page = qobject_cast<CalculationListView *>(pages ? pages->currentPage() : nullptr))
        if (page->list())
            page->list()->setItems({});
}

void CalculationViewMediator::showFailure()
{
    m_calc->setPlainInfo(kFailure);
}

void CalculationViewMediator::copyShoveText(const QString &percentage, const QVariantList &rows,
                                            const QString &tail) const
{
    if (!SettingsManager::getInstance().isOn(SettingsType::COPY_CLIPBOARD))
        return;
    const LocalDataManager &state = LocalDataManager::getInstance();
    // Before the walk has started, the seat and stack are those the player entered; afterwards
    // they are the ones the walk has reached.
    const QString seat = state.lastShovePosition().isEmpty() ? state.playerPosition() : state.lastShovePosition();
    const double stack = state.walkStarted() ? state.lastBigBlind() : state.bigblind().toDouble();
    QGuiApplication::clipboard()->setText(ResultClipboardText::shoveText(
        percentage, seat, stack, state.anteSize(), rows, AppConfig::shipped().bareWebDomain(), tail));
}

void CalculationViewMediator::copyCallText(const QString &percentage, const QVariantList &rows,
                                           const QString &tail) const
{
    if (!SettingsManager::getInstance().isOn(SettingsType::COPY_CLIPBOARD))
        return;
    const LocalDataManager &state = LocalDataManager::getInstance();
    QGuiApplication::clipboard()->setText(ResultClipboardText::callText(
        percentage, state.getCallPositionFullLabel(), state.bigblind(), state.getShovePositionFullLabel(),
        state.anteSize(), rows, AppConfig::shipped().bareWebDomain(), tail));
}

// Takes one step of the walk; jamlet is true for the shove button and false for fold. Taps are
// ignored until the first answer is in and while one is still awaited, so steps cannot overtake
// each other.
void CalculationViewMediator::walkTapped(bool jamlet)
{
    if (!m_walkEnabled || m_awaiting)
        return;
    LocalDataManager &state = LocalDataManager::getInstance();
    // With no further seat to shove from, the hand reaches the big blind, which takes two taps.
    // The first sets m_inBB and shows the stack on a page of its own without a query. The second
    // clears m_inBB and asks for the next range with bigBlind true.
    if (!state.getShoveNextPositionEnabled()) {
        if (!m_inBB) {
            m_inBB = true;
            const QString stack = jamlet ? state.getJamletBigBlind() : state.getMuckletBigBlind();
            m_calc->setRichInfo(
                QStringLiteral("You currently have <b>%1</b> Big Blinds in the <b>Big Blind position</b>.").arg(stack));
            if (PageNavigator *pages = m_calc->shoveView())
                pages->pushPage(ScreenUrls::screen("CalculationBBLabel"));
            showStepPrompt(jamlet, false);
        } else {
            m_inBB = false;
            walkQuery(jamlet, true);
        }
    } else {
        walkQuery(jamlet, false);
    }
    // Each step shows another seat and stack: the second half of the tap
    // must not take one more.
    for (ToggleButton *button : {m_calc->fold(), m_calc->shove()})
        if (button)
            button->markRebuilt();
    if (ToggleButton *button = jamlet ? m_calc->shove() : m_calc->fold())
        sendButtonAnalytics(button->label());
}

void CalculationViewMediator::walkQuery(bool jamlet, bool bigBlind)
{
    // Later walk answers keep coming to the walk handler.
    if (jamlet)
        request(Route::Walk,
                [this, bigBlind] { DatabaseManager::getInstance().calculateJamlet(&m_responder, bigBlind); });
    else
        request(Route::Walk,
                [this, bigBlind] { DatabaseManager::getInstance().calculateMucklet(&m_responder, bigBlind); });
    // A refused request has already been answered at this point, and that answer may have put up
    // the over-25 text. The check of m_over25 in showStepPrompt() keeps it from being overwritten
    // here.
    showStepPrompt(jamlet, bigBlind);
}

// The prompt names the step just taken, also the one into the big-blind
// report, which asks the database nothing.
void CalculationViewMediator::showStepPrompt(bool jamlet, bool bigBlindHand)
{
    if (jamlet && !m_over25)
        m_calc->setBlindprompttext(bigBlindHand ? kWalkInBigBlind : m_jamletPromptText);
    // The fold prompt has no such guard: it is set at each fold, so it returns to its own text
    // after the big-blind hand.
    if (!jamlet)
        m_calc->setFoldprompttext(bigBlindHand ? kFoldedBigBlind : m_foldPromptText);
    setShown(m_calc->foldprompt(), !jamlet);
    setShown(m_calc->blindprompt(), jamlet);
}

void CalculationViewMediator::heroTapped()
{
    // Both conditions are needed: callerAnswered() enables the hero button but at once asks for
    // the villain's range, so taps still wait until that second answer is in.
    if (!m_heroEnabled || m_awaiting)
        return;
    showCallRange(true);
    if (ToggleButton *hero = m_calc->heroCallButton())
        sendButtonAnalytics(hero->label());
}

void CalculationViewMediator::villainTapped()
{
    if (!m_villainEnabled || m_awaiting)
        return;
    showCallRange(false);
    if (ToggleButton *villain = m_calc->villainShoveButton())
        sendButtonAnalytics(villain->label());
}

// Swaps the two grids of a call result. The hero button is hidden while the hero's grid is up and
// appears as the way back from the villain's; the villain button stays visible in both cases and
// is merely marked as selected.
void CalculationViewMediator::showCallRange(bool hero)
{
    ToggleButton *heroButton = m_calc->heroCallButton();
    ToggleButton *villainButton = m_calc->villainShoveButton();
    CalculationList *heroGrid = m_calc->herocall();
    CalculationList *villainGrid = m_calc->villainShove();

    setShown(heroGrid, hero);
    setShown(villainGrid, !hero);
    setShown(heroButton, !hero);
    setShown(villainButton, true);

    if (heroButton)
        heroButton->setSelected(hero);
    if (villainButton)
        villainButton->setSelected(!hero);
}

void CalculationViewMediator::chooseFace(bool chart)
{
    // A tap on the face already shown stops here, so it neither stores the setting again nor sends
    // analytics.
    if (chart == m_chartFace)
        return;
    m_chartFace = chart;
    SettingsManager::getInstance().cacheSetting(SettingsType::RANGE_CHART, chart);
    applyFace();
    if (ToggleButton *button = chart ? m_calc->chartFaceButton() : m_calc->rowsFaceButton())
        sendButtonAnalytics(button->label());
}

void CalculationViewMediator::chooseLens(RangeChartCell::Lens lens)
{
    if (lens == m_lens)
        return;
    m_lens = lens;
    for (const LensChoice &choice : kLenses)
        if (choice.lens == lens)
            SettingsManager::getInstance().cacheSetting(SettingsType::RANGE_LENS, choice.setting);
    applyFace();
    // One lens holds for all grids, so the label is read from the hero grid's button even if the
    // tap came from another grid.
    if (ToggleButton *button = m_calc->herocall() ? lensButton(m_calc->herocall(), lens) : nullptr)
        sendButtonAnalytics(button->label());
}

// Marks the chosen lens button and passes the lens to the chart. The grid must not be null; both
// callers check that first.
void CalculationViewMediator::applyLens(CalculationList *grid)
{
    for (const LensChoice &choice : kLenses)
        if (ToggleButton *button = lensButton(grid, choice.lens))
            button->setSelected(choice.lens == m_lens);
    if (RangeChart *chart = grid->chart())
        chart->setLens(m_lens);
}

// Queues the numbers a grid's chart needs for one spot: margins and stacks in each case, and
// before them, under payouts, the same spot's chip-EV range for comparison. A chip-EV spot thus
// adds two requests and a payout spot three.
void CalculationViewMediator::askLenses(CalculationList *grid, const DecisionSpot &spot)
{
    if (!grid)
        return;
    if (RangeChart *chart = grid->chart())
        chart->setAct(spot.isCall() ? LensTexts::Act::Call : LensTexts::Act::Shove);
    // A shove page that another has covered is never shown again: its
    // numbers are not worth a query.
    if (grid != m_calc->herocall() && grid != m_calc->villainShove())
        std::erase_if(m_lensRequests, [this](const LensRequest &request) {
            return request.grid != m_calc->herocall() && request.grid != m_calc->villainShove();
        });
    if (spot.payouts != engine::PayoutModel::Chip) {
        DecisionSpot chipSpot = spot;
        chipSpot.payouts = engine::PayoutModel::Chip;
        m_lensRequests.push_back({LensRequest::Kind::ChipRange, grid, chipSpot});
    }
    m_lensRequests.push_back({LensRequest::Kind::Margins, grid, spot});
    m_lensRequests.push_back({LensRequest::Kind::Stacks, grid, spot});
    // Goes through runPendingRequest() and not straight to the lens queue, so that a range request
    // still waiting is served first.
    runPendingRequest();
}

void CalculationViewMediator::runLensRequest()
{
    DatabaseManager &database = DatabaseManager::getInstance();
    // Starts one request and returns; the next follows when the database reports idle. The loop
    // goes round again only past a request whose grid has become null, or after a refused one, for
    // which no answer will come.
    while (!m_lensRequests.empty() && !database.busy()) {
        LensRequest next = m_lensRequests.front();
        m_lensRequests.pop_front();
        if (!next.grid)
            continue;
        // The answer brings rows alone, so the kind, grid and spot they belong to are noted here.
        // This has to precede the call, because a refusal leads straight to lensAnswered(), which
        // reads them.
        m_lensInFlight = next;
        try {
            switch (next.kind) {
            case LensRequest::Kind::ChipRange:
                database.calculateRange(&m_lensResponder, next.spot);
                break;
            case LensRequest::Kind::Margins:
                database.calculateMargins(&m_lensResponder, next.spot);
                break;
            case LensRequest::Kind::Stacks:
                database.calculateStackChain(&m_lensResponder, next.spot);
                break;
            }
            return;
        } catch (const DatabaseError &) {
            lensFailed();
        }
    }
}

void CalculationViewMediator::lensAnswered(const RangeRows &rows)
{
    // Taking the request also clears it, so one answer is used once. If its grid or chart is
    // missing, the rows are dropped.
    const std::optional<LensRequest> answered = std::exchange(m_lensInFlight, std::nullopt);
    RangeChart *chart = answered && answered->grid ? answered->grid->chart() : nullptr;
    if (!chart)
        return;
    switch (answered->kind) {
    case LensRequest::Kind::ChipRange:
        // No chip-EV row of the spot leaves nothing to compare with.
        answered->grid->setChipEvItems(UtilMethods::prepareData(rows).value_or(QVariantList{}));
        break;
    case LensRequest::Kind::Margins:
        chart->setValues(DecisionValues::fromRows(rows), answered->spot.payouts != engine::PayoutModel::Chip);
        break;
    case LensRequest::Kind::Stacks:
        chart->setThresholds(StackThresholds::fromRows(rows), StackThresholds::tenthsOf(answered->spot.blinds));
        break;
    }
}

// The range stays; the lens says its numbers cannot be had.
void CalculationViewMediator::lensFailed()
{
    // Empty rows take the same path as a real answer: they clear the request in flight, and the
    // chart is given values or thresholds built from nothing.
    lensAnswered({});
}

void CalculationViewMediator::applyFace()
{
    if (ToggleButton *rows = m_calc->rowsFaceButton())
        rows->setSelected(!m_chartFace);
    if (ToggleButton *chart = m_calc->chartFaceButton())
        chart->setSelected(m_chartFace);
    QList<CalculationList *> grids{m_calc->herocall(), m_calc->villainShove()};
    // Goes through all the navigator's pages, covered ones included, so that each shove grid has
    // the same face and lens. Children that are not list pages, such as the big-blind report, are
    // passed over by the cast.
    if (PageNavigator *pages = m_calc->shoveView())
        for (QQuickItem *child : pages->childItems())
            if (auto *page = qobject_cast<CalculationListView *>(child))
                grids.append(page->list());
    for (CalculationList *grid : std::as_const(grids))
        if (grid) {
            grid->setChartShown(m_chartFace);
            applyLens(grid);
        }
}

// Brings a grid to the current face and lens and connects its buttons and chart. It is meant to
// run once for each grid: a second run would connect the chart twice and show a tapped cell's tip
// twice.
void CalculationViewMediator::wireGrid(CalculationList *grid)
{
    if (!grid)
        return;
    grid->setChartShown(m_chartFace);
    for (const LensChoice &choice : kLenses)
        if (ToggleButton *button = lensButton(grid, choice.lens))
            connect(button, &ToggleButton::clicked, this, [this, lens = choice.lens] { chooseLens(lens); });
    applyLens(grid);
    // A cell's tip is the chart's answer, not help: it is offered whatever
    // HELP_POSITION says.
    if (RangeChart *chart = grid->chart())
        connect(chart, &RangeChart::cellTapped, this,
                [this, chart](RangeChartCell *cell) { showTip(cell, chart->describe(cell->index())); });
}

void CalculationViewMediator::backTapped()
{
    sendNotification(ApplicationEvent::BACK_FROM_CALCULATOR_VIEW);
    if (ToggleButton *back = m_calc->back())
        sendButtonAnalytics(back->label());
}

// Serves the help buttons as well as the chart's cells; the target is the item the tip refers to.
void CalculationViewMediator::showTip(QQuickItem *target, const QString &tip)
{
    sendNotification(ApplicationEvent::SHOW_QUICK_TIP, QVariant::fromValue(QuickTipRecord{target, tip, true}));
}

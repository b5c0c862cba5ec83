#pragma once

#include "BaseMediator.h"
#include "components/RangeChartCell.h"
#include "model/DecisionSpot.h"
#include "model/Responder.h"

#include <QPointer>
#include <QVariantList>

#include <deque>
#include <functional>
#include <optional>

class CalculationList;
class CalculationView;
class ToggleButton;

// The result screen's logic. It asks the range database for the answer to the
// stored question and shows it; for a shove result it walks the hand on seat
// by seat (Mucklet: folded, Jamlet: won uncontested), for a call result it
// also fetches the shover's range and switches between the two.
//
// The database takes one request at a time, and a walk request moves the
// calculation state before its query runs. So a request is only made while
// the database is idle: one made while another screen's answer is still
// outstanding waits for the database's becameIdle(), and a Mucklet or Jamlet
// tap while this screen's own answer is outstanding is ignored (it reaches
// neither the walk nor the database nor analytics).
//
// A query that cannot read the file ends the screen's answers: it says the
// database could not be read, and only Back leads on.
//
// Each range shown also asks, after it and behind any range request, for what
// the chart's lenses show: the hands' margins and the decision's rows along
// the stacks; under a payout scenario, first the chip-EV range of the same
// spot, which its chart marks the scenario's changes against. Those answers come to a responder of their own and go to the
// grid they were asked for; a file that cannot give them leaves the range
// as it is and the lens saying so.
class CalculationViewMediator : public BaseMediator
{
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("CalculationViewMediator");

    explicit CalculationViewMediator(CalculationView *view);

    void init() override;
    void onRemove() override;

private:
    // Which handler the next answer goes to.
    enum class Route { None, Shove, Walk, Caller, Shover };

    void request(Route route, std::function<void()> call);
    void runPendingRequest();
    void answered(const RangeRows &rows);
    void readFailed();

    void shoveAnswered(const RangeRows &rows);
    void walkAnswered(const RangeRows &rows);
    void callerAnswered(const RangeRows &rows);
    void shoverAnswered(const RangeRows &rows);

    // A shove page's answer shown (its rows, or that no hand shoves) and its
    // lenses asked; false when the rows are no answer.
    bool showShoveAnswer(const RangeRows &rows);
    // The grid that now shows them.
    CalculationList *showShoveRows(const QVariantList &rows);
    void emptyCurrentGrid();
    void showFailure();
    // `tail` follows the sentence: the scenario's phrase and the hands the
    // range mixes.
    void copyShoveText(const QString &percentage, const QVariantList &rows, const QString &tail) const;
    void copyCallText(const QString &percentage, const QVariantList &rows, const QString &tail) const;

    // A call after another player's call: the caller's overcall range, and
    // the other caller's call as the villain's range.
    bool overcall() const;
    void overcallAnswered(const RangeRows &rows);
    void otherCallerAnswered(const RangeRows &rows);
    QString otherCallerFullLabel() const;

    void walkTapped(bool jamlet);
    void walkQuery(bool jamlet, bool bigBlind);
    void showStepPrompt(bool jamlet, bool bigBlindHand);

    void heroTapped();
    void villainTapped();
    void showCallRange(bool hero);

    // Rows or chart, for every range of the screen; the choice is a setting.
    void chooseFace(bool chart);
    void applyFace();
    // Gives a grid the chosen face and a quick tip for each chart cell tapped.
    void wireGrid(CalculationList *grid);

    // Range, margins or stack thresholds, for every chart of the screen; the
    // choice is a setting.
    void chooseLens(RangeChartCell::Lens lens);
    void applyLens(CalculationList *grid);
    // Asks for the lenses' numbers of the range `grid` now shows.
    void askLenses(CalculationList *grid, const DecisionSpot &spot);
    void runLensRequest();
    void lensAnswered(const RangeRows &rows);
    void lensFailed();

    void backTapped();
    void showTip(QQuickItem *target, const QString &tip);

    CalculationView *m_calc;
    Responder m_responder;
    struct LensRequest
    {
        enum class Kind { ChipRange, Margins, Stacks } kind;
        QPointer<CalculationList> grid;
        DecisionSpot spot;
    };
    Responder m_lensResponder;
    std::deque<LensRequest> m_lensRequests;
    std::optional<LensRequest> m_lensInFlight;
    RangeChartCell::Lens m_lens = RangeChartCell::Lens::Range;
    // The payout model the screen's ranges are read under, and its phrase
    // at the end of each sentence (empty under chip EV).
    engine::PayoutModel m_payouts = engine::PayoutModel::Chip;
    QString m_scenario;
    Route m_route = Route::None;
    bool m_awaiting = false;
    std::function<void()> m_pendingRequest;

    QVariantList m_shoveRows;
    QVariantList m_callRows;
    // The rows of the last grid page that showed a range: the chart of the
    // next page marks what changed against them.
    QVariantList m_lastShownRows;
    bool m_chartFace = false;
    bool m_inBB = false;
    // The layout's usual prompt texts, and whether the Jamlet prompt holds
    // the over-25 text for good.
    QString m_foldPromptText;
    QString m_jamletPromptText;
    bool m_over25 = false;
    bool m_walkEnabled = false;
    bool m_heroEnabled = false;
    bool m_villainEnabled = false;
};

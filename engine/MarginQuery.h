#pragma once
// A decision's margins against the equilibrium the range database holds for
// its situation: the one path from a question in seat codes to the answer,
// which the app's query worker and `rangegen ev` both take.
#include <optional>
#include <string>

#include "DecisionMargins.h"
#include "RangeNotation.h"

namespace engine {

class RangeDatabaseReader;

struct MarginRequest {
    int players = 2;
    std::string ante;    // as the database writes it, e.g. "12.5"
    std::string blinds;  // the stack, e.g. "7.3"
    // Seat codes as Situations::seats names them (any letter case). `seat`
    // alone: his shove when the action folds round to him; with `shover`:
    // his call of that shove; with `caller` too: his overcall of the shove
    // and that call.
    std::string seat;
    std::string shover;
    std::string caller;
    // The values the margins are in: chip EV without, else tournament equity
    // in big blinds at the table's average chip value (the database read
    // must then be that model's).
    std::optional<PayoutModel> payouts = std::nullopt;
};

struct MarginAnswer {
    ClassMargins margins;
    ClassVector frequencies{};  // the equilibrium's, as the database keeps them
    HandSet range;              // the shipped range
};

class MarginQuery {
public:
    // Both are kept by reference and must outlive the query.
    MarginQuery(const RangeDatabaseReader& database, const DecisionMargins& margins);

    // nullopt when the database has no such situation; throws
    // std::invalid_argument on a stack off the grid, a seat the table size
    // lacks, or seats that do not act in that order.
    std::optional<MarginAnswer> answer(const MarginRequest& request) const;

private:
    const RangeDatabaseReader& database_;
    const DecisionMargins& margins_;
};

}  // namespace engine

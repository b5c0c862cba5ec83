#pragma once
// The rows one solved situation contributes to the range database: one
// "Shove" row per shove seat, one "Call" row per (shover, later seat) and,
// from three players, one "Overcall" row per (shover, caller, seat behind the
// caller), each with the equilibrium's mixed classes it was chosen from and
// the few classes, if any, the shipped range itself mixes.
#include <string>
#include <vector>

#include "RangeNotation.h"
#include "StrategyProfile.h"

namespace engine {

struct RangeRow {
    std::string action;         // "Shove", "Call" or "Overcall"
    std::string shovePosition;  // seat code
    std::string callPosition;   // seat code, "" for a Shove row
    std::string ante;           // ante text, e.g. "12.5"
    std::string blinds;         // stack text, e.g. "7.3"
    HandSet hands;
    std::string overcallPosition;  // seat code of an Overcall row, else ""
    std::string mix;               // MixNotation of the equilibrium's strategy
    // MixNotation of the classes the shipped strategy plays part of the
    // time (`hands` stays the pure range it was chosen beside); empty for a
    // pure range, as nearly every range is.
    std::string play;

    bool operator==(const RangeRow&) const = default;
};

class SituationRows {
public:
    // Shove rows in seat order, then the Call rows shover by shover, with
    // the pure `ranges` as their hands; with `equilibrium`, each with its
    // mix, and with `played`, each with the classes that strategy plays
    // otherwise than its range.
    static std::vector<RangeRow> rows(int players, const std::string& ante, const std::string& blinds,
                                      const StrategyProfile& ranges, const StrategyProfile* equilibrium = nullptr,
                                      const StrategyProfile* played = nullptr);
    // The Overcall rows by shover, caller and seat behind it (none below three players).
    static std::vector<RangeRow> overcallRows(int players, const std::string& ante, const std::string& blinds,
                                              const StrategyProfile& ranges,
                                              const StrategyProfile* equilibrium = nullptr,
                                              const StrategyProfile* played = nullptr);
    // The pure profile the rows describe, with or without the Overcall rows
    // (without them, the overcalls stay empty); throws std::invalid_argument
    // when a row is missing or names a seat the table size does not have.
    static StrategyProfile profile(int players, const std::vector<RangeRow>& rows);
    // The strategy shipped: each row's range, but for the hands its play mixes.
    static StrategyProfile played(int players, const std::vector<RangeRow>& rows);
    // The same rows' equilibrium: each row's mix over its range.
    static StrategyProfile equilibrium(int players, const std::vector<RangeRow>& rows);
};

}  // namespace engine

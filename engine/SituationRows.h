#pragma once
// The rows one solved situation contributes to the range database: one
// "Shove" row per shove seat and one "Call" row per (shover, later seat).
#include <string>
#include <vector>

#include "RangeNotation.h"
#include "StrategyProfile.h"

namespace engine {

struct RangeRow {
    std::string action;         // "Shove" or "Call"
    std::string shovePosition;  // seat code
    std::string callPosition;   // seat code, "" for a Shove row
    std::string ante;           // ante text, e.g. "12.5"
    std::string blinds;         // stack text, e.g. "7.3"
    HandSet hands;

    bool operator==(const RangeRow&) const = default;
};

class SituationRows {
public:
    // Shove rows in seat order, then the Call rows shover by shover.
    static std::vector<RangeRow> rows(int players, const std::string& ante, const std::string& blinds,
                                      const StrategyProfile& ranges);
    // The pure profile the rows describe; throws std::invalid_argument when a
    // row is missing or names a seat the table size does not have.
    static StrategyProfile profile(int players, const std::vector<RangeRow>& rows);
};

}  // namespace engine

#pragma once
// Reads the range database RangeDatabaseWriter writes, in either form (a chip
// file or a payout model's file), and files written before the compact
// tables: a situation's shipped pure ranges (shove, call and overcall) and
// the equilibrium they were chosen from, and the rows of one decision along
// the stacks. Read-only;
// every query is parameterised. Missing rows are an empty answer; a file
// that cannot be opened or read with the key throws std::runtime_error.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SituationRows.h"
#include "StrategyProfile.h"

struct sqlite3;

namespace engine {

// One situation as the database holds it.
struct StoredSituation {
    StrategyProfile ranges;       // the shipped pure ranges, the range texts
    StrategyProfile equilibrium;  // the equilibrium's frequencies
    // What is shipped: `ranges`, but for the few hands a model file's
    // ranges mix where no pure ones come within twice the bound.
    StrategyProfile played;
};

// One decision at one stack.
struct StoredRow {
    int tenths = 0;  // stack in tenths of a big blind
    HandSet hands;
    ClassVector frequencies{};  // the equilibrium's
};

class RangeDatabaseReader {
public:
    RangeDatabaseReader(const std::string& path, const std::string& key);
    ~RangeDatabaseReader();
    RangeDatabaseReader(const RangeDatabaseReader&) = delete;
    RangeDatabaseReader& operator=(const RangeDatabaseReader&) = delete;

    // Every row of the situation (ante and stack as the database writes
    // them, e.g. "12.5" and "7.3"), with its mix and play; empty when it has none.
    std::vector<RangeRow> rows(int players, const std::string& ante, const std::string& blinds) const;
    // The whole situation; nullopt when a row of it is missing.
    std::optional<StoredSituation> situation(int players, const std::string& ante, const std::string& blinds) const;
    // One decision from 1 to 25 BB, by stack, only the stacks it has rows at:
    // action "Shove" (`seat` is the shover), "Call" (`seat` calls `shover`)
    // or "Overcall" (`seat` overcalls `shover` and `caller`).
    std::vector<StoredRow> chain(int players, const std::string& ante, const std::string& action,
                                 const std::string& seat, const std::string& shover,
                                 const std::string& caller = "") const;
    // Every row of one table size, in no particular order: one read for a
    // walk over the whole database.
    std::vector<RangeRow> table(int players) const;

private:
    std::vector<RangeRow> query(int players, const std::string& where, const std::vector<std::string>& binds) const;

    // The rows of one table size whose ranges mix a class, by decisionKey(),
    // read once: there are few.
    const std::map<std::string, std::string>& playsOf(int players) const;
    static std::string decisionKey(const RangeRow& row);

    sqlite3* db_ = nullptr;
    bool handedMix_ = false;  // the file has the HandedMix views
    bool plays_ = false;      // the file has the PlaySample views
    mutable std::map<int, std::map<std::string, std::string>> playsByTable_;
};

}  // namespace engine

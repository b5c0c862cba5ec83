#pragma once
// Every seat's strategy in the push/fold game: for each shove seat the
// probability of shoving each hand class, and for each later seat the
// probability of calling that shove with each class. Seats are numbered in
// the order they act; the last seat is the big blind.
#include <vector>

#include "MatchupMatrix.h"
#include "RangeNotation.h"

namespace engine {

class StrategyProfile {
public:
    explicit StrategyProfile(int players = 2);

    int players() const { return players_; }

    ClassVector& push(int shover) { return rows_[shover * players_ + shover]; }
    const ClassVector& push(int shover) const { return rows_[shover * players_ + shover]; }
    ClassVector& call(int shover, int caller) { return rows_[shover * players_ + caller]; }
    const ClassVector& call(int shover, int caller) const { return rows_[shover * players_ + caller]; }

    // The pure ranges shipped: a hand belongs when its frequency is at least one half.
    HandSet pushRange(int shover) const { return range(push(shover)); }
    HandSet callRange(int shover, int caller) const { return range(call(shover, caller)); }
    void setPushRange(int shover, const HandSet& hands) { fill(push(shover), hands); }
    void setCallRange(int shover, int caller, const HandSet& hands) { fill(call(shover, caller), hands); }
    StrategyProfile rounded() const;

    bool operator==(const StrategyProfile&) const = default;

private:
    static HandSet range(const ClassVector& row);
    static void fill(ClassVector& row, const HandSet& hands);

    int players_;
    std::vector<ClassVector> rows_;  // [shover][shover] push, [shover][caller] call
};

}  // namespace engine

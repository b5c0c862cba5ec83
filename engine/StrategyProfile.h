#pragma once
// Every seat's strategy in the push/fold game: for each shove seat the
// probability of shoving each hand class, for each later seat the
// probability of calling that shove, and for each seat behind a caller the
// probability of overcalling the shove and the call. Seats are numbered in
// the order they act; the last seat is the big blind.
#include <vector>

#include "MatchupMatrix.h"
#include "RangeNotation.h"

namespace engine {

// One decision inside a shover's spot: `seat` shoves (seat == shover), calls
// (caller < 0) or overcalls the call of `caller`.
struct Decision {
    int seat = 0;
    int caller = -1;
    bool operator==(const Decision&) const = default;
};

class StrategyProfile {
public:
    explicit StrategyProfile(int players = 2);

    int players() const { return players_; }

    ClassVector& push(int shover) { return rows_[shover * players_ + shover]; }
    const ClassVector& push(int shover) const { return rows_[shover * players_ + shover]; }
    ClassVector& call(int shover, int caller) { return rows_[shover * players_ + caller]; }
    const ClassVector& call(int shover, int caller) const { return rows_[shover * players_ + caller]; }
    ClassVector& overcall(int shover, int caller, int seat) { return overRows_[overIndex(shover, caller, seat)]; }
    const ClassVector& overcall(int shover, int caller, int seat) const {
        return overRows_[overIndex(shover, caller, seat)];
    }
    ClassVector& at(int shover, Decision d) {
        return d.caller >= 0 ? overcall(shover, d.caller, d.seat) : call(shover, d.seat);
    }
    const ClassVector& at(int shover, Decision d) const {
        return d.caller >= 0 ? overcall(shover, d.caller, d.seat) : call(shover, d.seat);
    }

    // Pure ranges: a hand belongs when its frequency is at least one half.
    HandSet pushRange(int shover) const { return range(push(shover)); }
    HandSet callRange(int shover, int caller) const { return range(call(shover, caller)); }
    HandSet overcallRange(int shover, int caller, int seat) const { return range(overcall(shover, caller, seat)); }
    HandSet range(int shover, Decision d) const { return range(at(shover, d)); }
    void setPushRange(int shover, const HandSet& hands) { fill(push(shover), hands); }
    void setCallRange(int shover, int caller, const HandSet& hands) { fill(call(shover, caller), hands); }
    void setRange(int shover, Decision d, const HandSet& hands) { fill(at(shover, d), hands); }
    StrategyProfile rounded() const;

    bool operator==(const StrategyProfile&) const = default;

    // Every row of one shover's spot, whether or not its seat decides it: the
    // shove, then seat by seat its call and the overcalls of the calls before.
    static std::vector<Decision> spotRows(int players, int shover);

    static HandSet range(const ClassVector& row);
    static void fill(ClassVector& row, const HandSet& hands);

private:
    int overIndex(int shover, int caller, int seat) const {
        return overStart_[shover * players_ + caller] + seat - caller - 1;
    }

    int players_;
    std::vector<ClassVector> rows_;      // [shover][shover] push, [shover][caller] call
    std::vector<int> overStart_;         // first overcall row of each (shover, caller)
    std::vector<ClassVector> overRows_;  // shover < caller < seat, in that order
};

}  // namespace engine

#pragma once
// What a play of one shover's spot with three players in a pot works out
// after each call (PushFoldGame), kept from play to play:
//  - for a hand of one all-in player, what each hand of the other ends with
//    over the overcalls behind the call, and the chance that no seat before
//    each overcaller overcalled: these depend on the overcall strategies
//    behind the call alone;
//  - what each seat behind meets: these depend on those, on the shove hands
//    that reach the caller and on his call.
// A search that changes one decision at a time meets the same sums again and
// again; kept here, a later play reads them instead of adding the rows up
// again. They are reused only for strategies equal to the ones they were
// worked out from, so a play gives the same values bit for bit.
#include <array>
#include <deque>
#include <utility>
#include <vector>

#include "MatchupMatrix.h"

namespace engine {

class AfterCallCache {
public:
    // Without `keep` every table is new: one play's sums, forgotten by the next.
    explicit AfterCallCache(bool keep = true) : keep_(keep) {}

    struct Sums {
        ClassVector value{};
        // By hand of the other all-in player, then by seat behind the
        // caller in order: [hand * seats behind + seat], so that the seats'
        // chances for one pair of hands sit side by side.
        std::vector<double> noOvercall;
    };

    // What the seats behind the caller meet, given the shove hands that
    // reach him and his call: by seat behind him, the chance of each of its
    // hands meeting a shove, the call and no overcall before it, and that
    // chance times the hand's share of a three-way pot.
    struct Overcallers {
        std::vector<ClassVector> reach, share;

    private:
        friend class AfterCallCache;
        ClassVector reaching_{}, call_{};
        long used_ = -1;
    };

    // The sums after one caller's call for one set of overcall strategies,
    // each worked out when first asked for.
    class Table {
    public:
        // The entry for a hand of an all-in player, and whether it was new
        // (then it is empty, for the caller to fill in).
        std::pair<Sums*, bool> entry(int fixed);
        // The overcallers' sums for this reach of the shove and this call,
        // and whether they are new (then they are for the caller to fill in).
        std::pair<Overcallers*, bool> overcallers(const ClassVector& reaching, const ClassVector& call);

    private:
        friend class AfterCallCache;
        void reset(const std::vector<const ClassVector*>& overcalls, bool keep);
        bool matches(const std::vector<const ClassVector*>& overcalls) const;

        bool keep_ = false;
        std::vector<ClassVector> overcalls_;  // the strategies the sums are of
        long used_ = -1;                      // when it was last asked for; -1: never filled
        std::array<int, kClasses> slot_{};
        std::deque<Sums> sums_;  // a deque: an entry stays where it is while later ones are added
        // A search tries changes to the shove and the calls too: the ranges
        // it stands on and the one it tries.
        std::array<Overcallers, 2> overcallers_;
        long overcallersAsked_ = 0;
    };

    // The table for `caller`'s call in `shover`'s spot with these overcall
    // strategies of the seats behind him; a new, empty one when none kept
    // matches. A few tables per caller are kept, the ones used last. A
    // cache serves one spot of one game: asked about another shover, it
    // forgets everything first.
    Table& table(int shover, int caller, const std::vector<const ClassVector*>& overcalls);

private:
    // The strategies a search plays stay, and one flip at a time comes and goes.
    static constexpr std::size_t kTablesPerCaller = 3;
    bool keep_;
    int shover_ = -1;
    long asked_ = 0;
    std::deque<std::array<Table, kTablesPerCaller>> byCaller_;  // grows without moving a table
};

}  // namespace engine

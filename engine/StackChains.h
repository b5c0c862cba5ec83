#pragma once
// One decision along the stacks of the grid (one table size, ante, seat and
// shover, from 1 to 25 BB): how often each hand changes side, where it
// blinks (in at the stacks on either side and out at one, or the reverse),
// and the shipping rule that keeps the hands still: a hand the stack's
// equilibrium plays clearly (PureRangeOptions::clear) stays as it plays it,
// and the mixed hands are chosen along the whole chain at once, staying on
// the side they are on unless the ranges chosen stack by stack change side
// for long enough to be worth a change, and never for a single stack.
#include <vector>

#include "MatchupMatrix.h"
#include "RangeNotation.h"

namespace engine {

struct ChainCounts {
    long hands = 0;           // hand-chains counted
    long blinks = 0;          // single-stack holes and islands
    long forcedBlinks = 0;    // of those, the ones where the equilibrium blinks too (a clear hand at each of the three stacks)
    long changingOften = 0;   // hand-chains that change side three times or more
    long forcedOften = 0;     // of those, the ones whose clear stacks alone change three times or more
    int mostChanges = 0;
    int mostChangesHand = -1;
    long clearOverridden = 0;  // stacks where a clear hand is on the other side

    void add(const ChainCounts& o);
};

class StackChains {
public:
    // Consecutive stacks of one decision: its ranges and the equilibrium's
    // frequencies, and the clear threshold each stack was shipped with.
    // With `matters`, only the hands whose choice can matter count as clear.
    static ChainCounts count(const std::vector<HandSet>& ranges, const std::vector<ClassVector>& mixed,
                             const std::vector<double>& clear, const std::vector<HandSet>* matters = nullptr);
    static int changes(const std::vector<HandSet>& ranges, int hand);

    // The shipped ranges of one decision along its stacks, from the ranges
    // chosen stack by stack: every clear hand as the equilibrium plays it,
    // each mixed hand on the side that the chosen ranges take for the most
    // stacks, counting each change of side as worth three stacks and
    // allowing no single-stack hole or island unless clear hands force it;
    // then, stack by stack, the nearest ranges that obey the dominance rules.
    // A hand that does not meet the decision at a stack (not in `reached`)
    // is neither clear nor chosen there: it takes the side of its
    // neighbours, and plays where none of its stacks has any.
    static std::vector<HandSet> steady(const std::vector<HandSet>& chosen, const std::vector<ClassVector>& mixed,
                                       const std::vector<double>& clear, const std::vector<HandSet>& reached);
    // Puts back on its neighbours' side every hand that blinks at one stack
    // where it is not clear (what the search of a single stack may leave),
    // keeping the dominance rules; true for each stack it changed. With
    // `clearToo`, a clear hand that blinks goes back as well: where the
    // equilibrium itself blinks, the solver found another of the stack's
    // equilibria than its neighbours' (the caller checks the bound). With
    // `longestRun` above 1, a run of up to that many stacks between stacks
    // on the other side goes back too (a hand that changes side three
    // times or more where one or two would do).
    static std::vector<bool> mend(std::vector<HandSet>& ranges, const std::vector<ClassVector>& mixed,
                                  const std::vector<double>& clear, const std::vector<HandSet>& reached,
                                  bool clearToo = false, int longestRun = 1);
};

}  // namespace engine

/*
 * Checks and repairs ranges against two orderings: pairs fill down from grid rank 0, and an
 * offsuit hand needs its suited twin. The tests on sets walk the grid directly, while the test on
 * frequencies runs pullDown on a copy and looks for a change. best builds the most valuable set
 * that keeps both orderings. No state is kept between calls.
 */
#include "DominanceRules.h"

#include <algorithm>

namespace engine {

std::vector<std::string> DominanceRules::violations(const HandSet& hands) {
    std::vector<std::string> out;
    // The lowest pair held needs every pair above it.
    int lowest = -1;
    for (int r = 0; r < kRanks; ++r)
        if (hands.test(HandClass{r, r, false}.index())) lowest = r;
    // With no pair held, lowest is still -1 and nothing is reported.
    for (int r = 0; r < lowest; ++r)
        if (!hands.test(HandClass{r, r, false}.index()))
            out.push_back(HandClass{lowest, lowest, false}.name() + " without " + HandClass{r, r, false}.name());
    for (int high = 0; high < kRanks; ++high)
        for (int low = high + 1; low < kRanks; ++low) {
            const HandClass offsuit{high, low, false}, suited{high, low, true};
            if (hands.test(offsuit.index()) && !hands.test(suited.index()))
                out.push_back(offsuit.name() + " without " + suited.name());
        }
    return out;
}

bool DominanceRules::hold(const HandSet& hands) {
    // Once a pair is missing, any lower pair held breaks the run; an empty set passes.
    bool gap = false;
    for (int r = 0; r < kRanks; ++r) {
        const bool in = hands.test(HandClass{r, r, false}.index());
        if (in && gap) return false;
        gap = gap || !in;
    }
    for (int high = 0; high < kRanks; ++high)
        for (int low = high + 1; low < kRanks; ++low)
            if (hands.test(HandClass{high, low, false}.index()) && !hands.test(HandClass{high, low, true}.index()))
                return false;
    return true;
}

bool DominanceRules::hold(const std::array<double, kClasses>& frequencies) {
    std::array<double, kClasses> pulled = frequencies;
    pullDown(pulled);
    // The comparison is exact, so an excess of one rounding step already fails.
    return pulled == frequencies;
}

void DominanceRules::pullDown(std::array<double, kClasses>& f) {
    // Going down from the top lets a cut carry on: 0.5, 1, 1 becomes 0.5, 0.5, 0.5.
    for (int r = 1; r < kRanks; ++r) {
        double& lower = f[HandClass{r, r, false}.index()];
        lower = std::min(lower, f[HandClass{r - 1, r - 1, false}.index()]);
    }
    for (int high = 0; high < kRanks; ++high)
        for (int low = high + 1; low < kRanks; ++low) {
            double& offsuit = f[HandClass{high, low, false}.index()];
            offsuit = std::min(offsuit, f[HandClass{high, low, true}.index()]);
        }
}

HandSet DominanceRules::best(const std::array<double, kClasses>& worth) {
    HandSet hands;
    // Pairs: the run down from aces with the largest sum; an empty run is worth 0.
    double sum = 0, bestSum = 0;
    int end = 0;  // pairs above this grid rank are in
    for (int r = 0; r < kRanks; ++r) {
        sum += worth[HandClass{r, r, false}.index()];
        // Worths 2, -1, 3 give sums 2, 1, 4, so all three pairs go in; the strict comparison keeps
        // the shorter run on a tie.
        if (sum > bestSum) {
            bestSum = sum;
            end = r + 1;
        }
    }
    for (int r = 0; r < end; ++r) hands.set(HandClass{r, r, false}.index());
    // Each pair of ranks: nothing, the suited hand, or both.
    for (int high = 0; high < kRanks; ++high)
        for (int low = high + 1; low < kRanks; ++low) {
            const int s = HandClass{high, low, true}.index(), o = HandClass{high, low, false}.index();
            const double suited = worth[s], both = worth[s] + worth[o];
            // Suited -1 with offsuit 3 makes 2 together, so both go in although the suited hand
            // alone loses.
            if (both > 0 && both > suited) {
                hands.set(s);
                hands.set(o);
            } else if (suited > 0) {
                hands.set(s);
            }
        }
    return hands;
}

}  // namespace engine

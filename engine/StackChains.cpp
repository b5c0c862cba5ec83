#include "StackChains.h"

#include <algorithm>
#include <array>
#include <limits>

#include "DominanceRules.h"
#include "PureRangeSearch.h"

namespace engine {

namespace {

// What a change of side costs, in stacks off the chosen side, and a
// single-stack hole or island (far more than any chain is long).
constexpr double kChange = 3.0;
constexpr double kBlink = 1000.0;

}  // namespace

void ChainCounts::add(const ChainCounts& o) {
    hands += o.hands;
    blinks += o.blinks;
    forcedBlinks += o.forcedBlinks;
    changingOften += o.changingOften;
    forcedOften += o.forcedOften;
    clearOverridden += o.clearOverridden;
    if (o.mostChanges > mostChanges) {
        mostChanges = o.mostChanges;
        mostChangesHand = o.mostChangesHand;
    }
}

int StackChains::changes(const std::vector<HandSet>& ranges, int hand) {
    int n = 0;
    for (std::size_t s = 1; s < ranges.size(); ++s) n += ranges[s][hand] != ranges[s - 1][hand];
    return n;
}

ChainCounts StackChains::count(const std::vector<HandSet>& ranges, const std::vector<ClassVector>& mixed,
                               const std::vector<double>& clear, const std::vector<HandSet>* matters) {
    ChainCounts out;
    const std::size_t n = ranges.size();
    std::vector<std::pair<HandSet, HandSet>> locks(n);
    for (std::size_t s = 0; s < n; ++s) {
        locks[s] = PureRangeSearch::clearHands(mixed[s], clear[s]);
        if (matters) {
            locks[s].first &= (*matters)[s];
            locks[s].second &= (*matters)[s];
        }
        out.clearOverridden += long((locks[s].first & ~ranges[s]).count() + (locks[s].second & ranges[s]).count());
    }
    for (int h = 0; h < kClasses; ++h) {
        ++out.hands;
        const auto clearAt = [&](std::size_t s) { return locks[s].first[h] || locks[s].second[h]; };
        for (std::size_t s = 1; s + 1 < n; ++s)
            if (ranges[s - 1][h] == ranges[s + 1][h] && ranges[s][h] != ranges[s - 1][h]) {
                ++out.blinks;
                out.forcedBlinks += clearAt(s - 1) && clearAt(s) && clearAt(s + 1);
            }
        const int c = changes(ranges, h);
        if (c >= 3) {
            ++out.changingOften;
            int forced = 0, last = -1;
            for (std::size_t s = 0; s < n; ++s) {
                const int side = locks[s].first[h] ? 1 : locks[s].second[h] ? 0 : -1;
                if (side < 0) continue;
                forced += last >= 0 && side != last;
                last = side;
            }
            out.forcedOften += forced >= 3;
        }
        if (c > out.mostChanges) {
            out.mostChanges = c;
            out.mostChangesHand = h;
        }
    }
    return out;
}

namespace {

std::vector<std::pair<HandSet, HandSet>> clearOf(const std::vector<ClassVector>& mixed, const std::vector<double>& clear,
                                                 const std::vector<HandSet>& reached) {
    std::vector<std::pair<HandSet, HandSet>> locks(mixed.size());
    for (std::size_t s = 0; s < mixed.size(); ++s) {
        locks[s] = PureRangeSearch::clearHands(mixed[s], clear[s]);
        locks[s].first &= reached[s];
        locks[s].second &= reached[s];
    }
    return locks;
}

// The nearest range to `side` that obeys the dominance rules and keeps the clear hands.
HandSet obeyRules(const HandSet& side, const std::pair<HandSet, HandSet>& lock) {
    std::array<double, kClasses> worth;
    for (int h = 0; h < kClasses; ++h) worth[h] = lock.first[h] ? 1e6 : lock.second[h] ? -1e6 : (side[h] ? 1.0 : -1.0);
    return DominanceRules::best(worth);
}

}  // namespace

std::vector<bool> StackChains::mend(std::vector<HandSet>& ranges, const std::vector<ClassVector>& mixed,
                                    const std::vector<double>& clear, const std::vector<HandSet>& reached,
                                    bool clearToo, int longestRun) {
    const std::size_t n = ranges.size();
    auto locks = clearOf(mixed, clear, reached);
    std::vector<bool> changed(n, false);
    // Putting a hand back can make the dominance rules move another, which
    // may blink in turn: a few rounds settle it.
    for (int round = 0; round < 3; ++round) {
        std::vector<HandSet> side = ranges;
        std::vector<std::pair<HandSet, HandSet>> lock = locks;
        for (int h = 0; h < kClasses; ++h)
            for (std::size_t a = 1; a + 1 < n;) {
                std::size_t b = a;  // the run [a, b)
                while (b < n && ranges[b][h] == ranges[a][h]) ++b;
                const bool inside = ranges[a - 1][h] != ranges[a][h] && b < n;
                if (inside && b - a <= std::size_t(longestRun)) {
                    bool free = true;
                    for (std::size_t s = a; s < b; ++s) free = free && !lock[s].first[h] && !lock[s].second[h];
                    if (free || clearToo)
                        for (std::size_t s = a; s < b; ++s) {
                            lock[s].first[h] = lock[s].second[h] = false;
                            side[s][h] = ranges[a - 1][h];
                        }
                }
                a = b;
            }
        bool any = false;
        for (std::size_t s = 1; s + 1 < n; ++s) {
            if (side[s] == ranges[s]) continue;
            const HandSet mended = obeyRules(side[s], lock[s]);
            if (mended == ranges[s]) continue;
            ranges[s] = mended;
            locks[s] = lock[s];
            changed[s] = any = true;
        }
        if (!any) break;
    }
    return changed;
}

std::vector<HandSet> StackChains::steady(const std::vector<HandSet>& chosen, const std::vector<ClassVector>& mixed,
                                         const std::vector<double>& clear, const std::vector<HandSet>& reached) {
    const std::size_t n = chosen.size();
    const auto locks = clearOf(mixed, clear, reached);
    std::vector<HandSet> side(n);
    constexpr double kNever = std::numeric_limits<double>::infinity();
    // cost[m][r]: the cheapest chain up to this stack that ends on side m
    // with a run of one stack that started past the first (r = 0), or a
    // longer one or one from the first stack (r = 1).
    using Costs = std::array<std::array<double, 2>, 2>;
    std::vector<std::array<std::array<int, 2>, 2>> from(n);  // the state before, as m * 2 + r
    for (int h = 0; h < kClasses; ++h) {
        const auto stackCost = [&](std::size_t s, int m) {
            if ((m == 1 && locks[s].second[h]) || (m == 0 && locks[s].first[h])) return kNever;
            // A hand that cannot matter here follows its neighbours; where
            // none of its stacks matters, it plays (no range the database
            // holds is empty).
            if (!reached[s][h]) return m == 1 ? 0.0 : 1e-6;
            // Off the chosen side; a hair towards the equilibrium's side breaks ties.
            return double(m != int(chosen[s][h])) + 1e-3 * std::abs(m - mixed[s][h]);
        };
        Costs cost;
        for (int m = 0; m < 2; ++m) cost[m] = {kNever, stackCost(0, m)};
        for (std::size_t s = 1; s < n; ++s) {
            Costs next;
            for (int m = 0; m < 2; ++m) {
                const double here = stackCost(s, m);
                // Stay on m: the run grows.
                double stay = std::min(cost[m][0], cost[m][1]);
                int stayFrom = cost[m][0] <= cost[m][1] ? m * 2 : m * 2 + 1;
                // Come from the other side: a run of one stack there is a blink.
                const int o = 1 - m;
                const double blink = cost[o][0] + kBlink, run = cost[o][1];
                const double change = std::min(blink, run) + kChange;
                const int changeFrom = blink < run ? o * 2 : o * 2 + 1;
                next[m][1] = stay + here;
                from[s][m][1] = stayFrom;
                next[m][0] = change + here;
                from[s][m][0] = changeFrom;
            }
            cost = next;
        }
        int state = 0;
        double best = kNever;
        for (int m = 0; m < 2; ++m)
            for (int r = 0; r < 2; ++r)
                if (cost[m][r] < best) {
                    best = cost[m][r];
                    state = m * 2 + r;
                }
        if (best == kNever) {
            // Clear hands that no chain can follow cannot happen (a stack
            // holds a hand in or out, not both); keep what was chosen.
            for (std::size_t s = 0; s < n; ++s) side[s][h] = chosen[s][h];
            continue;
        }
        for (std::size_t s = n; s-- > 0;) {
            side[s][h] = state / 2 == 1;
            if (s > 0) state = from[s][state / 2][state % 2];
        }
    }
    std::vector<HandSet> out(n);
    for (std::size_t s = 0; s < n; ++s) out[s] = obeyRules(side[s], locks[s]);
    return out;
}

}  // namespace engine

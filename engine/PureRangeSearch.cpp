#include "PureRangeSearch.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "DominanceRules.h"

namespace engine {

namespace {

// Deviations worth less than this (big blinds per hand, as if the spot were
// reached) are not worth a flip, and at most so many are tried per step.
constexpr double kFlipWorth = 1e-8;
constexpr std::size_t kFlipCandidates = 40;
// Pairs of flips are tried only where single flips leave a seat this much to
// gain: each of the most profitable flips with the best answers to it.
constexpr double kPairFlipsAbove = 0.00005;
constexpr std::size_t kPairFirsts = 12, kAnswers = 3, kNearTies = 30;
// The search minimises the spot's largest gain plus a weight times the sum of
// its gains (every seat's gains add up over the spots it plays), once for each
// weight, and keeps the end whose largest gain plus sum is lowest.
constexpr double kSumWeights[] = {0.25, 1.0};
// Bound on the remembered gains, far above what one spot's search meets
// in most spots; past it they are forgotten and played again.
constexpr std::size_t kRememberedGains = 8192;

struct Flip {
    double gain;  // what the flip gains its seat (or, for a near tie, how little it costs)
    Decision d;
    int hand;
};

// A strict order of all flips, so that the few kept of many are the same
// whichever way they are sorted.
bool moreGain(const Flip& a, const Flip& b) {
    if (a.gain != b.gain) return a.gain > b.gain;
    if (a.hand != b.hand) return a.hand < b.hand;
    return a.d.seat != b.d.seat ? a.d.seat < b.d.seat : a.d.caller < b.d.caller;
}

// The first `count` of `flips` in `better` order, and only those.
template <typename Better>
void keepBest(std::vector<Flip>& flips, std::size_t count, Better better) {
    if (flips.size() > count) {
        std::partial_sort(flips.begin(), flips.begin() + std::ptrdiff_t(count), flips.end(), better);
        flips.resize(count);
    } else {
        std::sort(flips.begin(), flips.end(), better);
    }
}

// What flipping hand h in pure strategy s gains its seat (negative: costs it).
double flipGain(const ClassVector& s, const ActionValues& av, int h) {
    return s[h] >= 0.5 ? av.fold[h] - av.act[h] : av.act[h] - av.fold[h];
}

}  // namespace

PureRangeSearch::PureRangeSearch(const PushFoldGame& game, int shover, PureRangeOptions options)
    : game_(game), shover_(shover), options_(options), decisions_(game.decisions(shover)) {}

std::size_t PureRangeSearch::RangesHash::operator()(const std::vector<HandSet>& r) const {
    std::size_t h = r.size();
    for (const HandSet& s : r) h = h * 1000003u ^ std::hash<HandSet>()(s);
    return h;
}

// Every range the search tries is pure and only the spot's decisions change,
// so their ranges decide the gains.
const std::vector<double>& PureRangeSearch::gains(const StrategyProfile& p) const {
    std::vector<HandSet> key = spotRanges(p);
    if (const auto it = gains_.find(key); it != gains_.end()) return it->second;
    if (gains_.size() >= kRememberedGains) gains_.clear();
    return gains_.emplace(std::move(key), game_.spotGains(shover_, p, &sums_)).first->second;
}

PureRangeSearch::Score PureRangeSearch::score(const StrategyProfile& p, double weight, const SeatLoads* loads) const {
    const std::vector<double>& g = gains(p);
    double sum = 0;
    for (double x : g) sum += x;
    if (loads) {
        double worst = 0, reach = 0;
        for (const SeatLoads::Table& t : loads->tables) {
            reach = std::max(reach, t.reach);
            for (std::size_t k = 0; k < g.size(); ++k) worst = std::max(worst, t.elsewhere[k] + t.reach * g[k]);
        }
        return {worst + weight * reach * sum, worst};
    }
    const double largest = *std::max_element(g.begin(), g.end());
    return {largest + weight * sum, largest};
}

double PureRangeSearch::largestGain(const StrategyProfile& p) const {
    const std::vector<double>& g = gains(p);
    return *std::max_element(g.begin(), g.end());
}

std::vector<HandSet> PureRangeSearch::spotRanges(const StrategyProfile& p) const {
    std::vector<HandSet> out;
    for (const Decision& d : decisions_) out.push_back(p.range(shover_, d));
    return out;
}

void PureRangeSearch::obeyRules(StrategyProfile& p) const {
    for (std::size_t k = 0; k < decisions_.size(); ++k) {
        const Decision& d = decisions_[k];
        const ClassVector& s = p.at(shover_, d);
        std::array<double, kClasses> worth;
        for (int h = 0; h < kClasses; ++h) {
            worth[h] = s[h] - 0.5;
            if (!locks_.empty()) {
                if (locks_[k].first[h]) worth[h] = 1e6;
                if (locks_[k].second[h]) worth[h] = -1e6;
            }
        }
        p.setRange(shover_, d, DominanceRules::best(worth));
    }
}

std::pair<HandSet, HandSet> PureRangeSearch::clearHands(const ClassVector& mixed, double clear) {
    std::pair<HandSet, HandSet> out;
    if (clear >= 1) return out;
    for (int h = 0; h < kClasses; ++h) {
        out.first[h] = mixed[h] >= clear;
        out.second[h] = mixed[h] <= 1 - clear;
    }
    return out;
}

void PureRangeSearch::lock(const StrategyProfile* mixed, const StrategyProfile& start) const {
    locks_.clear();
    if (!mixed || options_.clear >= 1) return;
    // A hand whose choice cannot matter is not clear, whatever its
    // frequency: it keeps the side it starts on, which the build chooses
    // along the stacks.
    const SpotValues v = game_.values(shover_, *mixed);
    for (const Decision& d : decisions_) {
        auto& l = locks_.emplace_back(clearHands(mixed->at(shover_, d), options_.clear));
        for (int h = 0; h < kClasses; ++h)
            if (!v.at(d).matters(h)) {
                l.first[h] = start.at(shover_, d)[h] >= 0.5;
                l.second[h] = !l.first[h];
            }
    }
}

std::size_t PureRangeSearch::indexOf(Decision d) const {
    return std::size_t(std::find(decisions_.begin(), decisions_.end(), d) - decisions_.begin());
}

// Several seats that mix the same hand, rounded one by one, would all drop it
// (or all keep it) and leave the seat before them a profitable deviation.
// Rounded together they keep about as many calls as the equilibrium has.
void PureRangeSearch::roundTogether(const StrategyProfile& mixed, StrategyProfile& pure) const {
    for (int caller = -1; caller < game_.players(); ++caller) {
        std::vector<Decision> line;  // the calls (caller -1), or the overcalls of one caller
        for (const Decision& d : decisions_)
            if (d.seat != shover_ && d.caller == caller) line.push_back(d);
        for (int h = 0; h < kClasses; ++h) {
            double carry = 0;
            for (const Decision& d : line) {
                carry += mixed.at(shover_, d)[h];
                const bool in = carry >= 0.5;
                pure.at(shover_, d)[h] = in ? 1.0 : 0.0;
                carry -= in;
            }
        }
    }
}

void PureRangeSearch::bestResponses(StrategyProfile& ranges, StrategyProfile& best, Result& out) const {
    out.gain = largestGain(ranges);
    best = ranges;
    std::vector<std::vector<HandSet>> seen{spotRanges(ranges)};
    while (out.passes < options_.maxPasses) {
        ++out.passes;
        bool changed = false;
        game_.play(shover_, ranges, [&](Decision d, const ActionValues& v, ClassVector& s) {
            const HandSet response =
                locks_.empty() ? v.bestResponse(s) : v.bestResponse(s, locks_[indexOf(d)].first, locks_[indexOf(d)].second);
            if (response == StrategyProfile::range(s)) return;
            StrategyProfile::fill(s, response);
            changed = true;
        }, &sums_);
        if (!changed) {
            out.equilibrium = true;
            out.gain = largestGain(ranges);
            return;
        }
        if (const double gain = largestGain(ranges); gain < out.gain) {
            out.gain = gain;
            best = ranges;
        }
        std::vector<HandSet> now = spotRanges(ranges);
        if (std::find(seen.begin(), seen.end(), now) != seen.end()) {
            out.cycled = true;
            return;
        }
        seen.push_back(std::move(now));
    }
}

// Flips the hand, among the profitable deviations and the near ties, that
// lowers the score most, while one does. When none does, a profitable flip
// together with what another decision (or the same one) then gains most by:
// a class is a coarse step, and one seat's flip often only pays once
// another seat has answered it.
void PureRangeSearch::descend(StrategyProfile& ranges, double weight, const SeatLoads* loads) const {
    Score current = score(ranges, weight, loads);
    const double enough = loads ? loads->goal : options_.enough;
    const auto flip = [&](const Flip& f) {
        double& x = ranges.at(shover_, f.d)[f.hand];
        x = 1.0 - x;
    };
    const auto allowed = [&](const Flip& f) { return DominanceRules::hold(ranges.range(shover_, f.d)); };
    // The most profitable flip of each decision as the ranges stand (other
    // than undoing `first`), the best few of them.
    const auto answers = [&](const Flip& first) {
        const SpotValues v = game_.values(shover_, ranges, &sums_);
        std::vector<Flip> out;
        for (std::size_t k = 0; k < decisions_.size(); ++k) {
            const Decision& d = decisions_[k];
            const ClassVector& s = ranges.at(shover_, d);
            const ActionValues& av = v.at(d);
            Flip top{kFlipWorth, d, -1};
            for (int h = 0; h < kClasses; ++h) {
                if (locked(k, h)) continue;
                const double g = flipGain(s, av, h);
                if (g > top.gain && !(d == first.d && h == first.hand)) top = {g, d, h};
            }
            if (top.hand >= 0) out.push_back(top);
        }
        keepBest(out, kAnswers, moreGain);
        return out;
    };
    for (int step = 0; step < options_.maxFlips && current.second > enough; ++step) {
        const SpotValues v = game_.values(shover_, ranges, &sums_);
        std::vector<Flip> flips, nearTies;
        for (std::size_t k = 0; k < decisions_.size(); ++k) {
            const Decision& d = decisions_[k];
            const ClassVector& s = ranges.at(shover_, d);
            const ActionValues& av = v.at(d);
            for (int h = 0; h < kClasses; ++h) {
                if (locked(k, h)) continue;
                const double g = flipGain(s, av, h);
                if (g > kFlipWorth) flips.push_back({g, d, h});
                if (av.act[h] != 0.0 || av.fold[h] != 0.0) nearTies.push_back({std::abs(g), d, h});
            }
        }
        keepBest(flips, kFlipCandidates, moreGain);
        keepBest(nearTies, kNearTies, [](const Flip& a, const Flip& b) { return moreGain(b, a); });

        std::vector<const Flip*> chosen;
        Score chosenScore = current;
        const auto consider = [&](std::initializer_list<const Flip*> move) {
            for (const Flip* f : move) flip(*f);
            bool ok = true;
            for (const Flip* f : move) ok = ok && allowed(*f);
            if (ok)
                if (const Score sc = score(ranges, weight, loads); sc < chosenScore) {
                    chosenScore = sc;
                    chosen.assign(move.begin(), move.end());
                }
            for (const Flip* f : move) flip(*f);
        };
        for (const std::vector<Flip>* list : {&flips, &nearTies})
            for (const Flip& f : *list) consider({&f});
        // `chosen` may point into `pairs`, so it lives as long.
        std::vector<std::pair<const Flip*, Flip>> pairs;
        if (chosen.empty() && (loads || current.second > kPairFlipsAbove)) {
            for (std::size_t f = 0; f < flips.size() && f < kPairFirsts; ++f) {
                flip(flips[f]);
                if (allowed(flips[f]))
                    for (const Flip& a : answers(flips[f])) pairs.emplace_back(&flips[f], a);
                flip(flips[f]);
            }
            for (const auto& [first, answer] : pairs) consider({first, &answer});
        }
        if (chosen.empty()) return;
        for (const Flip* f : chosen) flip(*f);
        current = chosenScore;
    }
}

PureRangeSearch::Result PureRangeSearch::improve(StrategyProfile& ranges, const StrategyProfile* mixed,
                                                 const StrategyProfile* neighbour) const {
    Result out;
    gains_.clear();
    lock(mixed, ranges);
    for (const Decision& d : decisions_) ranges.setRange(shover_, d, ranges.range(shover_, d));
    if (!locks_.empty()) obeyRules(ranges);
    StrategyProfile best = ranges;
    bestResponses(ranges, best, out);
    if (out.equilibrium) return out;

    std::vector<StrategyProfile> starts{best};
    // Every further start costs as much again as the first: they run only
    // where the best ranges seen are not good enough, and they are searched
    // only while no end is good enough for pairs of flips to stop.
    if (out.gain > options_.enough) {
        if (mixed) {
            starts.push_back(best);
            for (const Decision& d : decisions_) starts.back().at(shover_, d) = mixed->at(shover_, d);
            starts.push_back(best);
            roundTogether(*mixed, starts.back());
        }
        if (neighbour) {
            starts.push_back(best);
            for (const Decision& d : decisions_)
                if (d.caller < 0) starts.back().setRange(shover_, d, neighbour->range(shover_, d));
        }
        for (std::size_t k = 1; k < starts.size(); ++k) obeyRules(starts[k]);
    }
    Score bestScore{1e300, 1e300};
    for (const StrategyProfile& start : starts) {
        if (&start != &starts.front() && bestScore.second <= kPairFlipsAbove) continue;
        for (double weight : kSumWeights) {
            StrategyProfile end = start;
            descend(end, weight);
            if (const Score sc = score(end, 1.0); sc < bestScore) {
                bestScore = sc;
                best = std::move(end);
            }
        }
    }
    out.gain = bestScore.second;
    for (const Decision& d : decisions_) ranges.at(shover_, d) = best.at(shover_, d);
    return out;
}

void PureRangeSearch::rebalance(StrategyProfile& ranges, const SeatLoads& loads, const StrategyProfile* mixed) const {
    gains_.clear();
    lock(mixed, ranges);
    StrategyProfile best = ranges;
    Score bestScore = score(ranges, 1.0, &loads);
    for (double weight : kSumWeights) {
        StrategyProfile end = ranges;
        descend(end, weight, &loads);
        if (const Score sc = score(end, 1.0, &loads); sc.second < bestScore.second) {
            bestScore = sc;
            best = std::move(end);
        }
    }
    for (const Decision& d : decisions_) ranges.at(shover_, d) = best.at(shover_, d);
}

}  // namespace engine

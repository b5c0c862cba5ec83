#include "Solver.h"

#include "DominanceRules.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct DecisionState {
    ClassVector actRegret{}, foldRegret{}, strategySum{};
};

double regretMatched(double act, double fold) {
    const double a = std::max(act, 0.0), f = std::max(fold, 0.0);
    return a + f > 0 ? a / (a + f) : 0.5;
}

// One shover's spot: its regrets, running average and current strategies.
class SpotSolver {
public:
    SpotSolver(const PushFoldGame& game, int shover, StrategyProfile& current, const StrategyProfile* warm,
               int warmIterations)
        : game_(game), shover_(shover), current_(current), decisions_(game.decisions(shover)),
          states_(std::size_t(game.players()) * (game.players() + 1)) {
        if (!warm) {
            for (const Decision& d : decisions_) current_.at(shover, d).fill(0.5);
            return;
        }
        for (const Decision& d : decisions_) current_.at(shover, d) = warm->at(shover, Decision{d.seat, -1});
        // The warm strategy stays as it is until the regrets of the hands it
        // misplays outgrow a few iterations' worth of what it gains elsewhere.
        const SpotValues v = game.values(shover, current_);
        for (const Decision& d : decisions_) {
            const ActionValues& av = v.at(d);
            DecisionState& st = state(d);
            const ClassVector& s = current_.at(shover, d);
            for (int h = 0; h < kClasses; ++h) {
                const double edge = warmIterations * std::abs(av.act[h] - av.fold[h]);
                (s[h] >= 0.5 ? st.actRegret[h] : st.foldRegret[h]) = edge;
            }
        }
        t_ = warmIterations;
        for (int k = 1; k <= warmIterations; ++k) weightSum_ += double(k) * k;
        for (const Decision& d : decisions_)
            for (int h = 0; h < kClasses; ++h) state(d).strategySum[h] = weightSum_ * current_.at(shover, d)[h];
    }

    void iterate() {
        ++t_;
        ++iterations_;
        const double t = t_;
        const double positive = std::pow(t, 1.5) / (std::pow(t, 1.5) + 1.0);
        const double weight = t * t;
        weightSum_ += weight;
        game_.play(shover_, current_, [&](Decision d, const ActionValues& v, ClassVector& s) {
            DecisionState& st = state(d);
            for (int h = 0; h < kClasses; ++h) {
                const double played = s[h] * v.act[h] + (1.0 - s[h]) * v.fold[h];
                double& ra = st.actRegret[h];
                double& rf = st.foldRegret[h];
                ra = ra * (ra > 0 ? positive : 0.5) + (v.act[h] - played);
                rf = rf * (rf > 0 ? positive : 0.5) + (v.fold[h] - played);
                st.strategySum[h] += weight * s[h];
                s[h] = regretMatched(ra, rf);
            }
        });
    }

    // The average strategies; a seat that decides nothing acts with every hand.
    void writeAverage(StrategyProfile& average) const {
        for (int seat = shover_ + 1; seat < game_.players(); ++seat)
            if (!game_.decides(shover_, seat)) {
                average.call(shover_, seat).fill(1.0);
                for (int caller = shover_ + 1; caller < seat; ++caller) average.overcall(shover_, caller, seat).fill(1.0);
            }
        for (const Decision& d : decisions_) {
            ClassVector& out = average.at(shover_, d);
            const DecisionState& st = states_[key(d)];
            for (int h = 0; h < kClasses; ++h) out[h] = st.strategySum[h] / weightSum_;
        }
    }

    int iterations() const { return iterations_; }

private:
    std::size_t key(Decision d) const { return std::size_t(d.caller + 1) * game_.players() + d.seat; }
    DecisionState& state(Decision d) { return states_[key(d)]; }

    const PushFoldGame& game_;
    int shover_;
    StrategyProfile& current_;
    std::vector<Decision> decisions_;
    std::vector<DecisionState> states_;
    int t_ = 0;
    int iterations_ = 0;
    double weightSum_ = 0;
};

// Deviations worth less than this (big blinds per hand, as if the spot were
// reached) are not worth a flip, and at most so many are tried per step.
constexpr double kFlipWorth = 1e-8;
constexpr std::size_t kFlipCandidates = 40;
// Pairs of flips are tried only where single flips leave a seat this much to gain.
constexpr double kPairFlipsAbove = 0.00005;
constexpr std::size_t kPairFirsts = 12, kNearTies = 30;
// The search minimises the spot's largest gain plus a weight times the sum of
// its gains (every seat's gains add up over the spots it plays), once for each
// weight, and keeps the end whose largest gain plus sum is lowest.
constexpr double kSumWeights[] = {0.25, 1.0};

// One spot's pure ranges, for telling range sets apart.
bool obeysRulesIn(const PushFoldGame& game, int shover, const StrategyProfile& p) {
    for (const Decision& d : game.decisions(shover))
        if (!DominanceRules::hold(p.range(shover, d))) return false;
    return true;
}

std::vector<HandSet> spotRanges(const PushFoldGame& game, int shover, const StrategyProfile& p) {
    std::vector<HandSet> out;
    for (const Decision& d : game.decisions(shover)) out.push_back(p.range(shover, d));
    return out;
}

// Several seats that mix the same hand, rounded one by one, would all drop it
// (or all keep it) and leave the seat before them a profitable deviation.
// Rounded together, carrying each rounding error to the next seat that
// meets the same kind of decision, they keep about as many calls as the
// equilibrium has.
void roundTogether(const PushFoldGame& game, int shover, const StrategyProfile& mixed, StrategyProfile& pure) {
    const auto round = [&](const std::vector<Decision>& line) {
        for (int h = 0; h < kClasses; ++h) {
            double carry = 0;
            for (const Decision& d : line) {
                carry += mixed.at(shover, d)[h];
                const bool in = carry >= 0.5;
                pure.at(shover, d)[h] = in ? 1.0 : 0.0;
                carry -= in;
            }
        }
    };
    const std::vector<Decision> all = game.decisions(shover);
    for (int caller = -1; caller < game.players(); ++caller) {
        std::vector<Decision> line;
        for (const Decision& d : all)
            if (d.seat != shover && d.caller == caller) line.push_back(d);
        round(line);
    }
}

}  // namespace

Solver::Solver(const PushFoldGame& game, SolverOptions options) : game_(game), options_(options) {}

Solver::PureSpot Solver::improvePure(int shover, StrategyProfile& ranges, const StrategyProfile* mixed) const {
    const auto largestGain = [&](const StrategyProfile& p) {
        const std::vector<double> g = game_.spotGains(shover, p);
        return *std::max_element(g.begin(), g.end());
    };
    const std::vector<Decision> decisions = game_.decisions(shover);
    PureSpot out;
    out.gain = largestGain(ranges);
    StrategyProfile best = ranges;
    std::vector<std::vector<HandSet>> seen{spotRanges(game_, shover, ranges)};
    while (out.passes < options_.maxPasses) {
        ++out.passes;
        bool changed = false;
        game_.play(shover, ranges, [&](Decision, const ActionValues& v, ClassVector& s) {
            const HandSet response = v.bestResponse(s);
            if (response == StrategyProfile::range(s)) return;
            StrategyProfile::fill(s, response);
            changed = true;
        });
        if (!changed) {
            out.equilibrium = true;
            out.gain = largestGain(ranges);
            return out;
        }
        const double gain = largestGain(ranges);
        if (gain < out.gain) {
            out.gain = gain;
            best = ranges;
        }
        std::vector<HandSet> now = spotRanges(game_, shover, ranges);
        if (std::find(seen.begin(), seen.end(), now) != seen.end()) {
            out.cycled = true;
            break;
        }
        seen.push_back(std::move(now));
    }

    // No pure equilibrium on that path. From each of a few starts (the best
    // ranges seen, the equilibrium rounded hand by hand, and rounded seat
    // after seat), flip the hand among the profitable deviations that lowers
    // the spot's largest gain most (the sum of the gains breaks ties), while
    // one does; keep the best end.
    // (largest gain plus `weight` times the sum of the gains, largest gain)
    const auto score = [&](const StrategyProfile& p, double weight) {
        const std::vector<double> g = game_.spotGains(shover, p);
        double sum = 0;
        for (double x : g) sum += x;
        const double largest = *std::max_element(g.begin(), g.end());
        return std::pair{largest + weight * sum, largest};
    };
    struct Flip {
        double gain;
        Decision d;
        int hand;
    };
    const auto descend = [&](StrategyProfile& best, double weight) {
        std::pair<double, double> bestScore = score(best, weight);
        const auto flip = [&](const Flip& f) {
            double& x = best.at(shover, f.d)[f.hand];
            x = 1.0 - x;
        };
        const auto allowed = [&](const Flip& f) { return DominanceRules::hold(best.range(shover, f.d)); };
        for (int step = 0; step < options_.maxFlips; ++step) {
            const SpotValues v = game_.values(shover, best);
            std::vector<Flip> flips, nearTies;
            for (const Decision& d : decisions) {
                const ClassVector& s = best.at(shover, d);
                const ActionValues& av = v.at(d);
                for (int h = 0; h < kClasses; ++h) {
                    const double g = s[h] >= 0.5 ? av.fold[h] - av.act[h] : av.act[h] - av.fold[h];
                    if (g > kFlipWorth) flips.push_back({g, d, h});
                    if (av.act[h] != 0.0 || av.fold[h] != 0.0) nearTies.push_back({std::abs(g), d, h});
                }
            }
            const auto byGain = [](const Flip& a, const Flip& b) { return a.gain != b.gain ? a.gain > b.gain : a.hand < b.hand; };
            std::sort(flips.begin(), flips.end(), byGain);
            if (flips.size() > kFlipCandidates) flips.resize(kFlipCandidates);
            std::sort(nearTies.begin(), nearTies.end(), [&](const Flip& a, const Flip& b) { return byGain(b, a); });
            if (nearTies.size() > kNearTies) nearTies.resize(kNearTies);
            std::vector<const Flip*> chosen;
            std::pair<double, double> chosenScore = bestScore;
            // One flip: a profitable deviation, or a hand some seat is nearly
            // indifferent about (which may take another seat's deviation away).
            for (const std::vector<Flip>* list : {&flips, &nearTies})
                for (const Flip& f : *list) {
                    flip(f);
                    if (const auto sc = allowed(f) ? score(best, weight) : bestScore; sc < chosenScore) {
                        chosenScore = sc;
                        chosen = {&f};
                    }
                    flip(f);
                }
            // Stuck: a class is a coarse step, so try a profitable flip together
            // with a nearly indifferent one.
            if (chosen.empty() && bestScore.second > kPairFlipsAbove) {
                for (std::size_t f = 0; f < flips.size() && f < kPairFirsts; ++f)
                    for (const Flip& t : nearTies) {
                        if (t.d == flips[f].d && t.hand == flips[f].hand) continue;
                        flip(flips[f]);
                        flip(t);
                        if (const auto sc = allowed(flips[f]) && allowed(t) ? score(best, weight) : bestScore; sc < chosenScore) {
                            chosenScore = sc;
                            chosen = {&flips[f], &t};
                        }
                        flip(t);
                        flip(flips[f]);
                    }
            }
            if (chosen.empty()) break;
            for (const Flip* f : chosen) flip(*f);
            bestScore = chosenScore;
        }
        return bestScore;
    };
    std::vector<StrategyProfile> starts{best};
    if (mixed) {
        starts.push_back(best);
        for (const Decision& d : decisions) starts.back().setRange(shover, d, mixed->range(shover, d));
        starts.push_back(best);
        roundTogether(game_, shover, *mixed, starts.back());
    }
    std::pair<double, double> bestScore{1e300, 1e300};
    for (const StrategyProfile& start : starts) {
        if (&start != &starts.front() && !obeysRulesIn(game_, shover, start)) continue;
        for (double weight : kSumWeights) {
            StrategyProfile end = start;
            descend(end, weight);
            if (const auto sc = score(end, 1.0); sc < bestScore) {
                bestScore = sc;
                best = std::move(end);
            }
        }
    }
    out.gain = bestScore.second;
    for (const Decision& d : decisions) ranges.at(shover, d) = best.at(shover, d);
    return out;
}

SolveResult Solver::solve(const StrategyProfile* warmStart) const {
    const int n = game_.players();
    const int spots = n - 1;
    StrategyProfile current(n);
    std::vector<SpotSolver> solvers;
    solvers.reserve(spots);
    for (int i = 0; i < spots; ++i) solvers.emplace_back(game_, i, current, warmStart, options_.warmIterations);

    SolveResult result;
    result.spots = spots;
    result.average = StrategyProfile(n);
    std::vector<bool> working(spots, true);
    for (int i = 0; i < spots; ++i) solvers[i].writeAverage(result.average);
    while (true) {
        bool any = false;
        for (int i = 0; i < spots; ++i) {
            if (!working[i]) continue;
            for (int k = 0; k < options_.checkEvery; ++k) solvers[i].iterate();
            solvers[i].writeAverage(result.average);
            const std::vector<double> g = game_.spotGains(i, result.average);
            working[i] = *std::max_element(g.begin(), g.end()) > options_.target;
            any = any || working[i];
        }
        int most = 0;
        for (const SpotSolver& s : solvers) most = std::max(most, s.iterations());
        result.iterations = most;
        if (!any) {
            result.converged = true;
            break;
        }
        if (most >= options_.maxIterations) break;
    }

    result.byValue = result.average.rounded();
    for (int i = 0; i < spots; ++i) {
        const SpotValues v = game_.values(i, result.average);
        for (const Decision& d : game_.decisions(i))
            result.byValue.setRange(i, d, v.at(d).bestResponse(result.average.at(i, d)));
    }
    result.ranges = result.byValue;
    for (int i = 0; i < spots; ++i) {
        const PureSpot p = improvePure(i, result.ranges, &result.average);
        result.pureSpots += p.equilibrium;
        result.cycledSpots += p.cycled;
    }
    result.mixed = game_.exploitability(result.average);
    result.pure = game_.exploitability(result.ranges);

    std::vector<double> loss(n, 0.0);
    for (int i = 0; i < spots; ++i) {
        const SpotValues v = game_.values(i, result.average);
        const double r = game_.reach(i, result.average);
        for (const Decision& d : game_.decisions(i)) {
            const ActionValues& av = v.at(d);
            const ClassVector& mixed = result.average.at(i, d);
            const ClassVector& pure = result.ranges.at(i, d);
            for (int h = 0; h < kClasses; ++h) loss[d.seat] += r * (mixed[h] - pure[h]) * (av.act[h] - av.fold[h]);
        }
    }
    result.rangeLoss = std::max(0.0, *std::max_element(loss.begin(), loss.end()));
    return result;
}

}  // namespace engine

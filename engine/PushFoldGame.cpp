#include "PushFoldGame.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

double ActionValues::gain(const ClassVector& strategy) const {
    double total = 0;
    for (int h = 0; h < kClasses; ++h) {
        const double played = strategy[h] * act[h] + (1.0 - strategy[h]) * fold[h];
        total += std::max(act[h], fold[h]) - played;
    }
    return total;
}

PushFoldGame::PushFoldGame(const MatchupMatrix& matchups, int players, double ante, double stack)
    : matchups_(matchups), players_(players), ante_(ante), stack_(stack) {
    if (players < 2) throw std::invalid_argument("a push/fold game needs at least two players");
    if (ante < 0 || stack < ante + 0.5 + 1e-9)
        throw std::invalid_argument("the stack must cover the ante and the small blind");
    posts_.assign(players, ante);
    posts_[players - 2] += 0.5;
    posts_[players - 1] += std::min(1.0, stack - ante);
    bigBlindAllIn_ = posts_[players - 1] >= stack;
    for (double p : posts_) deadMoney_ += p;
}

bool PushFoldGame::decides(int shover, int seat) const {
    if (seat < shover || seat >= players_ || shover >= players_ - 1) return false;
    return !(seat == players_ - 1 && bigBlindAllIn_);
}

double PushFoldGame::pot(int shover, int caller) const {
    return deadMoney_ - posts_[shover] - posts_[caller] + 2.0 * stack_;
}

SpotValues PushFoldGame::play(int shover, StrategyProfile& profile, const Update& update) const {
    const int callers = players_ - 1 - shover;
    SpotValues out;
    out.callers.resize(callers);
    ClassVector ones;
    ones.fill(1.0);
    const auto callStrategy = [&](int seat) -> ClassVector& {
        return decides(shover, seat) ? profile.call(shover, seat) : ones;
    };

    // What each caller's strategy means to the shover's hand h: the chance he
    // calls (times the chance of h) and the shover's equity-weighted share.
    std::vector<ClassVector> calls(callers), callEquity(callers);
    for (int k = 0; k < callers; ++k) matchups_.accumulate(callStrategy(shover + 1 + k), calls[k], callEquity[k]);

    const double s = stack_;
    ClassVector& push = profile.push(shover);
    {
        ActionValues& v = out.shover;
        for (int h = 0; h < kClasses; ++h) {
            const double dealt = matchups_.dealt(h);
            double ev = 0, noCall = dealt;  // noCall: chance of h and nobody having called yet
            for (int k = 0; k < callers; ++k) {
                const double pot = this->pot(shover, shover + 1 + k);
                const double share = noCall / dealt;
                ev += share * (pot * callEquity[k][h] - s * calls[k][h]);
                noCall -= share * calls[k][h];
            }
            v.act[h] = ev + noCall * uncontested(shover);
            v.fold[h] = -posts_[shover] * dealt;
        }
        if (update) update(shover, v, push);
    }

    // The shover's hands that reach each caller: the shove, then no call before.
    ClassVector reaching = push, together, equity;
    for (int k = 0; k < callers; ++k) {
        const int seat = shover + 1 + k;
        ClassVector& strategy = callStrategy(seat);
        matchups_.accumulate(reaching, together, equity);
        ActionValues& v = out.callers[k];
        const double pot = this->pot(shover, seat);
        for (int g = 0; g < kClasses; ++g) {
            v.act[g] = pot * equity[g] - s * together[g];
            v.fold[g] = -posts_[seat] * together[g];
        }
        if (k + 1 == callers) break;
        if (update && decides(shover, seat)) {
            update(seat, v, strategy);
            matchups_.accumulate(strategy, calls[k], callEquity[k]);
        }
        for (int h = 0; h < kClasses; ++h) reaching[h] *= 1.0 - calls[k][h] / matchups_.dealt(h);
    }
    if (update && decides(shover, players_ - 1)) update(players_ - 1, out.callers.back(), callStrategy(players_ - 1));
    return out;
}

SpotValues PushFoldGame::values(int shover, const StrategyProfile& profile) const {
    StrategyProfile copy = profile;
    return play(shover, copy, {});
}

double PushFoldGame::reach(int shover, const StrategyProfile& profile) const {
    double r = 1.0;
    for (int i = 0; i < shover; ++i) {
        double rate = 0;
        for (int h = 0; h < kClasses; ++h) rate += matchups_.dealt(h) * profile.push(i)[h];
        r *= 1.0 - rate;
    }
    return r;
}

std::vector<double> PushFoldGame::spotGains(int shover, const StrategyProfile& profile) const {
    const SpotValues v = values(shover, profile);
    std::vector<double> gains;
    gains.push_back(v.shover.gain(profile.push(shover)));
    for (int k = 0; k < int(v.callers.size()); ++k) {
        const int seat = shover + 1 + k;
        gains.push_back(decides(shover, seat) ? v.callers[k].gain(profile.call(shover, seat)) : 0.0);
    }
    return gains;
}

Exploitability PushFoldGame::exploitability(const StrategyProfile& profile) const {
    Exploitability out;
    std::vector<double> seatGain(players_, 0.0);
    for (int i = 0; i + 1 < players_; ++i) {
        const std::vector<double> gains = spotGains(i, profile);
        const double r = reach(i, profile);
        for (int k = 0; k < int(gains.size()); ++k) {
            seatGain[i + k] += r * gains[k];
            out.spot = std::max(out.spot, gains[k]);
        }
    }
    out.seat = *std::max_element(seatGain.begin(), seatGain.end());
    return out;
}

}  // namespace engine

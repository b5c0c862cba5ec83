// The push/fold game valued by tournament equity: its bookkeeping against the
// chip game's (the chip model through the payouts path), a three-handed
// bubble spot worked by hand with the folded players' changed values, a play
// whose later decisions meet the updated ones, four players' values against
// a direct sum over the hands, the sums kept from play to play against a
// game never played, the heads-up ranges of every model against
// chip EV's, the big blind's calls on the bubble inside its chip-EV calls,
// a shaken equilibrium settled again by solving its mixed hands for
// indifference, a spot whose average cycles far from an equilibrium, and an
// equilibrium left behind by its shipped ranges settled on them again, and
// shipped ranges that mix a few hands where no pure ones come within the cap.
#include <QtTest>

#include <bit>
#include <memory>
#include <optional>

#include "GameTables.h"
#include "DominanceRules.h"
#include "IndifferencePolish.h"
#include "PushFoldGame.h"
#include "RangeNotation.h"
#include "Solver.h"
#include "TripleMatchups.h"

using namespace engine;

namespace {

using gametables::matchups;
using gametables::randomProfile;
using gametables::table;
using gametables::table3;
using gametables::triples;

int hand(const char* name) { return classIndexFromName(name); }

QString seatRow(int shover, Decision d, int h) {
    return QStringLiteral("spot %1, seat %2, caller %3, %4")
        .arg(shover)
        .arg(d.seat)
        .arg(d.caller)
        .arg(QString::fromStdString(HandClass::fromIndex(h).name()));
}

}  // namespace

class TestPayoutGame : public QObject {
    Q_OBJECT
private slots:
    void chipModelGivesChipValues_data();
    void chipModelGivesChipValues();
    void bubbleSpotByHand();
    void playMeetsTheUpdatedStrategies();
    void keptSumsFollowEveryChange_data();
    void keptSumsFollowEveryChange();
    void valuesMatchDirectSum_data();
    void valuesMatchDirectSum();
    void headsUpRangesEqualChipEv_data();
    void headsUpRangesEqualChipEv();
    void bubbleBigBlindCallsInsideChipEv_data();
    void bubbleBigBlindCallsInsideChipEv();
    void polishSettlesAShakenEquilibrium_data();
    void polishSettlesAShakenEquilibrium();
    void polishMovesHandsPlayedAgainstTheirMargin();
    void farAverageIsSettled();
    void staleEquilibriumSettlesOnTheRanges_data();
    void staleEquilibriumSettlesOnTheRanges();
    void rangesMixWherePureOnesPassTheCap_data();
    void rangesMixWherePureOnesPassTheCap();
};

void TestPayoutGame::chipModelGivesChipValues_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<double>("ante");
    QTest::addColumn<double>("stack");
    QTest::addColumn<bool>("threeWay");
    QTest::addColumn<bool>("wide");
    QTest::newRow("three, two in a pot") << 3 << 0.125 << 6.0 << false << false;
    QTest::newRow("three, overcalls") << 3 << 0.0 << 10.0 << true << false;
    QTest::newRow("five, overcalls, ante") << 5 << 0.1 << 4.0 << true << false;
    QTest::newRow("five, wide overcalls") << 5 << 0.25 << 2.0 << true << true;
    QTest::newRow("four, big blind all in") << 4 << 0.25 << 1.1 << true << false;
}

// The chip model through the payouts path: tournament equity with the whole
// pool to the winner is chips, so every value of every decision, the folded
// seats' included, and every shover's fold value from the later spots are
// the chip game's. The sums after a call, the folded seats' tails and the
// walk over the later spots are all checked this way.
void TestPayoutGame::chipModelGivesChipValues() {
    QFETCH(int, players);
    QFETCH(double, ante);
    QFETCH(double, stack);
    QFETCH(bool, threeWay);
    QFETCH(bool, wide);
    const TripleMatchups* t = threeWay ? &triples() : nullptr;
    const PushFoldGame chips(matchups(), players, ante, stack, t);
    PushFoldGame payouts(matchups(), players, ante, stack, t, PayoutModel::Chip);
    QVERIFY(payouts.byPayouts() && !chips.byPayouts());
    const StrategyProfile p = randomProfile(players, 23, wide);
    const std::vector<double> folds = payouts.foldValues(p);
    for (int i = 0; i + 1 < players; ++i) QVERIFY(qAbs(folds[i] + chips.post(i)) < 1e-9);
    payouts.setFoldValues(folds);
    for (int i = 0; i + 1 < players; ++i) {
        const SpotValues want = chips.values(i, p), got = payouts.values(i, p);
        for (const Decision& d : chips.decisions(i))
            for (int h = 0; h < kClasses; ++h) {
                const ActionValues &w = want.at(d), &g = got.at(d);
                // The chip game's values are exact to about 1e-15 BB; single-precision
                // three-way rows are summed the same way by both, so only rounding differs.
                QVERIFY2(qAbs(w.act[h] - g.act[h]) < 1e-10, qPrintable(seatRow(i, d, h)));
                QVERIFY2(qAbs(w.fold[h] - g.fold[h]) < 1e-10, qPrintable(seatRow(i, d, h)));
                QVERIFY2(qAbs(w.reach[h] - g.reach[h]) < 1e-12, qPrintable(seatRow(i, d, h)));
            }
    }
}

// Three players on the bubble (25 and 17 % of the pool, the third nothing),
// 10 BB each, no ante: 30 BB in play, 0.42 of the pool, 0.014 a big blind.
// The button shoves aces only, the small blind calls with kings only, the
// big blind calls nothing. Worked by hand (Malmuth-Harville), in big blinds
// at 0.014, counted from the 10 BB each started with:
//  - the big blind folding behind the call keeps 9 BB; if one of them wins
//    the 21 BB pot, the other is out third: 0.3 x 25 + 0.7 x 17 = 19.4 %,
//    +3.857 BB. If they split (10.5 BB each), he is third unless he comes
//    first or second: 0.3 x 25 + 0.7 x 9 / 19.5 x 17 = 12.992 %, -0.720 BB.
//    In chips he loses his big blind, -1 BB, either way.
//  - overcalling, he wins all 30 BB (25 %, +7.857 BB) or busts with one of
//    them and shares second and third (8.5 %, -3.929 BB). Splitting with
//    one of them (15 BB each) is 21 %, +5 BB, 3.036 more than half a pot's
//    share says; losing to their split leaves him third alone, -10 BB,
//    6.071 less than losing to one winner; three ways, 10 BB each, is 14 %,
//    0 BB, which a third of the pot's share gives.
//  - the small blind folding to the aces leaves 11.5, 9.5, 9 BB: 13.570 %,
//    -0.307 BB, where chips say -0.5.
void TestPayoutGame::bubbleSpotByHand() {
    PushFoldGame game(matchups(), 3, 0.0, 10.0, &triples(), PayoutModel::Bubble);
    QVERIFY(qAbs(game.chipValue() - 0.014) < 1e-15);
    StrategyProfile p(3);
    const int aces = hand("AA"), kings = hand("KK"), queens = hand("QQ"), sevenDeuce = hand("72o");
    p.push(0)[aces] = 1;
    p.call(0, 1)[kings] = 1;
    p.overcall(0, 1, 2)[queens] = 1;
    const SpotValues v = game.values(0, p);

    const MatchupCounts& split = table().counts(aces, kings);
    const double tie = double(split.tie) / double(split.total());
    QVERIFY(tie > 0);
    const ActionValues& over = v.overcall(1, 2);
    for (int h : {queens, sevenDeuce, hand("AKs")}) {
        QVERIFY(over.reach[h] > 0);
        const double folded = over.fold[h] / over.reach[h];
        QVERIFY2(qAbs(folded - (3.857142857142858 * (1 - tie) - 0.719780219780221 * tie)) < 1e-9,
                 qPrintable(QString::number(folded, 'g', 12)));
        // The three-way table's rows are single precision.
        const ThreeWayCounts t = table3().counts(aces, kings, h);
        const double byHand = -3.928571428571428 + 11.785714285714286 * t.equity(2) +
                              3.035714285714286 * (t.splitChance(2, 0) + t.splitChance(2, 1)) -
                              6.071428571428571 * t.splitChance(0, 1);
        QVERIFY2(qAbs(over.act[h] / over.reach[h] - byHand) < 1e-6, qPrintable(QString::number(byHand, 'g', 12)));
    }
    // Facing the aces with no call behind, the small blind's fold is the same for every hand.
    const ActionValues& call = v.callers[0];
    for (int h : {queens, sevenDeuce})
        QVERIFY(qAbs(call.fold[h] / call.reach[h] + 0.3069957712814855) < 1e-9);
    // Chips: the same folds lose the posts.
    const SpotValues chips = PushFoldGame(matchups(), 3, 0.0, 10.0, &triples()).values(0, p);
    QVERIFY(qAbs(chips.overcall(1, 2).fold[queens] / chips.overcall(1, 2).reach[queens] + 1.0) < 1e-12);

    // The button's fold: the small blind never shoves, so the big blind takes
    // the blinds (10, 9.5, 10.5 BB). That is what folding is worth to him,
    // and it moves with what the small blind does.
    const double walk = game.foldValue(0, p);
    QVERIFY(qAbs(walk - game.foldValue(0, StrategyProfile(3))) < 1e-15);
    p.push(1).fill(1.0);
    QVERIFY(qAbs(game.foldValue(0, p) - walk) > 1e-3);
}

// Alternating updates: the decisions after a changed one meet the change.
// The shove starts with half the hands at 0 and the update takes them all
// in, the first call drops hands; every later value must be what a fresh
// evaluation of the changed strategies gives.
void TestPayoutGame::playMeetsTheUpdatedStrategies() {
    constexpr int n = 5;
    PushFoldGame game(matchups(), n, 0.1, 5.0, &triples(), PayoutModel::Bubble);
    StrategyProfile p = randomProfile(n, 31, false);
    for (int h = 0; h < kClasses; h += 2) p.push(1)[h] = 0.0;
    const SpotValues played = game.play(1, p, [](Decision d, const ActionValues&, ClassVector& s) {
        if (d.seat == 1) s.fill(1.0);
        if (d.seat == 2 && d.caller < 0)
            for (int h = 0; h < kClasses; h += 3) s[h] = 0.0;
    });
    const SpotValues fresh = game.values(1, p);
    for (const Decision& d : game.decisions(1)) {
        if (d.seat == 1) continue;
        // The overcalls of one call are decided together, each against the others as they stood.
        for (int h = 0; h < kClasses; ++h) {
            QVERIFY2(qAbs(played.at(d).act[h] - fresh.at(d).act[h]) < 1e-12, qPrintable(seatRow(1, d, h)));
            QVERIFY2(qAbs(played.at(d).fold[h] - fresh.at(d).fold[h]) < 1e-12, qPrintable(seatRow(1, d, h)));
        }
    }
}

void TestPayoutGame::keptSumsFollowEveryChange_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("nothing") << "nothing";
    QTest::newRow("an overcall") << "overcall";
    QTest::newRow("a call") << "call";
    QTest::newRow("the model") << "model";
    QTest::newRow("the stack") << "stack";
}

// The sums after a call are kept from one play to the next while what they
// are worked out from stays: whatever changed in between, a game made again
// in the same place must value the spot as a game never played does, bit
// for bit.
void TestPayoutGame::keptSumsFollowEveryChange() {
    QFETCH(QString, change);
    constexpr int n = 5;
    PayoutModel model = PayoutModel::Bubble;
    double stack = 8.0;
    std::optional<PushFoldGame> game;
    game.emplace(matchups(), n, 0.1, stack, &triples(), model);
    StrategyProfile p = randomProfile(n, 17, false);
    game->values(0, p);
    if (change == "overcall")
        for (double& f : p.overcall(0, 1, 3)) f = 1.0 - f;
    if (change == "call")
        for (double& f : p.call(0, 2)) f = 1.0 - f;
    if (change == "model") model = PayoutModel::Satellite;
    if (change == "stack") stack = 9.0;
    game.emplace(matchups(), n, 0.1, stack, &triples(), model);
    const SpotValues kept = game->values(0, p);
    // On the heap, so that it sits at another address than any game played.
    const auto never = std::make_unique<PushFoldGame>(matchups(), n, 0.1, stack, &triples(), model);
    const SpotValues fresh = never->values(0, p);
    for (const Decision& d : game->decisions(0))
        for (int h = 0; h < kClasses; ++h) {
            QVERIFY2(kept.at(d).act[h] == fresh.at(d).act[h], qPrintable(seatRow(0, d, h)));
            QVERIFY2(kept.at(d).fold[h] == fresh.at(d).fold[h], qPrintable(seatRow(0, d, h)));
        }
}

void TestPayoutGame::valuesMatchDirectSum_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<double>("ante");
    QTest::addColumn<double>("stack");
    QTest::newRow("bubble") << int(PayoutModel::Bubble) << 0.125 << 6.0;
    QTest::newRow("final table") << int(PayoutModel::FinalTable) << 0.0 << 12.0;
    QTest::newRow("satellite, big blind all in") << int(PayoutModel::Satellite) << 0.25 << 1.2;
}

// Four players, the first seat's spot, every decision's values summed
// directly over the hands from the outcomes' tournament equities: a pot's
// winners by the equity tables (heads-up wins, splits and losses; three
// ways every set of winners), each seat worth what TerminalValues gives it after
// the outcome, a folded seat's value over everything the seats behind it
// may still do.
void TestPayoutGame::valuesMatchDirectSum() {
    QFETCH(int, model);
    QFETCH(double, ante);
    QFETCH(double, stack);
    constexpr int n = 4;
    PushFoldGame game(matchups(), n, ante, stack, &triples(), PayoutModel(model));
    const StrategyProfile p = randomProfile(n, 5, false);
    game.setFoldValue(0, 0.25);  // any number: the shover's fold is given, not summed here
    const SpotValues v = game.values(0, p);
    const TerminalValues& tv = *game.terminalValues();
    const auto worth = [&](int outcome, int seat) { return tv.inBigBlinds(tv.value(outcome, seat)); };
    const EquityTable& t = table();
    const TripleMatchups& t3 = triples();
    const auto pair = [&](int a, int b) { return t.comboPairs(a, b) / (1326.0 * 1225.0); };
    const auto acts = [&](const ClassVector& s, int seat, int h) {
        return seat == n - 1 && game.bigBlindAllIn() ? 1.0 : s[h];
    };
    const auto call = [&](int j, int b) { return acts(p.call(0, j), j, b); };
    const auto over = [&](int j, int k, int c) { return acts(p.overcall(0, j, k), k, c); };
    constexpr unsigned kBits[] = {TerminalValues::kShover, TerminalValues::kCaller, TerminalValues::kOvercaller};
    // Seat s's value in the three-way pot of 0, j and k with hands a, b, c,
    // times the chance of the three hands: every set of winners, alone or
    // splitting, by the boards it takes.
    const auto threeWay = [&](int j, int k, int a, int b, int c, int s) {
        const ThreeWayCounts counts = table3().counts(a, b, c);
        double value = 0;
        for (unsigned set = 1; set < 8; ++set) {
            unsigned winners = 0;
            int first = -1, second = -1;
            for (int x = 0; x < 3; ++x)
                if (set & (1u << x)) {
                    winners |= kBits[x];
                    (first < 0 ? first : second) = x;
                }
            const double chance = std::popcount(set) == 1   ? counts.winChance(first)
                                  : std::popcount(set) == 2 ? counts.splitChance(first, second)
                                                            : counts.threeWaySplitChance();
            value += chance * worth(tv.pot(0, j, k, winners), s);
        }
        return t3.probability(a, b, c) * value;
    };
    // The same for the heads-up pot of 0 and j, a against b.
    const auto headsUp = [&](int j, int a, int b, int s) {
        const MatchupCounts& c = t.counts(a, b);
        if (c.total() == 0) return 0.0;
        const double win = double(c.win) / c.total(), tie = double(c.tie) / c.total(), lose = double(c.lose) / c.total();
        const unsigned both = TerminalValues::kShover | TerminalValues::kCaller;
        double value;
        if (s == 0)
            value = win * worth(tv.pot(0, j, TerminalValues::kShover), s) + tie * worth(tv.pot(0, j, both), s) +
                    lose * worth(tv.pot(0, j, TerminalValues::kCaller), s);
        else if (s == j)
            value = win * worth(tv.pot(0, j, TerminalValues::kShover), s) + tie * worth(tv.pot(0, j, both), s) +
                    lose * worth(tv.pot(0, j, TerminalValues::kCaller), s);
        else
            value = (1 - tie) * worth(tv.pot(0, j, TerminalValues::kShover), s) + tie * worth(tv.pot(0, j, both), s);
        return pair(a, b) * value;
    };
    // The chance that seat k overcalls j's call, given the shove hand a and the call hand b.
    const auto overcallChance = [&](int j, int k, int a, int b) {
        double x = 0;
        for (int c = 0; c < kClasses; ++c) x += t3.probability(a, b, c) * over(j, k, c);
        return x / pair(a, b);
    };
    // Seat s's value once j called (a shove hand a, a call hand b), from the
    // overcalls of the seats from `from` on, times the chance of the pair.
    const auto afterCall = [&](int j, int a, int b, int s, int from) {
        if (pair(a, b) == 0) return 0.0;
        double value = 0, through = 1;
        for (int k = std::max(from, j + 1); k < n; ++k) {
            for (int c = 0; c < kClasses; ++c)
                if (over(j, k, c) != 0) value += through * over(j, k, c) * threeWay(j, k, a, b, c, s);
            through *= 1 - overcallChance(j, k, a, b);
        }
        return value + through * headsUp(j, a, b, s);
    };
    const auto callChance = [&](int j, int a) {
        double x = 0;
        for (int b = 0; b < kClasses; ++b) x += pair(a, b) * call(j, b);
        return x / matchups().dealt(a);
    };
    // Seat s's value once the shove hand a reached seat `from` uncalled, times the chance of a.
    const auto fromCaller = [&](int from, int a, int s) {
        double value = 0, through = 1;
        for (int j = from; j < n; ++j) {
            for (int b = 0; b < kClasses; ++b)
                if (call(j, b) != 0) value += through * call(j, b) * afterCall(j, a, b, s, j + 1);
            through *= 1 - callChance(j, a);
        }
        return value + through * matchups().dealt(a) * worth(tv.uncontested(0), s);
    };
    const auto reaching = [&](int j, int a) {
        double x = p.push(0)[a];
        for (int m = 1; m < j; ++m) x *= 1 - callChance(m, a);
        return x;
    };
    // The game reads the splits from single-precision rows, this sum from
    // the table's exact counts: they agree to about eight digits.
    const auto near = [](double got, double want) { return qAbs(got - want) < 1e-8 * (1 + qAbs(want)); };

    for (int a = 0; a < kClasses; ++a) {
        QVERIFY2(near(v.shover.act[a], fromCaller(1, a, 0)), qPrintable(seatRow(0, {0, -1}, a)));
        QVERIFY(near(v.shover.fold[a], 0.25 * matchups().dealt(a)));
    }
    for (int j = 1; j < n; ++j) {
        ClassVector reach{}, folded{};
        for (int a = 0; a < kClasses; ++a) {
            reach[a] = reaching(j, a);
            if (reach[a] != 0) folded[a] = fromCaller(j + 1, a, j) / matchups().dealt(a);
        }
        for (int b = 0; b < kClasses; ++b) {
            double act = 0, fold = 0;
            for (int a = 0; a < kClasses; ++a) {
                if (reach[a] == 0 || pair(a, b) == 0) continue;
                act += reach[a] * afterCall(j, a, b, j, j + 1);
                fold += reach[a] * pair(a, b) * folded[a];
            }
            QVERIFY2(near(v.callers[j - 1].act[b], act), qPrintable(seatRow(0, {j, -1}, b)));
            QVERIFY2(near(v.callers[j - 1].fold[b], fold), qPrintable(seatRow(0, {j, -1}, b)));
        }
    }
    for (int j = 1; j < n; ++j)
        for (int k = j + 1; k < n; ++k) {
            // By pair (a, b): its weight, the chance nobody between overcalled, and k's value folding.
            std::vector<double> weight(kClasses * kClasses, 0.0), through(weight.size(), 1.0), folded(weight.size());
            for (int a = 0; a < kClasses; ++a)
                for (int b = 0; b < kClasses; ++b) {
                    const std::size_t x = std::size_t(a) * kClasses + b;
                    weight[x] = pair(a, b) == 0 ? 0.0 : reaching(j, a) * call(j, b);
                    if (weight[x] == 0) continue;
                    for (int m = j + 1; m < k; ++m) through[x] *= 1 - overcallChance(j, m, a, b);
                    folded[x] = afterCall(j, a, b, k, k + 1) / pair(a, b);
                }
            for (int c = 0; c < kClasses; c += 3) {  // every third hand: each is a sum over every pair
                double act = 0, fold = 0;
                for (int a = 0; a < kClasses; ++a)
                    for (int b = 0; b < kClasses; ++b) {
                        const std::size_t x = std::size_t(a) * kClasses + b;
                        if (weight[x] == 0 || t3.probability(a, b, c) == 0) continue;
                        act += weight[x] * through[x] * threeWay(j, k, a, b, c, k);
                        fold += weight[x] * through[x] * t3.probability(a, b, c) * folded[x];
                    }
                QVERIFY2(near(v.overcall(j, k).act[c], act), qPrintable(seatRow(0, {k, j}, c)));
                QVERIFY2(near(v.overcall(j, k).fold[c], fold), qPrintable(seatRow(0, {k, j}, c)));
            }
        }
}

void TestPayoutGame::headsUpRangesEqualChipEv_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<double>("ante");
    QTest::addColumn<double>("stack");
    for (PayoutModel m : {PayoutModel::FinalTable, PayoutModel::Bubble, PayoutModel::Satellite}) {
        const std::string name(payoutModelName(m));
        QTest::newRow((name + ", 2 BB").c_str()) << int(m) << 0.0 << 2.0;
        QTest::newRow((name + ", 8.5 BB, ante").c_str()) << int(m) << 0.125 << 8.5;
        QTest::newRow((name + ", 17 BB").c_str()) << int(m) << 0.0 << 17.0;
    }
}

// With two players left tournament equity is linear in chips: every model's
// heads-up values are chip EV's times one positive factor (the marginal chip
// value over the average one) plus one number per seat, so against the
// chip equilibrium every model makes the same best responses. Where the
// factor is 1 (the bubble and the satellite pay one place heads-up) the
// solve is the chip solve; a final table's second prize is its players'
// already, its values are 8/42 of chip EV's and its solve, held to the bound
// at the average chip value, stops sooner, so only the best responses are
// compared there.
void TestPayoutGame::headsUpRangesEqualChipEv() {
    QFETCH(int, model);
    QFETCH(double, ante);
    QFETCH(double, stack);
    const PushFoldGame chipGame(matchups(), 2, ante, stack);
    const SolveResult chips = Solver(chipGame).solve();
    const PushFoldGame game(matchups(), 2, ante, stack, nullptr, PayoutModel(model));
    const double factor = PayoutModel(model) == PayoutModel::FinalTable ? 8.0 / 42.0 : 1.0;
    const SpotValues want = chipGame.values(0, chips.average), got = game.values(0, chips.average);
    for (const Decision& d : chipGame.decisions(0)) {
        const ActionValues &w = want.at(d), &g = got.at(d);
        for (int h = 0; h < kClasses; ++h)
            QVERIFY2(qAbs((g.act[h] - g.fold[h]) - factor * (w.act[h] - w.fold[h])) < 1e-12,
                     qPrintable(seatRow(0, d, h)));
        QCOMPARE(RangeNotation::format(g.bestResponse(chips.average.at(0, d))),
                 RangeNotation::format(chips.byValue.range(0, d)));
    }
    if (factor != 1.0) return;
    const SolveResult r = Solver(game).solve();
    QVERIFY(r.converged);
    QCOMPARE(RangeNotation::format(r.ranges.pushRange(0)), RangeNotation::format(chips.ranges.pushRange(0)));
    QCOMPARE(RangeNotation::format(r.ranges.callRange(0, 1)), RangeNotation::format(chips.ranges.callRange(0, 1)));
}

void TestPayoutGame::bubbleBigBlindCallsInsideChipEv_data() {
    QTest::addColumn<double>("ante");
    QTest::addColumn<double>("stack");
    QTest::newRow("4 BB") << 0.0 << 4.0;
    QTest::newRow("9.5 BB, ante") << 0.125 << 9.5;
    QTest::newRow("16 BB") << 0.0 << 16.0;
}

// On the bubble a big blind who calls and loses finishes third with nothing,
// while the one who folds may climb: he calls every shove with fewer hands
// than chips would have him call.
void TestPayoutGame::bubbleBigBlindCallsInsideChipEv() {
    QFETCH(double, ante);
    QFETCH(double, stack);
    const SolveResult chips = Solver(PushFoldGame(matchups(), 3, ante, stack, &triples())).solve();
    const SolveResult bubble =
        Solver(PushFoldGame(matchups(), 3, ante, stack, &triples(), PayoutModel::Bubble)).solve();
    for (int shover : {0, 1}) {
        const HandSet inChips = chips.ranges.callRange(shover, 2), onBubble = bubble.ranges.callRange(shover, 2);
        QVERIFY2((onBubble & ~inChips).none(), qPrintable(QString::fromStdString(RangeNotation::format(onBubble & ~inChips))));
        QVERIFY(RangeNotation::combos(onBubble) < RangeNotation::combos(inChips));
    }
}

void TestPayoutGame::polishSettlesAShakenEquilibrium_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<double>("ante");
    QTest::addColumn<double>("stack");
    QTest::addColumn<PayoutModel>("model");
    QTest::newRow("three on the bubble") << 3 << 0.125 << 7.3 << PayoutModel::Bubble;
    QTest::newRow("four in a satellite") << 4 << 0.1 << 12.0 << PayoutModel::Satellite;
}

// An equilibrium whose near-indifferent hands of the shove and the calls are
// all set to even frequencies is far from one; solved for indifference they
// come back near it, with only the spot's shove and call rows changed.
void TestPayoutGame::polishSettlesAShakenEquilibrium() {
    QFETCH(int, players);
    QFETCH(double, ante);
    QFETCH(double, stack);
    QFETCH(PayoutModel, model);
    const PushFoldGame base(matchups(), players, ante, stack, &triples(), model);
    const SolveResult r = Solver(base).solve();
    const PushFoldGame game = Solver::withFoldValues(base, r);
    const auto spotGain = [&](const StrategyProfile& p) {
        const std::vector<double> g = game.spotGains(0, p);
        return *std::max_element(g.begin(), g.end());
    };
    const double settled = spotGain(r.average);

    StrategyProfile shaken = r.average;
    const SpotValues v = game.values(0, r.average);
    int shook = 0;
    for (const Decision& d : game.decisions(0)) {
        if (d.caller >= 0) continue;
        const ActionValues& av = v.at(d);
        for (int h = 0; h < kClasses; ++h)
            if (av.matters(h) && qAbs(av.act[h] - av.fold[h]) < 0.02 * av.reach[h]) {
                shaken.at(0, d)[h] = 0.5;
                ++shook;
            }
    }
    QVERIFY(shook > 0);
    const double before = spotGain(shaken);
    QVERIFY2(before > 10 * settled, qPrintable(QString("%1 against %2 mBB").arg(before * 1e3).arg(settled * 1e3)));

    StrategyProfile polished = shaken;
    const IndifferencePolish::Result p = IndifferencePolish(game, 0).improve(polished, before);
    QVERIFY(p.improved);
    QCOMPARE(p.gain, spotGain(polished));
    QVERIFY2(p.gain < before / 4, qPrintable(QString("%1 from %2 mBB").arg(p.gain * 1e3).arg(before * 1e3)));
    for (int i = 0; i + 1 < players; ++i)
        for (const Decision& d : StrategyProfile::spotRows(players, i)) {
            const ClassVector& x = polished.at(i, d);
            if (i > 0 || d.caller >= 0) QVERIFY(x == shaken.at(i, d));
            for (double f : x) QVERIFY(f >= 0.0 && f <= 1.0);
        }
}

// Three players in a satellite, ante 25 %, 21.9 BB. Where a spot's pure
// ranges stand for its equilibrium they mix nothing, and the plain polish has
// nothing to solve; with the hands played against their margin solved for
// too, it comes nearer an equilibrium.
void TestPayoutGame::polishMovesHandsPlayedAgainstTheirMargin() {
    constexpr int n = 3;
    const PushFoldGame base(matchups(), n, 0.25, 21.9, &triples(), PayoutModel::Satellite);
    const SolveResult r = Solver(base).solve();
    const PushFoldGame game = Solver::withFoldValues(base, r);
    const auto spotGain = [&](const StrategyProfile& p) {
        const std::vector<double> g = game.spotGains(0, p);
        return *std::max_element(g.begin(), g.end());
    };
    StrategyProfile pure = r.average;
    for (const Decision& d : StrategyProfile::spotRows(n, 0)) pure.at(0, d) = r.ranges.at(0, d);
    const double before = spotGain(pure);
    QVERIFY2(before > 10 * spotGain(r.average), qPrintable(QString::number(before * 1e3) + " mBB"));

    StrategyProfile plain = pure;
    QVERIFY(!IndifferencePolish(game, 0).improve(plain, before).improved);

    IndifferencePolishOptions options;
    options.againstMargin = true;
    StrategyProfile polished = pure;
    const IndifferencePolish::Result p = IndifferencePolish(game, 0, options).improve(polished, before);
    QVERIFY(p.improved);
    QCOMPARE(p.gain, spotGain(polished));
    QVERIFY2(p.gain < before / 2, qPrintable(QString("%1 from %2 mBB").arg(p.gain * 1e3).arg(before * 1e3)));
    for (int i = 0; i + 1 < n; ++i)
        for (const Decision& d : StrategyProfile::spotRows(n, i))
            if (i > 0 || d.caller >= 0) QVERIFY(polished.at(i, d) == pure.at(i, d));
}

// Six players on the bubble, ante 12.5 %, 24.6 BB: the regrets of the first
// spot circle far from an equilibrium from either start (1.35 mBB per hand
// for the situation), and its mixed hands solved for indifference bring the
// whole situation within the bound.
void TestPayoutGame::farAverageIsSettled() {
    constexpr int n = 6;
    const PushFoldGame game(matchups(), n, 0.125, 24.6, &triples(), PayoutModel::Bubble);
    const SolverOptions options;
    const SolveResult r = Solver(game, options).solve();
    QVERIFY(!r.bySpot[0].converged);
    QVERIFY2(r.mixed.seat <= options.bound, qPrintable(QString::number(r.mixed.seat * 1000) + " mBB/hand"));
}

void TestPayoutGame::staleEquilibriumSettlesOnTheRanges_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<double>("ante");
    QTest::addColumn<double>("stack");
    QTest::addColumn<PayoutModel>("model");
    QTest::addColumn<int>("spot");
    QTest::newRow("three on the bubble, the last spot") << 3 << 0.125 << 7.3 << PayoutModel::Bubble << 1;
    QTest::newRow("three on the bubble, the first spot") << 3 << 0.125 << 7.3 << PayoutModel::Bubble << 0;
    QTest::newRow("four in a satellite, a middle spot") << 4 << 0.1 << 12.0 << PayoutModel::Satellite << 1;
}

// A solved situation whose stored equilibrium in one spot no longer reflects
// its shipped ranges (its shove at even frequencies, every hand), with the
// earlier fold values and the figures worked out from it as a build would
// have them: settling brings the equilibrium back within the bound, keeps
// the shipped ranges, and leaves every fold value the one its later spots give.
void TestPayoutGame::staleEquilibriumSettlesOnTheRanges() {
    QFETCH(int, players);
    QFETCH(double, ante);
    QFETCH(double, stack);
    QFETCH(PayoutModel, model);
    QFETCH(int, spot);
    const PushFoldGame game(matchups(), players, ante, stack, &triples(), model);
    const SolverOptions options;
    const Solver solver(game, options);
    const SolveResult solved = solver.solve();
    QVERIFY(solved.mixed.seat <= options.bound);
    SolveResult same = solved;
    QVERIFY(!solver.settle(same));

    SolveResult stale = solved;
    stale.average.at(spot, Decision{spot, -1}).fill(0.5);
    stale.foldValues = game.foldValues(stale.average);
    solver.summarise(stale);
    QVERIFY2(stale.mixed.seat > 10 * options.bound, qPrintable(QString::number(stale.mixed.seat * 1000) + " mBB/hand"));

    SolveResult r = stale;
    QVERIFY(solver.settle(r));
    QVERIFY2(r.mixed.seat <= options.bound, qPrintable(QString::number(r.mixed.seat * 1000) + " mBB/hand"));
    for (int i = 0; i + 1 < players; ++i) {
        for (const Decision& d : StrategyProfile::spotRows(players, i)) QVERIFY(r.ranges.at(i, d) == stale.ranges.at(i, d));
        QCOMPARE(r.foldValues[i], game.foldValue(i, r.average));
    }
}

void TestPayoutGame::rangesMixWherePureOnesPassTheCap_data() {
    QTest::addColumn<PayoutModel>("model");
    QTest::addColumn<double>("stack");
    QTest::addColumn<bool>("pastTheCap");
    // Three-handed on the bubble without ante the small blind's margins lie
    // flat over dozens of hands, and one class more or less in the big
    // blind's calls moves all of them.
    QTest::newRow("bubble 22.9 BB") << PayoutModel::Bubble << 22.9 << true;
    QTest::newRow("bubble 22.8 BB") << PayoutModel::Bubble << 22.8 << true;
    QTest::newRow("bubble 16.5 BB") << PayoutModel::Bubble << 16.5 << true;
    QTest::newRow("satellite 22.9 BB, within it") << PayoutModel::Satellite << 22.9 << false;
}

void TestPayoutGame::rangesMixWherePureOnesPassTheCap() {
    QFETCH(PayoutModel, model);
    QFETCH(double, stack);
    QFETCH(bool, pastTheCap);
    constexpr int n = 3;
    const PushFoldGame game(matchups(), n, 0.0, stack, &triples(), model);
    const SolverOptions options;
    const double cap = 2 * options.bound;
    const Solver solver(game, options);
    const SolveResult solved = solver.solve();
    QCOMPARE(solved.pure.seat > cap, pastTheCap);
    SolveResult r = solved;
    QCOMPARE(solver.mixRanges(r), pastTheCap);
    QCOMPARE(r.played.has_value(), pastTheCap);
    if (!pastTheCap) return;

    QVERIFY2(r.pure.seat <= cap, qPrintable(QString::number(r.pure.seat * 1000) + " mBB/hand"));
    QCOMPARE(r.pure.seat, Solver::withFoldValues(game, r).exploitability(*r.played).seat);
    // A few hands mixed, in whole percents, every other hand as its range
    // plays it; the frequencies obey the dominance rules, and the range
    // texts and the equilibrium stay as they were.
    int mixed = 0;
    for (int i = 0; i + 1 < n; ++i)
        for (const Decision& d : StrategyProfile::spotRows(n, i)) {
            const ClassVector& played = r.played->at(i, d);
            QVERIFY(DominanceRules::hold(played));
            QVERIFY(DominanceRules::hold(r.ranges.range(i, d)));
            QVERIFY(r.average.at(i, d) == solved.average.at(i, d));
            QVERIFY(r.ranges.at(i, d) == solved.ranges.at(i, d));
            for (int h = 0; h < kClasses; ++h) {
                if (played[h] == r.ranges.at(i, d)[h]) continue;
                ++mixed;
                QVERIFY2(played[h] > 0 && played[h] < 1, qPrintable(seatRow(i, d, h)));
                QCOMPARE(std::round(played[h] * 100), played[h] * 100);
            }
        }
    QVERIFY(mixed >= 1 && mixed <= 3);
}

QTEST_APPLESS_MAIN(TestPayoutGame)
#include "tst_payoutgame.moc"

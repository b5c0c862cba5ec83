// The push/fold game and its solver on small situations: posts and pots, the
// game's values against a direct sum over the equity tables (with and without
// overcalls), a three-player spot worked by hand, the heads-up chip-EV Nash
// chart in both models, the exploitability bound, the pure best-response
// passes, the rebalancing of spots by what their seats lose in the others,
// the sums a search keeps from play to play, and determinism.
#include <QtTest>

#include <map>
#include <numeric>
#include <random>

#include "DominanceRules.h"
#include "GameTables.h"
#include "EquityTable.h"
#include "EquityTable3.h"
#include "MatchupMatrix.h"
#include "PureRangeSearch.h"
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

double share(const HandSet& h) { return RangeNotation::combos(h) * 100.0 / kCombos; }

QString broken(const HandSet& h) {
    QStringList out;
    for (const std::string& v : DominanceRules::violations(h)) out << QString::fromStdString(v);
    return out.join(", ");
}

}  // namespace

class TestSolver : public QObject {
    Q_OBJECT
private slots:
    void postsAndPots_data();
    void postsAndPots();
    void valuesMatchDirectSum_data();
    void valuesMatchDirectSum();
    void threeWayValuesMatchDirectSum_data();
    void threeWayValuesMatchDirectSum();
    void threeWaySpotByHand();
    void cachedPlaysMatchFreshOnes();
    void tripleRowsHoldTheTable();
    void headsUpNashChart_data();
    void headsUpNashChart();
    void headsUpRangesShrinkWithStack();
    void exploitabilityBound_data();
    void exploitabilityBound();
    void deterministicAndWarmStartAgrees();
    void spotBySpotMatchesWholeSolve_data();
    void spotBySpotMatchesWholeSolve();
    void noAnteSpotCopiesAcrossTableSizes_data();
    void noAnteSpotCopiesAcrossTableSizes();
    void pureBestResponsesReachFixedPoint_data();
    void pureBestResponsesReachFixedPoint();
    void pureSearchShipsWhatItReports_data();
    void pureSearchShipsWhatItReports();
    void pureSearchStartsFromTheNeighbour();
    void rebalanceLowersTheWorstSeat_data();
    void rebalanceLowersTheWorstSeat();
};

void TestSolver::postsAndPots_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<double>("ante");
    QTest::addColumn<double>("stack");
    QTest::addColumn<double>("smallBlindPost");
    QTest::addColumn<double>("bigBlindPost");
    QTest::addColumn<bool>("bigBlindAllIn");
    QTest::addColumn<double>("firstVsBigBlindPot");
    QTest::newRow("heads-up") << 2 << 0.0 << 10.0 << 0.5 << 1.0 << false << 20.0;
    QTest::newRow("six, ante") << 6 << 0.125 << 10.0 << 0.625 << 1.125 << false << 21.0;
    QTest::newRow("big blind all in from posts") << 3 << 0.25 << 1.0 << 0.75 << 1.0 << true << 2.75;
    QTest::newRow("big blind just covers") << 3 << 0.25 << 1.3 << 0.75 << 1.25 << false << 3.35;
    QTest::newRow("heads-up, big blind short") << 2 << 0.25 << 1.2 << 0.75 << 1.2 << true << 2.4;
}

void TestSolver::postsAndPots() {
    QFETCH(int, players);
    QFETCH(double, ante);
    QFETCH(double, stack);
    QFETCH(double, smallBlindPost);
    QFETCH(double, bigBlindPost);
    QFETCH(bool, bigBlindAllIn);
    QFETCH(double, firstVsBigBlindPot);
    const PushFoldGame game(matchups(), players, ante, stack);
    QCOMPARE(game.post(players - 2), smallBlindPost);
    QCOMPARE(game.post(players - 1), bigBlindPost);
    for (int seat = 0; seat + 2 < players; ++seat) QCOMPARE(game.post(seat), ante);
    QCOMPARE(game.bigBlindAllIn(), bigBlindAllIn);
    QCOMPARE(game.decides(0, players - 1), !bigBlindAllIn);
    QVERIFY(qAbs(game.pot(0, players - 1) - firstVsBigBlindPot) < 1e-12);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, PushFoldGame(matchups(), players, 0.25, 0.7));
}

void TestSolver::valuesMatchDirectSum_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<double>("ante");
    QTest::addColumn<double>("stack");
    QTest::newRow("heads-up") << 2 << 0.0 << 10.0;
    QTest::newRow("three, ante") << 3 << 0.125 << 6.0;
    QTest::newRow("three, big blind all in") << 3 << 0.25 << 1.1;
}

// The game's values against the rules summed directly over the equity table:
// seat 0 shoves, seat 1 calls or folds, then the big blind.
void TestSolver::valuesMatchDirectSum() {
    QFETCH(int, players);
    QFETCH(double, ante);
    QFETCH(double, stack);
    const PushFoldGame game(matchups(), players, ante, stack);
    const StrategyProfile p = randomProfile(players, 7);
    const SpotValues v = game.values(0, p);
    const EquityTable& t = table();
    const int bb = players - 1;
    std::vector<double> post(players, ante);
    post[players - 2] += 0.5;
    post[bb] += std::min(1.0, stack - ante);
    double dead = 0;
    for (double x : post) dead += x;
    const auto callProb = [&](int j, int g) { return j == bb && game.bigBlindAllIn() ? 1.0 : p.call(0, j)[g]; };
    const auto potOf = [&](int j) { return 2 * stack + dead - post[0] - post[j]; };

    for (int h = 0; h < kClasses; ++h) {
        const double dealt = HandClass::fromIndex(h).combos() / 1326.0;
        double ev = 0, noCall = 1;
        for (int j = 1; j < players; ++j) {
            double calls = 0, value = 0;
            for (int g = 0; g < kClasses; ++g) {
                const double w = t.comboPairs(h, g) / (HandClass::fromIndex(h).combos() * 1225.0) * callProb(j, g);
                calls += w;
                value += w * (t.equity(h, g) * potOf(j) - stack);
            }
            ev += noCall * value;
            noCall *= 1 - calls;
        }
        ev += noCall * (dead - post[0]);
        QVERIFY2(qAbs(v.shover.act[h] / dealt - ev) < 1e-9, qPrintable(QString::fromStdString(HandClass::fromIndex(h).name())));
        QVERIFY(qAbs(v.shover.fold[h] / dealt + post[0]) < 1e-12);
    }
    // The big blind's call: every shove hand that the seat before him let through.
    if (game.bigBlindAllIn()) return;
    for (int g = 0; g < kClasses; ++g) {
        double call = 0, fold = 0;
        for (int h = 0; h < kClasses; ++h) {
            double through = 1;
            for (int j = 1; j < bb; ++j) {
                double calls = 0;
                for (int k = 0; k < kClasses; ++k)
                    calls += t.comboPairs(h, k) / (HandClass::fromIndex(h).combos() * 1225.0) * p.call(0, j)[k];
                through *= 1 - calls;
            }
            const double w = t.comboPairs(h, g) / (1326.0 * 1225.0) * p.push(0)[h] * through;
            call += w * ((1 - t.equity(h, g)) * potOf(bb) - stack);
            fold -= w * post[bb];
        }
        QVERIFY(qAbs(v.callers.back().act[g] - call) < 1e-12);
        QVERIFY(qAbs(v.callers.back().fold[g] - fold) < 1e-12);
    }
}

void TestSolver::threeWayValuesMatchDirectSum_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<double>("ante");
    QTest::addColumn<double>("stack");
    QTest::addColumn<bool>("wideOvercalls");
    QTest::newRow("three, ante") << 3 << 0.125 << 6.0 << false;
    QTest::newRow("four") << 4 << 0.1 << 8.0 << false;
    QTest::newRow("four, wide overcalls") << 4 << 0.1 << 2.0 << true;
    QTest::newRow("four, big blind all in") << 4 << 0.25 << 1.2 << false;
}

// Seat 0 shoves; the values of the shove, of seat 1's call and of every
// overcall, against the rules summed directly over both equity tables.
void TestSolver::threeWayValuesMatchDirectSum() {
    QFETCH(int, players);
    QFETCH(double, ante);
    QFETCH(double, stack);
    QFETCH(bool, wideOvercalls);
    const PushFoldGame game(matchups(), players, ante, stack, &triples());
    QCOMPARE(game.maxInPot(), 3);
    const StrategyProfile p = randomProfile(players, 11, wideOvercalls);
    const SpotValues v = game.values(0, p);
    const EquityTable& t = table();
    const int bb = players - 1;
    const auto pair = [&](int a, int b) { return t.comboPairs(a, b) / (1326.0 * 1225.0); };
    // The three-way sums read the solver's single-precision rows (their
    // agreement with the table is tripleRowsHoldTheTable's), so that what is
    // checked here is the bookkeeping alone, to the last digits.
    const TripleMatchups& t3 = triples();
    const auto triple = [&](int a, int b, int c) { return t3.probability(a, b, c); };
    // triple(a, b, c) times the share of the hand in place `who` (0, 1, 2).
    const auto shared = [&](int a, int b, int c, int who) {
        return who == 0 ? t3.thirdShare(b, c, a) : who == 1 ? t3.thirdShare(a, c, b) : t3.thirdShare(a, b, c);
    };
    const auto acts = [&](const ClassVector& s, int seat, int h) { return seat == bb && game.bigBlindAllIn() ? 1.0 : s[h]; };
    const auto call = [&](int j, int b) { return acts(p.call(0, j), j, b); };
    const auto over = [&](int j, int k, int c) { return acts(p.overcall(0, j, k), k, c); };
    // Chance that seat m overcalls j's call, given the shove hand a and the call hand b.
    std::map<std::pair<int, int>, std::vector<double>> overcall;
    for (int j = 1; j < players; ++j)
        for (int m = j + 1; m < players; ++m) {
            std::vector<double>& q = overcall[{j, m}];
            q.assign(kClasses * kClasses, 0.0);
            for (int a = 0; a < kClasses; ++a)
                for (int b = 0; b < kClasses; ++b) {
                    if (pair(a, b) == 0) continue;
                    for (int c = 0; c < kClasses; ++c) q[a * kClasses + b] += triple(a, b, c) * over(j, m, c);
                    q[a * kClasses + b] /= pair(a, b);
                }
        }
    const auto nobodyBetween = [&](int j, int k, int a, int b) {
        double x = 1;
        for (int m = j + 1; m < k; ++m) x *= 1 - overcall[{j, m}][a * kClasses + b];
        return x;
    };
    // Chance that no seat before j calls the shove hand a.
    const auto noCallBefore = [&](int j, int a) {
        double x = 1;
        for (int m = 1; m < j; ++m) {
            double calls = 0;
            for (int b = 0; b < kClasses; ++b) calls += pair(a, b) * call(m, b);
            x *= 1 - calls / matchups().dealt(a);
        }
        return x;
    };
    // What holder `who` (0 shover, 1 caller) of the pot after j called wins, pair-weighted.
    const auto afterCall = [&](int j, int a, int b, int who) {
        if (pair(a, b) == 0) return 0.0;
        double ev = 0;
        for (int k = j + 1; k < players; ++k) {
            const double through = nobodyBetween(j, k, a, b);
            for (int c = 0; c < kClasses; ++c) {
                const double o = over(j, k, c);
                if (o != 0) ev += through * o * (shared(a, b, c, who) * game.pot(0, j, k) - stack * triple(a, b, c));
            }
        }
        const double headsUp = who == 0 ? t.equity(a, b) : t.equity(b, a);
        return ev + nobodyBetween(j, players, a, b) * pair(a, b) * (headsUp * game.pot(0, j) - stack);
    };

    for (int a = 0; a < kClasses; ++a) {
        double ev = 0;
        for (int j = 1; j < players; ++j)
            for (int b = 0; b < kClasses; ++b) ev += noCallBefore(j, a) * call(j, b) * afterCall(j, a, b, 0);
        ev += noCallBefore(players, a) * matchups().dealt(a) * game.uncontested(0);
        QVERIFY2(qAbs(v.shover.act[a] - ev) < 1e-12, qPrintable(QString::fromStdString(HandClass::fromIndex(a).name())));
    }
    for (int b = 0; b < kClasses; ++b) {
        double ev = 0, fold = 0;
        for (int a = 0; a < kClasses; ++a) {
            ev += p.push(0)[a] * afterCall(1, a, b, 1);
            fold -= p.push(0)[a] * pair(a, b) * game.post(1);
        }
        QVERIFY(qAbs(v.callers[0].act[b] - ev) < 1e-12);
        QVERIFY(qAbs(v.callers[0].fold[b] - fold) < 1e-12);
    }
    for (int j = 1; j < players; ++j)
        for (int k = j + 1; k < players; ++k)
            for (int c = 0; c < kClasses; ++c) {
                double ev = 0, fold = 0;
                for (int a = 0; a < kClasses; ++a)
                    for (int b = 0; b < kClasses; ++b) {
                        const double w = p.push(0)[a] * noCallBefore(j, a) * call(j, b);
                        if (w == 0 || triple(a, b, c) == 0) continue;
                        const double through = nobodyBetween(j, k, a, b);
                        ev += through * w * (shared(a, b, c, 2) * game.pot(0, j, k) - stack * triple(a, b, c));
                        fold -= through * w * triple(a, b, c) * game.post(k);
                    }
                QVERIFY2(qAbs(v.overcall(j, k).act[c] - ev) < 1e-12, qPrintable(QString("%1 after %2").arg(k).arg(j)));
                QVERIFY(qAbs(v.overcall(j, k).fold[c] - fold) < 1e-12);
            }
}

// The solver's rows against the exact table, on a seeded sample of triples,
// and the symmetries and totals the game's sums rely on.
void TestSolver::tripleRowsHoldTheTable() {
    const TripleMatchups& t = triples();
    const EquityTable3& exact = table3();
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(0, kClasses - 1);
    for (int n = 0; n < 3000; ++n) {
        const int a = pick(rng), b = pick(rng), c = pick(rng);
        const double p = exact.deals(a, b, c) / (1326.0 * 1225.0 * 1128.0);
        QVERIFY(qAbs(t.probability(a, b, c) - p) <= 1e-7 * p);
        QVERIFY(qAbs(t.thirdShare(a, b, c) - p * exact.equities(a, b, c)[2]) <= 1e-7 * p);
        QCOMPARE(t.probability(c, a, b), t.probability(a, b, c));
        QCOMPARE(t.probability(b, c, a), t.probability(a, b, c));
        QCOMPARE(t.thirdShare(b, a, c), t.thirdShare(a, b, c));
    }
    for (int a : {0, 40, 168})
        for (int c : {0, 90, 168}) {
            double p = 0, third = 0;
            for (int b = 0; b < kClasses; ++b) {
                p += t.probability(a, b, c);
                third += t.thirdShare(a, b, c);
            }
            QVERIFY(qAbs(t.probabilityTotals(a)[c] - p) <= 1e-15);
            QVERIFY(qAbs(t.thirdShareTotals(a)[c] - third) <= 1e-15);
        }
}

// Three players, no ante, 10 BB: the button shoves only KK, the small blind
// calls only AA, the big blind calls or overcalls only with AA. Worked out on
// paper from the rules, with the heads-up and three-way equities looked up.
void TestSolver::threeWaySpotByHand() {
    const PushFoldGame game(matchups(), 3, 0.0, 10.0, &triples());
    const int kk = classIndexFromName("KK"), aa = classIndexFromName("AA");
    HandSet kings, aces;
    kings.set(kk);
    aces.set(aa);
    StrategyProfile p(3);
    p.setPushRange(0, kings);
    p.setCallRange(0, 1, aces);
    p.setCallRange(0, 2, aces);
    StrategyProfile::fill(p.overcall(0, 1, 2), aces);
    const SpotValues v = game.values(0, p);

    const double kingsVsAces = table().equity(kk, aa);
    const double kingsVsTwoAces = table3().equities(kk, aa, aa)[0], acesVsKingsAces = table3().equities(aa, kk, aa)[0];
    QVERIFY(qAbs(kingsVsTwoAces + 2 * acesVsKingsAces - 1) < 1e-12);
    // Pots: 0.5 + 1 dead; 21 when the small blind calls, 20.5 when the big blind does, 30 three-way.
    const double acesBehindKings = 6.0 / 1225, lastAces = 1.0 / 1128;  // 2 aces left among 48 cards
    const double shove = acesBehindKings * (lastAces * (30 * kingsVsTwoAces - 10) + (1 - lastAces) * (21 * kingsVsAces - 10)) +
                         (1 - acesBehindKings) * (acesBehindKings * (20.5 * kingsVsAces - 10) + (1 - acesBehindKings) * 1.5);
    QVERIFY(qAbs(v.shover.act[kk] / matchups().dealt(kk) - shove) < 1e-12);
    QVERIFY(qAbs(v.shover.fold[kk] / matchups().dealt(kk)) < 1e-15);

    const double kingsThenAces = 6.0 / 1326 * acesBehindKings;
    const double smallBlindCall =
        lastAces * (30 * acesVsKingsAces - 10) + (1 - lastAces) * (21 * (1 - kingsVsAces) - 10);
    // Values through a three-way pot read the solver's single-precision rows:
    // right to the seventh digit of the 30 BB pot, times the chance of the deal.
    const auto closeToTable = [](double value, double expected, double chance) {
        return qAbs(value - expected) <= 1e-7 * 30 * chance;
    };
    QVERIFY(closeToTable(v.callers[0].act[aa], kingsThenAces * smallBlindCall, kingsThenAces));
    QVERIFY(qAbs(v.callers[0].fold[aa] + kingsThenAces * 0.5) < 1e-15);
    // The big blind's call: the kings got past the small blind, whose fold
    // does not weight the big blind's hand.
    const double throughSmallBlind = kingsThenAces * (1 - acesBehindKings);
    QVERIFY(qAbs(v.callers[1].act[aa] - throughSmallBlind * (20.5 * (1 - kingsVsAces) - 10)) < 1e-15);
    // His overcall with the last aces: a third of the pot, less a split with the other aces.
    QVERIFY(closeToTable(v.overcall(1, 2).act[aa], kingsThenAces * lastAces * (30 * acesVsKingsAces - 10),
                         kingsThenAces * lastAces));
    QVERIFY(closeToTable(v.overcall(1, 2).fold[aa], -kingsThenAces * lastAces * 1.0, kingsThenAces * lastAces));
}

// A search plays the same spot again and again with one hand changed, and
// keeps the sums after each call from play to play. Every change of a
// shove, a call or an overcall, undone or not, after a play that updated
// strategies, and a play of another shover, must read exactly what a fresh
// play works out.
void TestSolver::cachedPlaysMatchFreshOnes() {
    const PushFoldGame game(matchups(), 5, 0.1, 8.0, &triples());
    StrategyProfile p = randomProfile(5, 29).rounded();
    AfterCallCache cache;
    int step = 0;
    const auto same = [&](int shover) {
        ++step;
        const SpotValues kept = game.values(shover, p, &cache), fresh = game.values(shover, p);
        for (const Decision& d : game.decisions(shover)) {
            const ActionValues &a = kept.at(d), &b = fresh.at(d);
            QVERIFY2(a.act == b.act && a.fold == b.fold,
                     qPrintable(QString("step %1, seat %2 after caller %3").arg(step).arg(d.seat).arg(d.caller)));
        }
    };
    const auto flip = [&](int shover, Decision d, const char* hand) {
        double& x = p.at(shover, d)[classIndexFromName(hand)];
        x = 1.0 - x;
    };
    same(0);
    for (const char* hand : {"AKo", "T9s", "22"}) {
        flip(0, {3, 1}, hand);  // an overcall of the first call
        same(0);
        flip(0, {3, 1}, hand);
        same(0);
    }
    flip(0, {4, 2}, "KQs");  // the big blind's overcall of the second call
    same(0);
    flip(0, {2, -1}, "A5s");  // a call: what reaches the overcallers behind it
    same(0);
    flip(0, {0, -1}, "QJo");  // the shove: what reaches every caller
    same(0);
    flip(0, {0, -1}, "QJo");
    flip(0, {2, -1}, "A5s");
    same(0);
    game.play(0, p, [](Decision, const ActionValues& v, ClassVector& s) { StrategyProfile::fill(s, v.bestResponse(s)); },
              &cache);
    same(0);
    same(1);
    flip(1, {4, 2}, "88");
    same(1);
    same(0);
}

void TestSolver::headsUpNashChart_data() {
    QTest::addColumn<double>("stack");
    QTest::addColumn<double>("shovePercent");
    QTest::addColumn<double>("callPercent");
    QTest::newRow("10 BB, no ante") << 10.0 << 58.0 << 37.0;
}

// The published chip-EV Nash push/fold chart, heads-up without ante.
void TestSolver::headsUpNashChart() {
    QFETCH(double, stack);
    QFETCH(double, shovePercent);
    QFETCH(double, callPercent);
    const PushFoldGame game(matchups(), 2, 0.0, stack);
    const SolveResult r = Solver(game).solve();
    QVERIFY(r.converged);
    const double shove = share(r.ranges.pushRange(0)), call = share(r.ranges.callRange(0, 1));
    QVERIFY2(qAbs(shove - shovePercent) <= 1.0, qPrintable(QString::number(shove)));
    QVERIFY2(qAbs(call - callPercent) <= 1.0, qPrintable(QString::number(call)));
    for (const char* in : {"AA", "22", "A2o", "K2s", "Q9o", "J8s", "T9s"})
        QVERIFY2(r.ranges.pushRange(0).test(classIndexFromName(in)), in);
    for (const char* out : {"72o", "32o", "82o", "42s"})
        QVERIFY2(!r.ranges.pushRange(0).test(classIndexFromName(out)), out);
    for (const char* in : {"22", "A2o", "K9o", "Q9s"}) QVERIFY2(r.ranges.callRange(0, 1).test(classIndexFromName(in)), in);
    for (const char* out : {"K2o", "J2o", "T6s", "54s"}) QVERIFY2(!r.ranges.callRange(0, 1).test(classIndexFromName(out)), out);
    // A heads-up pot cannot be three-way: the three-player model plays it the same.
    const SolveResult three = Solver(PushFoldGame(matchups(), 2, 0.0, stack, &triples())).solve();
    QVERIFY(three.average == r.average);
    QVERIFY(three.ranges == r.ranges);
}

void TestSolver::headsUpRangesShrinkWithStack() {
    double lastShove = 101, lastCall = 101;
    for (double stack : {2.0, 5.0, 10.0, 20.0}) {
        const SolveResult r = Solver(PushFoldGame(matchups(), 2, 0.0, stack)).solve();
        const double shove = share(r.ranges.pushRange(0)), call = share(r.ranges.callRange(0, 1));
        QVERIFY2(shove < lastShove && call < lastCall, qPrintable(QString::number(stack)));
        lastShove = shove;
        lastCall = call;
    }
}

void TestSolver::exploitabilityBound_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<double>("ante");
    QTest::addColumn<double>("stack");
    QTest::newRow("heads-up 1 BB") << 2 << 0.0 << 1.0;
    QTest::newRow("heads-up 25 BB, ante") << 2 << 0.25 << 25.0;
    QTest::newRow("three 5 BB") << 3 << 0.125 << 5.0;
    QTest::newRow("three, big blind all in") << 3 << 0.25 << 1.0;
    QTest::newRow("four 15 BB") << 4 << 0.1 << 15.0;
    QTest::newRow("six 12 BB") << 6 << 0.16666 << 12.0;
}

void TestSolver::exploitabilityBound() {
    QFETCH(int, players);
    QFETCH(double, ante);
    QFETCH(double, stack);
    const PushFoldGame game(matchups(), players, ante, stack);
    const SolveResult r = Solver(game).solve();
    QVERIFY(r.converged);
    QVERIFY2(r.mixed.seat <= 0.0005, qPrintable(QString::number(r.mixed.seat * 1000)));
    QVERIFY2(r.mixed.spot <= 0.0005, qPrintable(QString::number(r.mixed.spot * 1000)));
    QVERIFY2(r.pure.seat <= 0.0005, qPrintable(QString::number(r.pure.seat * 1000)));
    const Exploitability again = game.exploitability(r.average);
    QCOMPARE(again.seat, r.mixed.seat);
    QCOMPARE(game.exploitability(r.ranges).seat, r.pure.seat);
    for (int i = 0; i + 1 < players; ++i) {
        QVERIFY(r.ranges.pushRange(i).test(classIndexFromName("AA")));
        QCOMPARE(broken(r.ranges.pushRange(i)), QString());
        for (int j = i + 1; j < players; ++j) {
            QVERIFY(r.ranges.callRange(i, j).test(classIndexFromName("AA")));
            QCOMPARE(broken(r.ranges.callRange(i, j)), QString());
        }
    }
}

void TestSolver::deterministicAndWarmStartAgrees() {
    const PushFoldGame below(matchups(), 3, 0.1, 7.9), game(matchups(), 3, 0.1, 8.0);
    const SolveResult first = Solver(game).solve(), second = Solver(game).solve();
    QVERIFY(first.average == second.average);
    QCOMPARE(first.iterations, second.iterations);

    const SolveResult neighbour = Solver(below).solve();
    const SolveResult warm = Solver(game).solve(&neighbour.ranges);
    QVERIFY(warm.converged);
    QVERIFY(warm.mixed.seat <= 0.0005);
    QVERIFY(warm.average == Solver(game).solve(&neighbour.ranges).average);
    // Away from the hands the equilibrium mixes, both starts find the same ranges.
    for (int i = 0; i < 2; ++i)
        for (int j = i; j < 3; ++j) {
            const ClassVector& a = i == j ? first.average.push(i) : first.average.call(i, j);
            const ClassVector& b = i == j ? warm.average.push(i) : warm.average.call(i, j);
            for (int h = 0; h < kClasses; ++h)
                if (a[h] < 0.02 || a[h] > 0.98) QCOMPARE(a[h] >= 0.5, b[h] >= 0.5);
        }
}

void TestSolver::spotBySpotMatchesWholeSolve_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<bool>("threeWay");
    QTest::newRow("two in a pot") << 4 << false;
    QTest::newRow("overcalls") << 3 << true;
}

// Spots solved one at a time, last shover first and warm-started, then
// summarised, give what one whole solve gives, bit for bit.
void TestSolver::spotBySpotMatchesWholeSolve() {
    QFETCH(int, players);
    QFETCH(bool, threeWay);
    const TripleMatchups* t = threeWay ? &triples() : nullptr;
    const PushFoldGame below(matchups(), players, 0.125, 5.9, t), game(matchups(), players, 0.125, 6.0, t);
    const SolveResult neighbour = Solver(below).solve();
    const SolveResult whole = Solver(game).solve(&neighbour.ranges);
    SolveResult bySpot(players);
    const Solver solver(game);
    for (int i = players - 2; i >= 0; --i) solver.solveSpot(i, &neighbour.ranges, bySpot);
    solver.rebalance(bySpot);
    solver.summarise(bySpot);
    QVERIFY(bySpot.average == whole.average);
    QVERIFY(bySpot.byValue == whole.byValue);
    QVERIFY(bySpot.ranges == whole.ranges);
    QCOMPARE(bySpot.iterations, whole.iterations);
    QCOMPARE(bySpot.converged, whole.converged);
    QCOMPARE(bySpot.pureSpots, whole.pureSpots);
    QCOMPARE(bySpot.cycledSpots, whole.cycledSpots);
    QCOMPARE(bySpot.mixed.seat, whole.mixed.seat);
    QCOMPARE(bySpot.pure.spot, whole.pure.spot);
    QCOMPARE(bySpot.rangeLoss, whole.rangeLoss);
}

void TestSolver::noAnteSpotCopiesAcrossTableSizes_data() {
    QTest::addColumn<bool>("threeWay");
    QTest::addColumn<double>("stack");
    QTest::newRow("two in a pot") << false << 7.0;
    QTest::newRow("overcalls") << true << 7.0;
    QTest::newRow("overcalls, big blind all in") << true << 1.0;
}

// Without an ante the button's spot at three players is the cutoff's at
// five: the copy, seats shifted, is what solving the larger table gives.
void TestSolver::noAnteSpotCopiesAcrossTableSizes() {
    QFETCH(bool, threeWay);
    QFETCH(double, stack);
    const TripleMatchups* t = threeWay ? &triples() : nullptr;
    const PushFoldGame small(matchups(), 3, 0.0, stack, t), large(matchups(), 5, 0.0, stack, t);
    SolveResult from(3), direct(5), copied(5);
    Solver(small).solveSpot(0, nullptr, from);
    Solver(large).solveSpot(2, nullptr, direct);
    copied.copySpot(2, from, 0);
    QVERIFY(copied.average == direct.average);
    QVERIFY(copied.byValue == direct.byValue);
    QVERIFY(copied.ranges == direct.ranges);
    QCOMPARE(copied.bySpot[2].iterations, direct.bySpot[2].iterations);
    QCOMPARE(copied.bySpot[2].equilibrium, direct.bySpot[2].equilibrium);
    QVERIFY(copied.ranges.callRange(2, 4).any());
    if (threeWay && stack > 1) QVERIFY(copied.ranges.overcallRange(2, 3, 4).any());
}

void TestSolver::pureBestResponsesReachFixedPoint_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<double>("ante");
    QTest::addColumn<double>("stack");
    QTest::addColumn<bool>("threeWay");
    QTest::newRow("heads-up 4 BB") << 2 << 0.0 << 4.0 << false;
    QTest::newRow("three 3 BB, ante") << 3 << 0.125 << 3.0 << false;
    QTest::newRow("three 3 BB, ante, overcalls") << 3 << 0.125 << 3.0 << true;
}

// From ranges far from any equilibrium (everyone plays aces only) the passes
// reach ranges that nobody can improve on: a pure equilibrium, checked by
// the game's own best-response gains.
void TestSolver::pureBestResponsesReachFixedPoint() {
    QFETCH(int, players);
    QFETCH(double, ante);
    QFETCH(double, stack);
    QFETCH(bool, threeWay);
    const PushFoldGame game(matchups(), players, ante, stack, threeWay ? &triples() : nullptr);
    HandSet aces;
    aces.set(classIndexFromName("AA"));
    StrategyProfile p(players);
    for (int i = 0; i + 1 < players; ++i)
        for (const Decision& d : game.decisions(i)) p.setRange(i, d, aces);
    QVERIFY(game.exploitability(p).seat > 0.01);
    for (int i = 0; i + 1 < players; ++i) {
        const PureRangeSearch::Result spot = PureRangeSearch(game, i).improve(p);
        QVERIFY(spot.equilibrium);
        QVERIFY(!spot.cycled);
        QVERIFY(spot.passes > 1);
        QVERIFY(spot.gain < 1e-12);
    }
    QVERIFY(game.exploitability(p).seat < 1e-12);
    for (int i = 0; i + 1 < players; ++i)
        for (const Decision& d : game.decisions(i)) QCOMPARE(broken(p.range(i, d)), QString());
}

void TestSolver::pureSearchShipsWhatItReports_data() {
    QTest::addColumn<double>("enough");
    QTest::newRow("searched to the end") << 0.0;
    QTest::newRow("good enough") << PureRangeOptions{}.enough;
    QTest::newRow("the passes' best") << 1.0;
}

// Where the passes find no pure equilibrium, whether the search runs, stops
// early or is skipped, the ranges it leaves obey the rules and have the gain
// it reports; skipped, they are the best the passes saw, no worse than the
// ranges by value they started from.
void TestSolver::pureSearchShipsWhatItReports() {
    QFETCH(double, enough);
    const PushFoldGame game(matchups(), 6, 0.125, 10.0);
    const SolveResult r = Solver(game).solve();
    PureRangeOptions options;
    options.enough = enough;
    int searched = 0;
    for (int i = 0; i + 1 < game.players(); ++i) {
        StrategyProfile p = r.byValue;
        const PureRangeSearch::Result spot = PureRangeSearch(game, i, options).improve(p, &r.average);
        if (spot.equilibrium) continue;
        ++searched;
        const std::vector<double> g = game.spotGains(i, p);
        QCOMPARE(spot.gain, *std::max_element(g.begin(), g.end()));
        for (const Decision& d : game.decisions(i)) QCOMPARE(broken(p.range(i, d)), QString());
        if (enough >= 1.0) {
            const std::vector<double> start = game.spotGains(i, r.byValue);
            QVERIFY(spot.gain <= *std::max_element(start.begin(), start.end()));
        }
    }
    QVERIFY(searched > 0);
}

// From ranges far from any equilibrium the search alone ends stuck well
// above the solver's ranges; given those as the neighbouring stack's, it
// ends no worse than they are (by its own measure: the largest gain plus
// the sum of the gains), unless it stopped at a gain good enough to stop.
void TestSolver::pureSearchStartsFromTheNeighbour() {
    const PushFoldGame game(matchups(), 6, 0.125, 10.0);
    const SolveResult r = Solver(game).solve();
    const auto measure = [&](int i, const StrategyProfile& p) {
        const std::vector<double> g = game.spotGains(i, p);
        return std::pair{*std::max_element(g.begin(), g.end()), std::accumulate(g.begin(), g.end(), 0.0)};
    };
    HandSet aces;
    aces.set(classIndexFromName("AA"));
    StrategyProfile start(game.players());
    for (int i = 0; i + 1 < game.players(); ++i)
        for (const Decision& d : game.decisions(i)) start.setRange(i, d, aces);
    int stuckAlone = 0;
    for (int i = 0; i + 1 < game.players(); ++i) {
        const auto [shippedLargest, shippedSum] = measure(i, r.ranges);
        StrategyProfile alone = start, helped = start;
        PureRangeSearch(game, i).improve(alone);
        const PureRangeSearch::Result spot = PureRangeSearch(game, i).improve(helped, nullptr, &r.ranges);
        const auto [aloneLargest, aloneSum] = measure(i, alone);
        const auto [largest, sum] = measure(i, helped);
        QCOMPARE(spot.gain, largest);
        if (largest > 0.00005) QVERIFY(largest + sum <= shippedLargest + shippedSum + 1e-15);
        stuckAlone += aloneLargest + aloneSum > 2 * (shippedLargest + shippedSum) + 0.00005;
        for (const Decision& d : game.decisions(i)) QCOMPARE(broken(helped.range(i, d)), QString());
    }
    QVERIFY(stuckAlone > 0);
}

void TestSolver::rebalanceLowersTheWorstSeat_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<double>("ante");
    QTest::addColumn<double>("stack");
    QTest::addColumn<double>("bound");  // mBB per hand
    QTest::newRow("six, ante") << 6 << 0.125 << 10.0 << 0.02;
    // Only the four-player table made of its last spots is past this bound.
    QTest::newRow("five, no ante") << 5 << 0.0 << 19.0 << 0.8;
}

// Spots searched one by one leave some seat's gains adding up over the spots
// it plays; rebalanced past a bound, the worst seat at any table the spots
// are played at (with no ante the smaller tables too, counted here on their
// own games) gains less, and within the bound nothing moves.
void TestSolver::rebalanceLowersTheWorstSeat() {
    QFETCH(int, players);
    QFETCH(double, ante);
    QFETCH(double, stack);
    QFETCH(double, bound);
    const PushFoldGame game(matchups(), players, ante, stack, &triples());
    const auto worstSeat = [&](const SolveResult& r) {
        double worst = game.exploitability(r.ranges).seat;
        for (int m = 2; ante == 0 && m < players; ++m) {
            const PushFoldGame small(matchups(), m, 0.0, stack, &triples());
            SolveResult copy(m);
            for (int i = 0; i + 1 < m; ++i) copy.copySpot(i, r, i + players - m);
            worst = std::max(worst, small.exploitability(copy.ranges).seat);
        }
        return worst;
    };
    SolveResult spots(players);
    for (int i = 0; i + 1 < players; ++i) Solver(game).solveSpot(i, nullptr, spots);
    const double before = worstSeat(spots);
    QVERIFY(before > 0);

    SolverOptions within;
    within.bound = before;
    SolveResult kept = spots;
    Solver(game, within).rebalance(kept);
    QVERIFY(kept.ranges == spots.ranges);

    QVERIFY(before > bound / 1000);
    qWarning("DBG before %g own %g", before * 1000, game.exploitability(spots.ranges).seat * 1000);
    if (ante == 0) QVERIFY(game.exploitability(spots.ranges).seat <= bound / 1000);
    SolverOptions past;
    past.bound = bound / 1000;
    SolveResult moved = spots;
    Solver(game, past).rebalance(moved);
    const double after = worstSeat(moved);
    QVERIFY2(after < before, qPrintable(QStringLiteral("%1 -> %2 mBB").arg(before * 1000).arg(after * 1000)));
    for (int i = 0; i + 1 < players; ++i)
        for (const Decision& d : game.decisions(i)) {
            QCOMPARE(broken(moved.ranges.range(i, d)), QString());
            // Without an ante the last spot is the heads-up table's whole game.
            if (ante == 0 && i == players - 2) QVERIFY(moved.ranges.at(i, d) == spots.ranges.at(i, d));
        }
}

QTEST_APPLESS_MAIN(TestSolver)
#include "tst_solver.moc"

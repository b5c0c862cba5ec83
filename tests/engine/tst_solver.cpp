// The push/fold game and its solver on small situations: posts and pots, the
// game's values against a direct sum over the equity table, the heads-up
// chip-EV Nash chart, the exploitability bound, pairs ranges and determinism.
#include <QtTest>

#include <random>

#include "EquityTable.h"
#include "MatchupMatrix.h"
#include "PushFoldGame.h"
#include "RangeNotation.h"
#include "Solver.h"

using namespace engine;

namespace {

const EquityTable& table() {
    static const EquityTable t = EquityTable::load(EquityTable::defaultPath());
    return t;
}
const MatchupMatrix& matchups() {
    static const MatchupMatrix m(table());
    return m;
}

double share(const HandSet& h) { return RangeNotation::combos(h) * 100.0 / kCombos; }

// Pair ranks in the range form one run from aces down.
bool pairsMonotone(const HandSet& h) {
    bool gap = false;
    for (int r = 0; r < kRanks; ++r) {
        const bool in = h.test(HandClass{r, r, false}.index());
        if (in && gap) return false;
        gap = gap || !in;
    }
    return true;
}

StrategyProfile randomProfile(int players, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    StrategyProfile p(players);
    for (int i = 0; i + 1 < players; ++i) {
        for (double& x : p.push(i)) x = u(rng);
        for (int j = i + 1; j < players; ++j)
            for (double& y : p.call(i, j)) y = u(rng);
    }
    return p;
}

}  // namespace

class TestSolver : public QObject {
    Q_OBJECT
private slots:
    void postsAndPots_data();
    void postsAndPots();
    void valuesMatchDirectSum_data();
    void valuesMatchDirectSum();
    void headsUpNashChart_data();
    void headsUpNashChart();
    void headsUpRangesShrinkWithStack();
    void exploitabilityBound_data();
    void exploitabilityBound();
    void deterministicAndWarmStartAgrees();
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
    const Exploitability again = game.exploitability(r.average);
    QCOMPARE(again.seat, r.mixed.seat);
    for (int i = 0; i + 1 < players; ++i) {
        QVERIFY(r.ranges.pushRange(i).test(classIndexFromName("AA")));
        QVERIFY(pairsMonotone(r.ranges.pushRange(i)));
        for (int j = i + 1; j < players; ++j) {
            QVERIFY(r.ranges.callRange(i, j).test(classIndexFromName("AA")));
            QVERIFY(pairsMonotone(r.ranges.callRange(i, j)));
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
                if (a[h] < 0.1 || a[h] > 0.9) QCOMPARE(a[h] >= 0.5, b[h] >= 0.5);
        }
}

QTEST_APPLESS_MAIN(TestSolver)
#include "tst_solver.moc"

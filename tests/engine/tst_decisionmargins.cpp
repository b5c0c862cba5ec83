// Margins of a decision (acting less folding, in big blinds, for every hand
// class): a three-player spot worked by hand from the equity tables, the
// hands the cards rule out, the decisions a table does not have, and the
// committed database's equilibrium against its own margins.
#include <QtTest>

#include <random>

#include "DecisionMargins.h"
#include "EquityTable.h"
#include "EquityTable3.h"
#include "HandClass.h"
#include "IniConfig.h"
#include "RangeDatabaseReader.h"
#include "Situations.h"
#include "Solver.h"

using namespace engine;

Q_DECLARE_METATYPE(engine::Decision)

namespace {

const EquityTable& table() {
    static const EquityTable t = EquityTable::load(EquityTable::defaultPath());
    return t;
}
const EquityTable3& table3() {
    static const EquityTable3 t = EquityTable3::load(EquityTable3::defaultPath());
    return t;
}
const DecisionMargins& margins() {
    static const DecisionMargins m(table(), table3());
    return m;
}

int hand(const char* name) { return classIndexFromName(name); }

HandSet only(const char* name) {
    HandSet h;
    h.set(hand(name));
    return h;
}

// Three players, no ante, 10 BB: the button shoves `shove`, the small blind
// calls `call`, the big blind calls and overcalls `bigBlind`.
StrategyProfile spot(const char* shove, const char* call, const char* bigBlind) {
    StrategyProfile p(3);
    p.setPushRange(0, only(shove));
    p.setCallRange(0, 1, only(call));
    p.setCallRange(0, 2, only(bigBlind));
    StrategyProfile::fill(p.overcall(0, 1, 2), only(bigBlind));
    return p;
}

}  // namespace

class TestDecisionMargins : public QObject {
    Q_OBJECT
private slots:
    void threePlayerSpotByHand_data();
    void threePlayerSpotByHand();
    void handsTheCardsRuleOut();
    void oneDecisionIsTheWholeSpotsValues_data();
    void oneDecisionIsTheWholeSpotsValues();
    void decisionsTheTableLacks_data();
    void decisionsTheTableLacks();
    void committedEquilibriumAgreesWithItsMargins();
};

void TestDecisionMargins::threePlayerSpotByHand_data() {
    QTest::addColumn<Decision>("decision");
    QTest::addColumn<int>("hand");
    QTest::addColumn<double>("margin");
    QTest::addColumn<double>("reach");
    QTest::addColumn<double>("tolerance");

    const EquityTable& t = table();
    const int aa = hand("AA"), kk = hand("KK"), qq = hand("QQ"), ako = hand("AKo"), aks = hand("AKs");
    // The button shoves KK, the small blind calls AA, the big blind calls and overcalls AA.
    // The button has no post, so folding is worth 0 to him; the blinds lose their 0.5 and 1.
    // Pots: 0.5 + 1 dead, 21 when the small blind calls, 20.5 when the big blind does, 30 three-way.

    // The button's shove of AKo: it leaves three aces, so each blind holds
    // aces 3 times in 1225 (the small blind's fold does not weight the big
    // blind's hand), and the big blind cannot hold aces behind the small
    // blind's: that pot stays heads-up.
    const double acesBehindAk = 3.0 / 1225, akVsAces = t.equity(ako, aa);
    const double shove = acesBehindAk * (21 * akVsAces - 10) +
                         (1 - acesBehindAk) * (acesBehindAk * (20.5 * akVsAces - 10) + (1 - acesBehindAk) * 1.5);
    QTest::newRow("button shoves AKo") << Decision{0, -1} << ako << shove << 12.0 / 1326 << 1e-12;

    // The small blind's call of AKs against the kings: each AKs deal uses one
    // of the two kings left and one ace, so the big blind holds the last
    // three aces' pairs 3 times in 1128 and takes the pot three-way.
    const double lastAces = 3.0 / 1128;
    const double call = lastAces * (30 * table3().equities(kk, aks, aa)[1] - 10) +
                        (1 - lastAces) * (21 * t.equity(aks, kk) - 10);
    const double akSuitedBehindKings = 6.0 / 1326 * 2.0 / 1225;  // two of AKs's four deals miss the kings
    // Through the three-way table's single-precision rows: the seventh digit of a 30 BB pot.
    QTest::newRow("small blind calls AKs") << Decision{1, -1} << aks << call + 0.5 << akSuitedBehindKings << 1e-5;

    // The big blind's call of AKo once the small blind folded.
    const double kingsThrough = 6.0 / 1326 * (1 - 6.0 / 1225);
    QTest::newRow("big blind calls AKo") << Decision{2, -1} << ako << 20.5 * t.equity(ako, kk) - 10 + 1
                                         << kingsThrough * 6.0 / 1225 << 1e-12;

    // His overcall of QQ behind kings and aces: a third of 30 at most, his 1 BB lost either way.
    QTest::newRow("big blind overcalls QQ") << Decision{2, 1} << qq << 30 * table3().equities(kk, aa, qq)[2] - 10 + 1
                                            << 6.0 / 1326 * 6.0 / 1225 * 6.0 / 1128 << 1e-5;
}

// Against the direct sums above, through the tables DecisionMargins builds.
void TestDecisionMargins::threePlayerSpotByHand() {
    QFETCH(Decision, decision);
    QFETCH(int, hand);
    QFETCH(double, margin);
    QFETCH(double, reach);
    QFETCH(double, tolerance);
    const ClassMargins m = margins().margins(3, 0.0, 10.0, spot("KK", "AA", "AA"), 0, decision);
    QVERIFY(m.reached(hand));
    QVERIFY2(qAbs(m.margin[hand] - margin) <= tolerance,
             qPrintable(QString("%1 against %2").arg(m.margin[hand], 0, 'f', 9).arg(margin, 0, 'f', 9)));
    QVERIFY(qAbs(m.reach[hand] - reach) <= 1e-7 * reach);
}

// Behind a shove of aces and a call of aces no hand holding an ace is left
// to overcall: such hands have no margin, and every other hand has one.
void TestDecisionMargins::handsTheCardsRuleOut() {
    const ClassMargins m = margins().margins(3, 0.0, 10.0, spot("AA", "AA", "KK"), 0, Decision{2, 1});
    for (int h = 0; h < kClasses; ++h) {
        const HandClass c = HandClass::fromIndex(h);
        QCOMPARE(m.reached(h), c.high != 0);
        if (!m.reached(h)) QCOMPARE(m.margin[h], 0.0);
    }
    // Three-way against two aces: kings win a third of the 30 BB pot now and then.
    QVERIFY(m.margin[hand("KK")] < 0 && m.margin[hand("KK")] > -9);
}

void TestDecisionMargins::oneDecisionIsTheWholeSpotsValues_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<double>("ante");
    QTest::addColumn<double>("stack");
    QTest::newRow("heads-up") << 2 << 0.125 << 8.0;
    QTest::newRow("five") << 5 << 0.1 << 6.0;
    QTest::newRow("five, big blind all in") << 5 << 0.25 << 1.2;
}

// A question about one decision leaves out the overcall sums it does not
// read; its values must be the whole spot's, bit for bit.
void TestDecisionMargins::oneDecisionIsTheWholeSpotsValues() {
    QFETCH(int, players);
    QFETCH(double, ante);
    QFETCH(double, stack);
    const PushFoldGame game(margins().matchups(), players, ante, stack, players >= 3 ? &margins().triples() : nullptr);
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    StrategyProfile p(players);
    for (int i = 0; i + 1 < players; ++i)
        for (const Decision& d : game.decisions(i))
            for (double& x : p.at(i, d)) x = u(rng) < 0.3 ? 0.0 : u(rng);
    for (int shover = 0; shover + 1 < players; ++shover) {
        const SpotValues spot = game.values(shover, p);
        for (const Decision& d : game.decisions(shover)) {
            const ActionValues one = game.values(shover, d, p), &all = spot.at(d);
            QVERIFY(one.act == all.act && one.fold == all.fold && one.reach == all.reach);
        }
    }
}

void TestDecisionMargins::decisionsTheTableLacks_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("profilePlayers");
    QTest::addColumn<int>("shover");
    QTest::addColumn<Decision>("decision");
    QTest::newRow("the big blind shoves") << 3 << 3 << 2 << Decision{2, -1};
    QTest::newRow("a call by a seat before the shover") << 4 << 4 << 1 << Decision{0, -1};
    QTest::newRow("an overcall before the caller") << 4 << 4 << 0 << Decision{1, 2};
    QTest::newRow("an overcall of the shover himself") << 4 << 4 << 0 << Decision{2, 0};
    QTest::newRow("a seat past the big blind") << 3 << 3 << 0 << Decision{3, -1};
    QTest::newRow("strategies for another table") << 4 << 3 << 0 << Decision{1, -1};
}

void TestDecisionMargins::decisionsTheTableLacks() {
    QFETCH(int, players);
    QFETCH(int, profilePlayers);
    QFETCH(int, shover);
    QFETCH(Decision, decision);
    const StrategyProfile p(profilePlayers);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, margins().margins(players, 0.1, 10.0, p, shover, decision));
}

// Over a seeded sample of the committed database's situations (two stacks
// of every table size and ante), every decision of every spot against the
// equilibrium the database keeps: a hand it always plays gains by acting, a
// hand it never plays loses by it, and a hand it mixes is worth about the
// same either way (within 0.01 BB). JAMLET_MARGINS_DB points the test at
// another file.
//
// The equilibrium is the solver's, which stops a spot once no seat can gain
// more than its target by a best response. A hand met rarely at a decision
// adds little to that gain however large its margin, so the solver may
// leave it mixed where its average drifted, often at 0.001 or 0.999 (an
// overcall of ATo at 0.001 can lose 7 BB when it is met once in 12,000
// deals). Such a hand is held to its part of the gain instead: its reach
// times its margin times the share it plays the losing way.
void TestDecisionMargins::committedEquilibriumAgreesWithItsMargins() {
    const QByteArray other = qgetenv("JAMLET_MARGINS_DB");
    const std::string path =
        other.isEmpty() ? std::string(JAMLET_ENGINE_DATA_DIR "/../../db/jamletssecure.sqlite") : other.toStdString();
    const auto key = IniConfig::load(IniConfig::defaultPath()).value("database", "key");
    QVERIFY(key);
    const RangeDatabaseReader database(path, *key);
    try {
        database.situation(2, "0", "10");
    } catch (const std::runtime_error& e) {
        QSKIP(qPrintable(QString("the database keeps no equilibrium to compare with: ") + e.what()));
    }
    constexpr double kMixed = 0.01;  // big blinds
    const double target = SolverOptions().target;
    std::mt19937 rng(26);
    std::uniform_int_distribution<int> stack(Situations::kMinStackTenths, Situations::kMaxStackTenths);
    int situations = 0, clear = 0, mixed = 0, rarelyMet = 0;
    double worstGain = 0;
    QStringList wrong;
    for (int players = Situations::kMinPlayers; players <= Situations::kMaxPlayers; ++players)
        for (std::string_view ante : Situations::kAnteTexts)
            for (int k = 0; k < 2; ++k) {
                const int tenths = stack(rng);
                const std::string blinds = Situations::stackText(tenths);
                const std::optional<StoredSituation> s = database.situation(players, std::string(ante), blinds);
                if (!s) continue;
                ++situations;
                const PushFoldGame game(margins().matchups(), players, Situations::anteBigBlinds(ante),
                                        Situations::stackBigBlinds(tenths), players >= 3 ? &margins().triples() : nullptr);
                for (int shover = 0; shover + 1 < players; ++shover)
                    for (const Decision& d : game.decisions(shover)) {
                        const ClassMargins m = DecisionMargins::of(game, s->equilibrium, shover, d);
                        const ClassVector& f = s->equilibrium.at(shover, d);
                        for (int h = 0; h < kClasses; ++h) {
                            if (!m.reached(h)) continue;
                            const double margin = m.margin[h];
                            bool holds;
                            if (f[h] == 0.0 || f[h] == 1.0) {
                                ++clear;
                                holds = f[h] == 1.0 ? margin > 0 : margin < 0;
                            } else {
                                ++mixed;
                                holds = qAbs(margin) <= kMixed;
                                if (!holds) {
                                    const double gain = m.reach[h] * qAbs(margin) * (margin > 0 ? 1 - f[h] : f[h]);
                                    holds = gain <= target;
                                    ++rarelyMet;
                                    worstGain = std::max(worstGain, gain);
                                }
                            }
                            if (!holds)
                                wrong << QString("%1 players, ante %2, %3 BB, spot %4, seat %5 after %6: %7 at %8, "
                                                 "margin %9 BB, reach %10")
                                             .arg(players).arg(QString::fromUtf8(ante.data(), int(ante.size())))
                                             .arg(QString::fromStdString(blinds)).arg(shover).arg(d.seat).arg(d.caller)
                                             .arg(QString::fromStdString(HandClass::fromIndex(h).name()))
                                             .arg(f[h], 0, 'f', 3).arg(margin, 0, 'f', 4).arg(m.reach[h], 0, 'g', 3);
                        }
                    }
            }
    QVERIFY(situations > 0);
    qInfo("%d situations: %d clear hands, %d mixed, %d of them beyond %.2f BB and met so rarely that they gain at "
          "most %.4f mBB",
          situations, clear, mixed, rarelyMet, kMixed, worstGain * 1000);
    QVERIFY2(wrong.isEmpty(), qPrintable(QString("%1 hands, e.g.\n").arg(wrong.size()) + wrong.mid(0, 20).join('\n')));
}

QTEST_APPLESS_MAIN(TestDecisionMargins)
#include "tst_decisionmargins.moc"

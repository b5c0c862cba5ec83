// Margins of a decision (acting less folding, in big blinds, for every hand
// class): a three-player spot worked by hand from the equity tables, the
// hands the cards rule out and the decisions a table does not have.
#include <QtTest>

#include "DecisionMargins.h"
#include "EquityTable.h"
#include "EquityTable3.h"
#include "HandClass.h"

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
    void decisionsTheTableLacks_data();
    void decisionsTheTableLacks();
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

QTEST_APPLESS_MAIN(TestDecisionMargins)
#include "tst_decisionmargins.moc"

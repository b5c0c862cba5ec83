/*
 * Checks the exact three-way all-in counts against a plain enumeration. The helper plainly() deals
 * every compatible triple of hands out of three classes, sums the showdowns over all boards, and
 * must match ThreeWayEquity::compute in full. Further tests rotate the order of the classes, ask
 * for a triple that cannot be dealt, and pass indexes outside the range. Classes are named as text
 * and turned into indexes by cls().
 */
#include "Cards.h"
#include "HandClass.h"
#include "PlainShowdowns.h"
#include "ThreeWayEquity.h"

#include <QtTest>

#include <array>

using engine::ThreeWayCounts;
using engine::ThreeWayEquity;

namespace {

int cls(const QString& name) { return engine::classIndexFromName(name.toStdString()); }

// Every deal of the three classes, each dealt every board plainly.
ThreeWayCounts plainly(int a, int b, int c) {
    ThreeWayCounts out;
    for (const engine::HoleCards& x : engine::combosOf(engine::HandClass::fromIndex(a)))
        for (const engine::HoleCards& y : engine::combosOf(engine::HandClass::fromIndex(b)))
            for (const engine::HoleCards& z : engine::combosOf(engine::HandClass::fromIndex(c))) {
                // Hands sharing a card cannot be dealt together. AKs three times has 4 * 4 * 4 =
                // 64 combinations, of which 4 * 3 * 2 = 24 remain.
                if (x.overlaps(y) || x.overlaps(z) || y.overlaps(z)) continue;
                const std::array<engine::HoleCards, 3> deal{x, y, z};
                const plain::Showdowns s = plain::deal(deal);
                // A wrong board count gives empty counts, whose zero deals cannot equal the 24 or
                // 36 the rows expect.
                if (s.boards != ThreeWayCounts::kBoardsPerDeal) return {};
                for (int i = 0; i < 3; ++i) out.sixths[i] += s.sixths[i];
                // The splits' sets of winners: {0, 1}, {0, 2}, {1, 2}, all three.
                constexpr std::size_t kSets[] = {0b011, 0b101, 0b110, 0b111};
                // Bit i of the index into winners stands for player i, so 0b101 is a split between
                // players 0 and 2.
                for (int i = 0; i < 4; ++i) out.splits[i] += s.winners[kSets[i]];
                ++out.deals;
            }
    return out;
}

}  // namespace

class TestThreeWayEquity : public QObject {
    Q_OBJECT

private slots:
    // Triples with few deals, so that dealing every board stays quick.
    void equalsDealingEveryBoard_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("third");
        QTest::addColumn<int>("deals");
        QTest::newRow("one suited class three times") << "AKs" << "AKs" << "AKs" << 24;
        QTest::newRow("suited, offsuit and the pair they block") << "AKs" << "AKo" << "AA" << 24;
        // Neighbouring hands share a rank and so need different suits, while T9s and 87s may share
        // one: 4 * 3 * 3 = 36.
        QTest::newRow("connected suited hands") << "T9s" << "98s" << "87s" << 36;
    }

    void equalsDealingEveryBoard() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, third);
        QFETCH(int, deals);
        const int a = cls(first), b = cls(second), c = cls(third);
        const ThreeWayCounts exact = ThreeWayEquity::compute(a, b, c);
        QCOMPARE(exact.deals, std::uint64_t(deals));
        QCOMPARE(exact, plainly(a, b, c));
        QCOMPARE(exact.sixths[0] + exact.sixths[1] + exact.sixths[2], ThreeWayCounts::kPot * exact.boards());
        double patterns = exact.threeWaySplitChance();
        // The pairs run (0, 1), (1, 2), (2, 0), so with the three-way split the seven possible
        // results are each added once.
        for (int i = 0; i < 3; ++i) patterns += exact.winChance(i) + exact.splitChance(i, (i + 1) % 3);
        QCOMPARE_LE(qAbs(patterns - 1.0), 1e-12);
    }

    // Shares follow the order the classes are given in.
    void sharesFollowTheOrderGiven() {
        const int aa = cls("AA"), kqs = cls("KQs"), t9o = cls("T9o");
        const ThreeWayCounts abc = ThreeWayEquity::compute(aa, kqs, t9o);
        // Player 0 here is player 2 above, 1 is 0 and 2 is 1; the expected values below are
        // permuted accordingly.
        const ThreeWayCounts cab = ThreeWayEquity::compute(t9o, aa, kqs);
        QCOMPARE(cab.deals, abc.deals);
        QCOMPARE(cab.sixths, (std::array<std::uint64_t, 3>{abc.sixths[2], abc.sixths[0], abc.sixths[1]}));
        QCOMPARE(cab.splitChance(0, 1), abc.splitChance(2, 0));
        QCOMPARE(cab.splitChance(1, 2), abc.splitChance(0, 1));
        QCOMPARE(cab.winChance(0), abc.winChance(2));
        QVERIFY(abc.equity(0) > 0.6 && abc.equity(0) < 0.7);
        QVERIFY(qAbs(abc.equity(0) + abc.equity(1) + abc.equity(2) - 1.0) < 1e-12);
    }

    void classesThatCannotBeDealtTogether() {
        // Two hands of AA use all four aces, leaving none for AKs. With no deals the equity has to
        // be 0, not the result of dividing by zero.
        const ThreeWayCounts none = ThreeWayEquity::compute(cls("AA"), cls("AA"), cls("AKs"));
        QCOMPARE(none.deals, std::uint64_t{0});
        QCOMPARE(none.equity(0), 0.0);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, ThreeWayEquity::compute(0, 169, 1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, ThreeWayEquity::compute(-1, 0, 1));
    }
};

QTEST_APPLESS_MAIN(TestThreeWayEquity)
#include "tst_threewayequity.moc"

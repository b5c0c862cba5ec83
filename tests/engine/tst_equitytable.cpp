/*
 * Checks the stored heads-up table of hand class against hand class. Known counts, mirror symmetry
 * and combo-pair totals test the stored numbers; fresh computations and a plain enumeration of
 * deals test how they are made; the last tests cover saving and the refusal of damaged files. All
 * tests read one table loaded into stored_, and none changes it. Files are written only into
 * temporary directories, so the default table stays as it is.
 */
#include "Cards.h"
#include "EquityTable.h"
#include "Evaluator.h"
#include "HandClass.h"

#include <QtTest>

#include <array>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

using engine::EquityTable;
using engine::MatchupCounts;

namespace {

int cls(const char* name) { return engine::classIndexFromName(name); }

// Reads the raw bytes with no newline translation and no skipping of whitespace. A file that
// cannot be opened yields an empty vector, not an error.
std::vector<char> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the path held. The stream closes on return, so a load that follows sees every
// byte.
void writeBytes(const QString& path, const std::vector<char>& bytes) {
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

// The table loads while the test object is constructed, ahead of the test functions, so a default
// file that load refuses ends the program with an uncaught exception instead of one failed test.
class TestEquityTable : public QObject {
    Q_OBJECT

    EquityTable stored_ = EquityTable::load(EquityTable::defaultPath());

private slots:
    // AA against KK has 6 x 6 = 36 combo pairs, each with C(48, 5) = 1,712,304 boards, which gives
    // the total of 61,642,944. A tie counts half: (50,371,344 + 142,614) / 61,642,944 is the
    // equity of 0.819461.
    void publishedMatchup() {
        const MatchupCounts& c = stored_.counts(cls("AA"), cls("KK"));
        QCOMPARE(c.win, std::uint64_t{50371344});
        QCOMPARE(c.tie, std::uint64_t{285228});
        QCOMPARE(c.lose, std::uint64_t{10986372});
        QCOMPARE(c.total(), std::uint64_t{61642944});
        QCOMPARE(stored_.counts(cls("KK"), cls("AA")), (MatchupCounts{10986372, 285228, 50371344}));
        QVERIFY(qAbs(stored_.equity(cls("AA"), cls("KK")) - 0.819461) < 1e-6);
    }

    // Every ordered pair: mirrored counts, equities summing to one, totals
    // that are whole numbers of combo pairs times all boards.
    void symmetryAndTotals() {
        for (int a = 0; a < engine::kClasses; ++a)
            for (int b = 0; b < engine::kClasses; ++b) {
                const MatchupCounts& ab = stored_.counts(a, b);
                const MatchupCounts& ba = stored_.counts(b, a);
                QCOMPARE(ab.win, ba.lose);
                QCOMPARE(ab.tie, ba.tie);
                QCOMPARE(ab.total(), std::uint64_t(stored_.comboPairs(a, b)) * EquityTable::kBoardsPerComboPair);
                // Even a class against itself can be dealt, so no equity divides by a zero total.
                QVERIFY(stored_.comboPairs(a, b) > 0);
                QVERIFY(qAbs(stored_.equity(a, b) + stored_.equity(b, a) - 1.0) < 1e-12);
            }
    }

    // The pairs are ordered and leave out those sharing a card. AA against AA gives 6, as each
    // pair of aces leaves exactly one other. AKo against AKo gives 12 x 7 = 84: with one ace and
    // one king gone, the remaining three of each make 9 hands, of which 2 are suited.
    void comboPairs_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("pairs");
        QTest::newRow("disjoint pairs") << "AA" << "KK" << 36;
        QTest::newRow("same pair") << "AA" << "AA" << 6;
        QTest::newRow("same suited hand") << "AKs" << "AKs" << 12;
        QTest::newRow("same offsuit hand") << "AKo" << "AKo" << 84;
        QTest::newRow("suited against its pair") << "AKs" << "AA" << 12;
        QTest::newRow("offsuit against its pair") << "AKo" << "KK" << 36;
        QTest::newRow("suited against offsuit") << "AKs" << "AKo" << 24;
        QTest::newRow("no shared rank") << "72o" << "AKs" << 48;
    }

    void comboPairs() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, pairs);
        const int a = cls(first.toLatin1().constData()), b = cls(second.toLatin1().constData());
        QCOMPARE(stored_.comboPairs(a, b), pairs);
        QCOMPARE(stored_.comboPairs(b, a), pairs);
    }

    // Each combo leaves C(50, 2) = 1225 others, so a class's weights add up
    // to its combos times 1225; and the combos of all classes are the 1,326
    // two-card hands, each once.
    void cardRemovalWeightsCoverEveryHand() {
        // Keyed by lower and higher card, so a hand listed under two classes, or in both card
        // orders, collapses into one entry and leaves the final size short of kCombos.
        std::set<std::pair<int, int>> hands;
        for (int a = 0; a < engine::kClasses; ++a) {
            const engine::HandClass hc = engine::HandClass::fromIndex(a);
            int sum = 0;
            for (int b = 0; b < engine::kClasses; ++b) sum += stored_.comboPairs(a, b);
            // For AA this is 6 x 1225 = 7350.
            QCOMPARE(sum, hc.combos() * 1225);
            const auto combos = engine::combosOf(hc);
            QCOMPARE(int(combos.size()), hc.combos());
            for (const engine::HoleCards& h : combos) {
                // combosOf must put the card of the higher rank first. Grid ranks and card ranks
                // are different numberings, so they have to be converted before they are compared.
                QCOMPARE(engine::rankOf(h.first), engine::rankFromGridRank(hc.high));
                QCOMPARE(engine::rankOf(h.second), engine::rankFromGridRank(hc.low));
                // The two cards of a pair differ in suit whatever the flag says, so suits are
                // checked for the other classes alone.
                if (!hc.pair()) QCOMPARE(engine::suitOf(h.first) == engine::suitOf(h.second), hc.suited);
                hands.emplace(std::min(h.first, h.second), std::max(h.first, h.second));
            }
        }
        QCOMPARE(int(hands.size()), engine::kCombos);
    }

    void freshMatchupEqualsStored_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("pair against pair") << "AA" << "KK";
        QTest::newRow("overcards against a pair") << "AKo" << "QQ";
        QTest::newRow("suited hands sharing no card") << "76s" << "AKs";
        QTest::newRow("dominated suited hand") << "KQs" << "AKs";
        QTest::newRow("same class") << "72o" << "72o";
    }

    void freshMatchupEqualsStored() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        const int a = cls(first.toLatin1().constData()), b = cls(second.toLatin1().constData());
        const MatchupCounts fresh = EquityTable::computeMatchup(a, b);
        QCOMPARE(fresh, stored_.counts(a, b));
        // Swapping the two players turns each deal of a class against itself into another such
        // deal, so wins and losses must balance.
        if (a == b) QCOMPARE(fresh.win, fresh.lose);
    }

    // The table enumerates one pair of combos per suit pattern; dealing every
    // combo pair and board plainly must give the same counts.
    void suitPatternsMatchPlainEnumeration() {
        // These classes share the king, so card removal matters: of the 4 x 4 = 16 combo pairs,
        // the 4 in the same suit would need one king twice. The other 12, with 1,712,304 boards
        // each, make about 20.5 million deals, each evaluated for both hands.
        const int a = cls("KQs"), b = cls("AKs");
        const engine::Evaluator& ev = engine::Evaluator::shared();
        MatchupCounts plain;
        for (const engine::HoleCards& x : engine::combosOf(engine::HandClass::fromIndex(a)))
            for (const engine::HoleCards& y : engine::combosOf(engine::HandClass::fromIndex(b))) {
                if (x.overlaps(y)) continue;
                auto dealt = [&](int c) { return c == x.first || c == x.second || c == y.first || c == y.second; };
                // Four cards are dealt, so 48 remain, and the loop limits below rely on that
                // number.
                std::vector<engine::Card> live;
                for (int c = 0; c < engine::kDeckSize; ++c)
                    if (!dealt(c)) live.push_back(engine::Card(c));
                // Slots 0 and 1 keep the hole cards; slots 2 to 6 are overwritten with each board.
                std::array<engine::Card, 7> hx{x.first, x.second}, hy{y.first, y.second};
                // Strictly rising indices visit each board once, and each limit leaves room for
                // the cards still to be picked.
                for (int i = 0; i < 44; ++i)
                    for (int j = i + 1; j < 45; ++j)
                        for (int k = j + 1; k < 46; ++k)
                            for (int l = k + 1; l < 47; ++l)
                                for (int m = l + 1; m < 48; ++m) {
                                    for (auto* h : {&hx, &hy}) {
                                        (*h)[2] = live[i], (*h)[3] = live[j], (*h)[4] = live[k];
                                        (*h)[5] = live[l], (*h)[6] = live[m];
                                    }
                                    // A larger value is the stronger hand, and equal values split
                                    // the pot.
                                    const auto vx = ev.evaluate(std::span<const engine::Card, 7>(hx));
                                    const auto vy = ev.evaluate(std::span<const engine::Card, 7>(hy));
                                    (vx > vy ? plain.win : vx < vy ? plain.lose : plain.tie) += 1;
                                }
            }
        QCOMPARE(stored_.comboPairs(a, b), 12);
        QCOMPARE(plain, stored_.counts(a, b));
    }

    // Equal bytes show that the format has one fixed layout; loading the copy then shows that the
    // saved file also passes load's own checks.
    void saveWritesTheSameBytes() {
        QTemporaryDir dir;
        const std::string path = dir.filePath("equity.bin").toStdString();
        stored_.save(path);
        QVERIFY(readBytes(path) == readBytes(EquityTable::defaultPath()));
        const EquityTable again = EquityTable::load(path);
        for (int a = 0; a < engine::kClasses; ++a)
            for (int b = 0; b < engine::kClasses; ++b) QCOMPARE(again.counts(a, b), stored_.counts(a, b));
    }

    void loadRejects_data() {
        QTest::addColumn<QString>("damage");  // "missing", "cut" to `at` bytes, or "flip" a bit at `at`
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing") << "missing" << 0 << "cannot open";
        // An empty file exists and can be opened, so it must be refused for its content, unlike
        // the row above.
        QTest::newRow("empty") << "cut" << 0 << "not an equity table";
        QTest::newRow("header only") << "cut" << 20 << "truncated";
        QTest::newRow("cut short") << "cut" << 100000 << "truncated";
        QTest::newRow("one byte short") << "cut" << 172407 << "truncated";
        QTest::newRow("wrong version") << "flip" << 4 << "version";
        QTest::newRow("wrong magic") << "flip" << 0 << "not an equity table";
        // Length, magic and version are all intact here, so load has to notice the change from the
        // contents.
        QTest::newRow("changed count") << "flip" << 5000 << "corrupt";
    }

    void loadRejects() {
        QFETCH(QString, damage);
        QFETCH(int, at);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("equity.bin");
        if (damage != "missing") {
            std::vector<char> bytes = readBytes(EquityTable::defaultPath());
            // The rows hold fixed offsets into a file of this size, such as 172407 for one byte
            // short. A change of format that alters the size must update them as well.
            QCOMPARE(bytes.size(), std::size_t{172408});
            if (damage == "cut") bytes.resize(at);
            else bytes[at] ^= 0x02;
            writeBytes(path, bytes);
        }
        try {
            (void)EquityTable::load(path.toStdString());
            // Reached only if load returns normally. The handler below takes std::runtime_error
            // and types derived from it, so an exception of another type fails the test too.
            QFAIL("load accepted a bad file");
        } catch (const std::runtime_error& e) {
            QVERIFY2(QString(e.what()).contains(expected), e.what());
        }
    }
};

QTEST_APPLESS_MAIN(TestEquityTable)
#include "tst_equitytable.moc"

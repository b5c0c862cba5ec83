/*
 * Checks the win and split totals that come from merged groups of poker boards against totals from
 * dealing each board one by one. Each data row is a text of hands that parseHands turns into
 * cards. merged scores them through the groups, and plain::deal supplies the expected boards,
 * sixths and wins. A second test runs the same rows but compares only the summed weight of the
 * flush groups with a brute-force count, and a last one checks that a repeated card is refused.
 */
#include "Cards.h"
#include "Evaluator.h"
#include "PlainShowdowns.h"
#include "SuitMergedBoards.h"

#include <QtTest>

#include <vector>

using engine::Evaluator;
using engine::HoleCards;
using engine::SuitMergedBoards;

namespace {

// "As Ks, Qs Js" -> two hands; empty on a malformed text.
std::vector<HoleCards> parseHands(const QString& text) {
    std::vector<HoleCards> hands;
    for (const QString& hand : text.split(',')) {
        const QStringList cards = hand.split(' ', Qt::SkipEmptyParts);
        // An empty text also ends here, since split yields one empty part with no cards in it.
        if (cards.size() != 2) return {};
        const int a = engine::cardFromText(cards[0].toStdString()), b = engine::cardFromText(cards[1].toStdString());
        // Tested while still int, because the cast to Card below could hide a negative result. A
        // repeated card is not refused here, and rejectsACardDealtTwice relies on that.
        if (a < 0 || b < 0) return {};
        hands.push_back({static_cast<engine::Card>(a), static_cast<engine::Card>(b)});
    }
    return hands;
}

// The sums over the groups, taken as the header says a caller takes them.
plain::Showdowns merged(const std::vector<HoleCards>& hands) {
    const Evaluator& ev = Evaluator::shared();
    const SuitMergedBoards boards(hands);
    std::vector<Evaluator::Hand> held;
    for (const HoleCards& h : hands) held.push_back(Evaluator::Hand{} + h.first + h.second);
    const std::size_t n = hands.size();
    // Signed, because the flush pass subtracts from these same totals.
    std::vector<std::int64_t> sixths(n), wins(n);
    std::vector<Evaluator::Value> values(n);
    std::uint64_t count = 0;
    boards.forEachRankBoard([&](std::uint32_t key, std::uint32_t weight) {
        for (std::size_t h = 0; h < n; ++h) values[h] = ev.rankValue(Evaluator::Hand{held[h].key + key, 0});
        plain::score(values, sixths, wins, weight);
        // Only this pass counts boards. The flush groups rescore boards already counted here.
        count += weight;
    });
    for (int suit = 0; suit < engine::kSuits; ++suit)
        boards.forEachFlushBoard(suit, [&](const Evaluator::Hand& board, std::uint32_t weight) {
            // Replaces the rank-only result with the true one: score with the flush seen, then
            // take back the same weight scored on ranks. With Ah Kh against Qs Js on 2s 7s 9s Kd
            // 3c, ranks alone give the pair of kings the win; this moves the group's weight to the
            // spade flush.
            for (std::size_t h = 0; h < n; ++h) values[h] = ev.evaluate(held[h] + board);
            plain::score(values, sixths, wins, weight);
            for (std::size_t h = 0; h < n; ++h) values[h] = ev.rankValue(held[h] + board);
            // Widened before the minus sign, as negating the unsigned 32-bit weight would wrap to
            // a large positive number.
            plain::score(values, sixths, wins, -std::int64_t{weight});
        });
    return {{sixths.begin(), sixths.end()}, {wins.begin(), wins.end()}, count};
}

// Boards on which a flush is open to some hand: k >= 3 of a suit with
// 5 - k of it in one hand. Each lies in exactly one flush group.
std::uint64_t flushBoardsPlainly(const std::vector<HoleCards>& hands) {
    std::array<int, engine::kSuits> mostHeld{};
    std::uint64_t dead = 0;
    for (const HoleCards& h : hands) {
        dead |= std::uint64_t{1} << h.first | std::uint64_t{1} << h.second;
        // Takes the largest holding of a single hand, not the sum over hands, since a flush uses
        // one hand's cards. Qs Js, Ts 9s, 8s 7s gives 2 for spades, not 6.
        for (int s = 0; s < engine::kSuits; ++s)
            mostHeld[s] = std::max(mostHeld[s], (engine::suitOf(h.first) == s) + (engine::suitOf(h.second) == s));
    }
    std::vector<int> live;
    for (int c = 0; c < engine::kDeckSize; ++c)
        if (!(dead >> c & 1)) live.push_back(c);
    std::uint64_t open = 0;
    const std::size_t n = live.size();
    // Rising indices visit each five-card set once. Two hands leave 48 cards and 1,712,304 boards.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            for (std::size_t k = j + 1; k < n; ++k)
                for (std::size_t l = k + 1; l < n; ++l)
                    for (std::size_t m = l + 1; m < n; ++m) {
                        std::array<int, engine::kSuits> perSuit{};
                        // Relies on the suit being the card number modulo kSuits, which must agree
                        // with suitOf above.
                        for (const int c : {live[i], live[j], live[k], live[l], live[m]}) ++perSuit[c % engine::kSuits];
                        bool flushOpen = false;
                        // For 7c 2d, 7d 2c the board needs four clubs or four diamonds, but five
                        // hearts or five spades.
                        for (int s = 0; s < engine::kSuits; ++s) flushOpen = flushOpen || (perSuit[s] >= 3 && perSuit[s] + mostHeld[s] >= 5);
                        open += flushOpen;
                    }
    return open;
}

}  // namespace

class TestSuitMergedBoards : public QObject {
    Q_OBJECT

private slots:
    void sumsEqualDealingEveryBoard_data() {
        QTest::addColumn<QString>("hands");
        QTest::newRow("suited hands in one suit") << "As Ks, Qs Js";
        QTest::newRow("suited hands in two suits") << "Ah Kh, Qs Js";
        // Both hands hold the same ranks, so they tie on ranks and any win has to come from the
        // flush pass.
        QTest::newRow("offsuit mirror images") << "7c 2d, 7d 2c";
        QTest::newRow("pairs") << "Ac Ad, Kh Ks";
        QTest::newRow("one rank in three suits") << "As Ks, Ah Kh, Ad Kd";
        QTest::newRow("six cards of one suit") << "Qs Js, Ts 9s, 8s 7s";
        QTest::newRow("straight flushes in the wheel") << "Ac 2c, 3c 4c, Kd Kh";
        QTest::newRow("pair against suited and offsuit") << "2d 2h, Ts 9s, Ac Kd";
    }

    void sumsEqualDealingEveryBoard() {
        QFETCH(QString, hands);
        const std::vector<HoleCards> dealt = parseHands(hands);
        // A mistyped row fails here instead of comparing results for no hands.
        QVERIFY(!dealt.empty());
        const plain::Showdowns expected = plain::deal(dealt);
        const plain::Showdowns got = merged(dealt);
        QCOMPARE(got.boards, SuitMergedBoards(dealt).boards());
        QCOMPARE(got.boards, expected.boards);
        QCOMPARE(got.sixths, expected.sixths);
        QCOMPARE(got.wins, expected.wins);
    }

    // Grouping every board twice, or missing some, would still cancel in
    // the sums above whenever the flush changes nobody's standing.
    void flushGroupsCoverTheFlushBoardsOnce_data() { sumsEqualDealingEveryBoard_data(); }

    void flushGroupsCoverTheFlushBoardsOnce() {
        QFETCH(QString, hands);
        const std::vector<HoleCards> dealt = parseHands(hands);
        const SuitMergedBoards boards(dealt);
        std::uint64_t grouped = 0;
        for (int suit = 0; suit < engine::kSuits; ++suit)
            boards.forEachFlushBoard(suit, [&](const Evaluator::Hand&, std::uint32_t weight) { grouped += weight; });
        QCOMPARE(grouped, flushBoardsPlainly(dealt));
    }

    void rejectsACardDealtTwice() {
        // The first text repeats a card across two hands, the second within one hand.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, SuitMergedBoards(parseHands("As Ks, Ks Qd")));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, SuitMergedBoards(parseHands("As As")));
    }
};

QTEST_APPLESS_MAIN(TestSuitMergedBoards)
#include "tst_suitmergedboards.moc"

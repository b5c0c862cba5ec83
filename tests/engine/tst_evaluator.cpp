/*
 * Checks the seven-card evaluator in three ways: category totals over every possible hand, the
 * full ordering against a slow reference on a random sample, and hand-picked showdowns with tricky
 * kickers, straights and full houses. The reference, scoreFive under referenceSeven, shares only
 * the card helpers and category numbers with the evaluator, so the two are unlikely to agree by
 * mistake. Both ways of feeding the evaluator, a span of seven cards and a Hand built card by
 * card, must give the same value.
 */
#include "Cards.h"
#include "Evaluator.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

using engine::Card;
using engine::Evaluator;

namespace {

// An independent reference: score every five-card subset the plain way and
// keep the best. Scores compare like hands: category, then ranks by
// (count, rank) descending.
std::uint32_t scoreFive(const std::array<Card, 5>& cards) {
    std::array<int, engine::kRanks> count{};
    bool flush = true;
    for (Card c : cards) {
        ++count[engine::rankOf(c)];
        flush = flush && engine::suitOf(c) == engine::suitOf(cards[0]);
    }
    std::vector<std::pair<int, int>> groups;  // (count, rank)
    for (int r = 0; r < engine::kRanks; ++r)
        if (count[r] > 0) groups.emplace_back(count[r], r);
    // Descending by count, then by rank, so the cards that matter most come first: 7 7 7 K K
    // becomes (3, 5), (2, 11), the sevens ahead of the higher kings.
    std::sort(groups.rbegin(), groups.rend());
    int straightTop = -1;
    // Five groups mean five different ranks, so a span of 4 between highest and lowest can only be
    // a straight.
    if (groups.size() == 5) {
        if (groups[0].second - groups[4].second == 4) straightTop = groups[0].second;
        // With an ace on top and a five (rank 3) next, the other three must be 4, 3 and 2. The
        // straight counts as five-high, so it scores below the six-high one, whose top is 4.
        if (groups[0].second == 12 && groups[1].second == 3) straightTop = 3;
    }
    int category;
    // The order of the tests matters: a straight flush would also pass as a flush or a straight, a
    // full house as three of a kind, and two pair as one pair.
    if (straightTop >= 0 && flush) category = Evaluator::StraightFlush;
    else if (groups[0].first == 4) category = Evaluator::FourOfAKind;
    else if (groups[0].first == 3 && groups[1].first == 2) category = Evaluator::FullHouse;
    else if (flush) category = Evaluator::Flush;
    else if (straightTop >= 0) category = Evaluator::Straight;
    else if (groups[0].first == 3) category = Evaluator::ThreeOfAKind;
    else if (groups[0].first == 2 && groups[1].first == 2) category = Evaluator::TwoPair;
    else if (groups[0].first == 2) category = Evaluator::OnePair;
    else category = Evaluator::HighCard;
    std::uint32_t score = static_cast<std::uint32_t>(category);
    // A straight is settled by its top card alone. Listing its ranks would put the ace of the
    // wheel first and rank it above a six-high straight.
    if (straightTop >= 0) return score << 20 | static_cast<std::uint32_t>(straightTop) << 16;
    // Five shifts of 4 bits lift the category to bit 20, the same place as for straights. Kings
    // full of sevens, category 6 with ranks 11 and 5, becomes 0x6B5000. Hands of one category have
    // the same number of groups here, so the zero padding never decides.
    for (std::size_t i = 0; i < 5; ++i) score = score << 4 | (i < groups.size() ? groups[i].second : 0);
    return score;
}

std::uint32_t referenceSeven(const std::array<Card, 7>& cards) {
    std::uint32_t best = 0;
    // Leaving out each pair of positions once gives the C(7, 2) = 21 five-card subsets.
    for (int skipA = 0; skipA < 7; ++skipA)
        for (int skipB = skipA + 1; skipB < 7; ++skipB) {
            std::array<Card, 5> five{};
            int n = 0;
            for (int i = 0; i < 7; ++i)
                if (i != skipA && i != skipB) five[n++] = cards[i];
            best = std::max(best, scoreFive(five));
        }
    return best;
}

std::vector<Card> parseCards(const QString& text) {
    std::vector<Card> out;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        const int c = engine::cardFromText(word.toStdString());
        // One unreadable word empties the whole result, so a typing error in a row fails the size
        // check in comparisons() instead of testing a shorter hand.
        if (c < 0) return {};
        out.push_back(static_cast<Card>(c));
    }
    return out;
}

// Expects exactly seven cards: more would overrun the array, and fewer would leave zeros, which
// are the card 2c. comparisons() checks the size before it calls this.
Evaluator::Value evaluateCards(const std::vector<Card>& cards) {
    std::array<Card, 7> seven{};
    std::copy(cards.begin(), cards.end(), seven.begin());
    return Evaluator::shared().evaluate(std::span<const Card, 7>(seven));
}

}  // namespace

class TestEvaluator : public QObject {
    Q_OBJECT

private slots:
    void cardText() {
        for (int c = 0; c < engine::kDeckSize; ++c)
            QCOMPARE(engine::cardFromText(engine::cardText(static_cast<Card>(c))), c);
        QCOMPARE(engine::cardFromText("As"), engine::makeCard(12, 3));
        QCOMPARE(engine::cardFromText("2c"), 0);
        // Covers empty and one-letter text, an unknown rank or suit, a rank in lower case and a
        // trailing character.
        for (const char* bad : {"", "A", "1s", "Ax", "as", "Asd"}) QCOMPARE(engine::cardFromText(bad), -1);
    }

    // Every seven-card hand once, dealt incrementally as the equity
    // enumeration deals them.
    void categoryCountsOverAllHands() {
        using Hand = Evaluator::Hand;
        const Evaluator& ev = Evaluator::shared();
        std::array<std::uint64_t, Evaluator::kCategories> categories{};
        // Indexed by the value itself, so every value the evaluator returns must stay below
        // 65,536.
        std::vector<bool> seen(1 << 16, false);
        // Rising card numbers deal each of the C(52, 7) = 133,784,560 hands once. The partial
        // hands h1 to h6 are kept per level, so the innermost loop adds just one card.
        for (int a = 0; a < 46; ++a) {
            const Hand h1 = Hand{} + Card(a);
            for (int b = a + 1; b < 47; ++b) {
                const Hand h2 = h1 + Card(b);
                for (int c = b + 1; c < 48; ++c) {
                    const Hand h3 = h2 + Card(c);
                    for (int d = c + 1; d < 49; ++d) {
                        const Hand h4 = h3 + Card(d);
                        for (int e = d + 1; e < 50; ++e) {
                            const Hand h5 = h4 + Card(e);
                            for (int f = e + 1; f < 51; ++f) {
                                const Hand h6 = h5 + Card(f);
                                for (int g = f + 1; g < 52; ++g) {
                                    const Evaluator::Value v = ev.evaluate(h6 + Card(g));
                                    ++categories[Evaluator::categoryOf(v)];
                                    seen[v] = true;
                                }
                            }
                        }
                    }
                }
            }
        }
        // Ordered by category number, from high card up to straight flush, and adding up to all
        // 133,784,560 hands.
        const std::array<std::uint64_t, Evaluator::kCategories> expected = {
            23294460, 58627800, 31433400, 6461620, 6180020, 4047644, 3473184, 224848, 41584};
        for (int c = 0; c < Evaluator::kCategories; ++c) QCOMPARE(categories[c], expected[c]);
        // Seven cards reach 4,824 of the 7,462 five-card strengths.
        QCOMPARE(std::count(seen.begin(), seen.end(), true), 4824);
    }

    // The whole order, not just the categories, on a seeded sample: the
    // evaluator ranks hands exactly as the best-of-21 reference does.
    void agreesWithReferenceOnSample() {
        const Evaluator& ev = Evaluator::shared();
        // The standard fixes this engine's output, and the cards are drawn with a plain remainder
        // instead of a library distribution, so the sample is the same on every platform.
        std::mt19937_64 rng(20240601);
        std::vector<std::pair<std::uint32_t, Evaluator::Value>> scored;
        std::array<int, Evaluator::kCategories> perCategory{};
        for (int i = 0; i < 150000; ++i) {
            std::array<Card, 7> h{};
            std::uint64_t used = 0;
            for (Card& c : h) {
                int card;
                // Draws again while the card's bit is already set in `used`, so the seven cards
                // are distinct.
                do card = static_cast<int>(rng() % engine::kDeckSize);
                while (used >> card & 1);
                used |= std::uint64_t{1} << card;
                c = static_cast<Card>(card);
            }
            // These cards arrive in random order, while the exhaustive test adds them in ascending
            // order, so this also shows that the order of adding does not matter.
            Evaluator::Hand incremental;
            for (Card c : h) incremental = incremental + c;
            const Evaluator::Value v = ev.evaluate(std::span<const Card, 7>(h));
            QCOMPARE(ev.evaluate(incremental), v);
            const std::uint32_t ref = referenceSeven(h);
            // The reference keeps its category above bit 20, and its numbering must match the
            // evaluator's.
            QCOMPARE(Evaluator::categoryOf(v), static_cast<int>(ref >> 20));
            ++perCategory[Evaluator::categoryOf(v)];
            scored.emplace_back(ref, v);
        }
        // The sample must reach the rare categories for the order check to mean much.
        QVERIFY(perCategory[Evaluator::FourOfAKind] > 0 && perCategory[Evaluator::StraightFlush] > 0);
        // After sorting by reference score, comparing neighbours is enough: equal scores must
        // share one value and a higher score must have a higher value, which by transitivity
        // settles the order of every pair in the sample.
        std::sort(scored.begin(), scored.end());
        for (std::size_t i = 1; i < scored.size(); ++i) {
            const auto& [refA, a] = scored[i - 1];
            const auto& [refB, b] = scored[i];
            if (refA == refB) QCOMPARE(a, b);
            else QVERIFY2(a < b, qPrintable(QString("reference %1 < %2 but values %3, %4").arg(refA, 0, 16).arg(refB, 0, 16).arg(a).arg(b)));
        }
    }

    void comparisons_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("expected");  // sign of first against second

        QTest::newRow("wheel loses to six-high straight") << "5c 4d 3h 9s Kd" << "As 2c" << "6s 2d" << -1;
        QTest::newRow("wheel beats trips") << "5c 4d 3h 9s 9d" << "As 2c" << "9c Kd" << 1;
        QTest::newRow("broadway beats king-high straight") << "Tc Jd Qh 2s 3c" << "As Kd" << "Ks 9d" << 1;
        QTest::newRow("higher card extends board straight") << "5c 6d 7h 8s 9c" << "Tc 2d" << "Ac Kd" << 1;
        QTest::newRow("second kicker decides") << "Kc 8d 5h 3s 2c" << "As Qd" << "Ad Jc" << 1;
        QTest::newRow("board plays") << "Ac Kd Qh Js Tc" << "2c 3d" << "4h 5s" << 0;
        // Both hands play A A K K Q, so the 2 and the 3 never count.
        QTest::newRow("sixth card does not play") << "Ac Ad Kh Ks 9c" << "Qc 2d" << "Qs 3h" << 0;
        // The board's nines and fives push out the pair of fours, so the first hand plays the jack
        // as kicker and loses to the ace.
        QTest::newRow("counterfeit two pair") << "9c 9d 5h 5s Jc" << "4c 4d" << "Ah 2d" << -1;
        QTest::newRow("third pair does not play") << "8c 8d 5h 5s Kc" << "Qc Qd" << "Kd 2h" << -1;
        QTest::newRow("trips kicker") << "7c 7d 7h Ks 2c" << "Ac 3d" << "Qd 3h" << 1;
        QTest::newRow("flush beats straight") << "9h 8h 7c 2h 3d" << "Ah 4h" << "Tc Jd" << 1;
        QTest::newRow("ace-high flush beats king-high flush") << "2h 7h 9h Jc 3s" << "Ah 4h" << "Kh Qh" << 1;
        // The board alone is a ten-high flush; 3h replaces the 2h in it, and that last card wins.
        QTest::newRow("best five of six hearts") << "2h 4h 6h 8h Th" << "3h 5c" << "Kc Qd" << 1;
        QTest::newRow("full house beats flush") << "9h 9c 7h 2h 3d" << "Ah Kh" << "9d 2c" << -1;
        QTest::newRow("trips over pair beats pair over trips") << "Kc Kd 7h 7s 2c" << "Kh 3d" << "7c 2d" << 1;
        // K K K 7 7 for both: the first hand's third seven has no place in five cards.
        QTest::newRow("second trips add nothing to the full house") << "Kc Kd 7h 7s 2c" << "Kh 7d" << "Ks 2d" << 0;
        QTest::newRow("trips from a board pair make the higher full house") << "Kc 7d 7h 2s 3c" << "Kh Kd" << "7c 2d" << 1;
        QTest::newRow("quads kicker") << "9c 9d 9h 9s 2c" << "Ac 3d" << "Kc Qd" << 1;
        QTest::newRow("straight flush beats quads") << "5h 6h 7h Kc Kd" << "8h 9h" << "Kh Ks" << 1;
        QTest::newRow("steel wheel loses to seven-high straight flush") << "3h 4h 5h Kc Kd" << "Ah 2h" << "6h 7h" << -1;
        QTest::newRow("ace plays high over a pair of kickers") << "Ac 9d 6h 4s 2c" << "Kc Jd" << "Kd Th" << 1;
    }

    void comparisons() {
        QFETCH(QString, board);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, expected);
        std::vector<Card> a = parseCards(first + ' ' + board), b = parseCards(second + ' ' + board);
        QCOMPARE(a.size(), std::size_t{7});
        QCOMPARE(b.size(), std::size_t{7});
        std::vector<Card> all = a;
        // Both hands contain the same board, so only the second hand's two hole cards, which
        // parseCards left in front, are added. In the sorted nine cards, a card dealt twice would
        // stand next to its copy.
        all.insert(all.end(), b.begin(), b.begin() + 2);
        std::sort(all.begin(), all.end());
        QVERIFY2(std::adjacent_find(all.begin(), all.end()) == all.end(), "a card is dealt twice");
        const int va = evaluateCards(a), vb = evaluateCards(b);
        // Reduces the comparison to -1, 0 or 1, since the distance between two values has no
        // meaning for the test.
        QCOMPARE((va > vb) - (va < vb), expected);
    }
};

QTEST_APPLESS_MAIN(TestEvaluator)
#include "tst_evaluator.moc"

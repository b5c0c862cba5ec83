/*
 * Deals two cards near the edge of one group of a range text, and tells whether two cards belong
 * to a range. Dealing draws a side and a group, moves the group's second rank to a nearby one,
 * then picks suits to match the group. The range test goes another way: it turns the cards into a
 * grid index and looks that up in the parsed text, so it does not rely on the side that was dealt.
 */
#include "HandDealer.h"

#include "utils/RandomSource.h"

#include "HandClass.h"
#include "RangeNotation.h"

#include <QStringList>

#include <stdexcept>

namespace {

const QString kSuits = QStringLiteral("cdhs");
constexpr int kLowest = 12;

}  // namespace

const QString &HandDealer::cardStack()
{
    static const QString ranks = QStringLiteral("AKQJT98765432");
    return ranks;
}

std::optional<HandDealer::Hand> HandDealer::setUpAnswer(const QString &rangeText, RandomSource &random)
{
    QString text = rangeText;
    text.remove(QLatin1Char(' '));
    // Even an empty text splits into one empty token, so there is something to draw from; that
    // token is turned down by the size test below.
    const QStringList tokens = text.split(QLatin1Char(','));

    Hand hand;
    hand.answerType = int(random.randomRange(0, 1));
    hand.token = tokens.at(random.randomIndex(tokens.size()));
    const int high = int(cardStack().indexOf(hand.token.mid(0, 1)));
    // Searching for an empty string finds it at 0, the index of the ace, so a token such as "A"
    // would pass as a pair of aces without the size test.
    const int low = int(cardStack().indexOf(hand.token.mid(1, 1)));
    // The higher rank comes first; the other order ("KAs") would deal the same
    // card twice.
    if (high < 0 || low < 0 || high > low || hand.token.size() < 2)
        return std::nullopt;
    const bool pair = high == low;

    // Nothing lies below a deuce, and nothing above aces.
    if (low == kLowest)
        hand.answerType = 1;
    else if (low == 0)
        hand.answerType = 0;

    int rank = 0;
    if (hand.answerType == 1) {
        // Smaller indexes are higher ranks. For "A5s" low is 9, so the draw runs from 7 to 9 and
        // gives 7, 6 or 5.
        int start = std::max(low - 2, 0);
        // The second card must stay below the first: for "KQs" the start would be 0, and is moved
        // to 2, leaving only the queen.
        if (!pair && start <= high)
            start = high + 1;
        rank = int(random.randomRange(start, low));
    } else {
        // For "A5s" this draws index 10 to 12, a 4, 3 or 2. Both ends stop at the deuce, so a
        // group ending in 3 gives only the 2.
        rank = int(random.randomRange(std::min(low + 1, kLowest), std::min(low + 3, kLowest)));
    }

    QString suits = kSuits;
    const QChar s1 = suits.at(random.randomIndex(suits.size()));
    const QChar r = cardStack().at(rank);
    const QChar h = cardStack().at(high);
    if (pair) {
        // Taking the first suit out keeps a pair from being the same card twice.
        suits.remove(s1);
        const QChar s2 = suits.at(random.randomIndex(suits.size()));
        hand.card1 = QString(r) + s1;
        hand.card2 = QString(r) + s2;
    } else if (hand.token.contains(QLatin1Char('s'))) {
        hand.card1 = QString(h) + s1;
        hand.card2 = QString(r) + s1;
    } else {
        // A group without an "s" is dealt in two different suits, whether or not it carries an
        // "o".
        suits.remove(s1);
        const QChar s2 = suits.at(random.randomIndex(suits.size()));
        hand.card1 = QString(h) + s1;
        hand.card2 = QString(r) + s2;
    }
    return hand;
}

int HandDealer::handIndex(const QString &card1, const QString &card2)
{
    const int rank1 = engine::gridRank(card1.size() == 2 ? card1[0].toLatin1() : '?');
    // A code of another length gets the rank of '?', so that it is refused below and its suit
    // character is never read.
    const int rank2 = engine::gridRank(card2.size() == 2 ? card2[0].toLatin1() : '?');
    if (rank1 < 0 || rank2 < 0 || !kSuits.contains(card1.mid(1)) || !kSuits.contains(card2.mid(1)))
        throw std::invalid_argument("not a card");
    // Sorting the ranks gives the same class whichever card comes first.
    return engine::HandClass{std::min(rank1, rank2), std::max(rank1, rank2), card1[1] == card2[1]}.index();
}

bool HandDealer::inRange(const QString &rangeText, const QString &card1, const QString &card2)
{
    // The cards are read first, so a bad card throws before the range text is parsed.
    const int hand = handIndex(card1, card2);
    // Read as it was dealt from.
    QString text = rangeText;
    text.remove(QLatin1Char(' '));
    return engine::RangeNotation::parse(text.toStdString()).test(std::size_t(hand));
}

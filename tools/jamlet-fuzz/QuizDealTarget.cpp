/*
 * Deals two cards from a text with HandDealer::setUpAnswer(), checks them with dealProblem(), then
 * passes the same text and cards to inRange(). For a raw input, dealing nothing or refusing the
 * check is allowed; for a range written from random hands, both are failures. One random source,
 * seeded from the mutator, serves both deals, so the same seed repeats them.
 */
#include "QuizDealTarget.h"

#include "Mutator.h"
#include "RandomHands.h"
#include "RangeNotation.h"
#include "model/training/HandDealer.h"
#include "utils/RandomSource.h"

#include <QRegularExpression>

#include <stdexcept>

namespace {

// What is wrong with a dealt hand, or nothing.
std::string dealProblem(const QString &text, const HandDealer::Hand &hand)
{
    // Case matters and a card is exactly two characters: "Th" passes, "10h" and "tH" do not.
    static const QRegularExpression card(QStringLiteral("^[AKQJT98765432][cdhs]$"));
    if (!card.match(hand.card1).hasMatch() || !card.match(hand.card2).hasMatch())
        return "dealt " + hand.card1.toStdString() + " " + hand.card2.toStdString();
    if (hand.card1 == hand.card2)
        return "dealt the same card twice: " + hand.card1.toStdString();
    // The token is compared without blanks: from "KQs, KQo" the second item has to match as "KQo",
    // not " KQo".
    QString blankless = text;
    blankless.remove(QLatin1Char(' '));
    if (!blankless.split(QLatin1Char(',')).contains(hand.token))
        return "dealt from " + hand.token.toStdString() + ", no item of the text";
    // The index itself is not needed; only an exception tells that the cards have no place.
    try {
        HandDealer::handIndex(hand.card1, hand.card2);
    } catch (const std::invalid_argument &) {
        return "the dealt cards cannot be placed";
    }
    return {};
}

}  // namespace

std::vector<std::string> QuizDealTarget::corpus() const
{
    return {"22+,A2s+,K9s+,A8o+,KTo+", "AA", "32o", "KQs", "88+,66,ATs+,A5s,A4s,KTs+,QTs+,JTs,AQo+", "T9s,98s,87s"};
}

std::vector<std::string> QuizDealTarget::words() const
{
    return {",", "+", "s", "o", " ", "A", "2", "AK", "KA", "AKs", "32s", "22", "AA+", "x"};
}

FuzzTarget::Outcome QuizDealTarget::run(const std::string &input, Mutator &mutator)
{
    Outcome outcome;
    const QString text = QString::fromUtf8(input.data(), qsizetype(input.size()));
    RandomSource random(std::uniform_int_distribution<quint64>()(mutator.random()));
    // No hand is a valid result here and leaves the input unaccepted.
    if (const std::optional<HandDealer::Hand> hand = HandDealer::setUpAnswer(text, random)) {
        outcome.accepted = true;
        outcome.failure = dealProblem(text, *hand);
        if (!outcome.failure.empty())
            return outcome;
        // The answer is not looked at. The text may be refused, as long as the error says
        // something.
        try {
            HandDealer::inRange(text, hand->card1, hand->card2);
        } catch (const std::invalid_argument &error) {
            if (std::string(error.what()).empty())
                outcome.failure = "a text the quiz cannot read is refused without a message";
        }
    }
    if (!outcome.failure.empty())
        return outcome;

    // A range as the database stores it always deals, and can be checked.
    const std::string written = engine::RangeNotation::format(randomHands(mutator.random()));
    // An empty set of hands leaves no item to deal from.
    if (written.empty())
        return outcome;
    const QString range = QString::fromStdString(written);
    const std::optional<HandDealer::Hand> hand = HandDealer::setUpAnswer(range, random);
    if (!hand)
        return {outcome.accepted, "nothing dealt from " + written};
    outcome.failure = dealProblem(range, *hand);
    // Unlike above, a refusal is a failure now, because the text came from format().
    if (outcome.failure.empty()) {
        try {
            HandDealer::inRange(range, hand->card1, hand->card2);
        } catch (const std::invalid_argument &error) {
            outcome.failure = "dealing from " + written + ": " + error.what();
        }
    }
    if (!outcome.failure.empty())
        outcome.failure = "dealing from " + written + ": " + outcome.failure;
    return outcome;
}

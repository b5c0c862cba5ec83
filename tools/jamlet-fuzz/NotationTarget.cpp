/*
 * Reads each input with RangeNotation::parse() and, when hands come out, writes them with format()
 * and reads them again. A second round trip starts from random hands, so format() is also tried on
 * sets the inputs may not reach. The first failure ends the run.
 */
#include "NotationTarget.h"

#include "Mutator.h"
#include "RandomHands.h"
#include "RangeNotation.h"

#include <stdexcept>

using engine::HandSet;
using engine::RangeNotation;

std::vector<std::string> NotationTarget::corpus() const
{
    return {"22+,A2s+,K9s+,A8o+,KTo+", "AA", "KQs", "T9o", "55+,A5s+,A9o+", "22+,A2s+,K2s+,Q2s+,A2o+,K5o+",
            "AKs,AKo,KK,QQ+", ""};
}

std::vector<std::string> NotationTarget::words() const
{
    return {",", "+", "s", "o", "A", "K", "T", "2", "AA", "22+", "A2s+", "KTo+", ",,", "s+", "o+", "AKs"};
}

FuzzTarget::Outcome NotationTarget::run(const std::string &input, Mutator &mutator)
{
    Outcome outcome;
    try {
        const HandSet hands = RangeNotation::parse(input);
        outcome.accepted = true;
        // An empty text may mean no hands; any other must give some or be refused. Hands are
        // compared, not texts, because different texts can name the same hands.
        if (!input.empty() && hands.none())
            outcome.failure = "a non-empty text was read as no hands";
        else if (RangeNotation::parse(RangeNotation::format(hands)) != hands)
            outcome.failure = "the hands read, written out and read again differ: " + RangeNotation::format(hands);
    } catch (const std::invalid_argument &error) {
        // The message must begin with these words; finding them further in is a failure.
        const std::string message = error.what();
        if (message.find("malformed range token \"") != 0)
            outcome.failure = "a refusal that does not name the token: " + message;
    } catch (const std::exception &error) {
        outcome.failure = std::string("an error of the wrong kind: ") + error.what();
    }
    if (!outcome.failure.empty())
        return outcome;

    // What the notation writes it must read back, for any set of hands.
    const HandSet hands = randomHands(mutator.random());
    const std::string text = RangeNotation::format(hands);
    // Every exception counts as a failure here, a refusal included, because format() wrote the
    // text itself.
    try {
        if (RangeNotation::parse(text) != hands)
            outcome.failure = "the written text " + text + " reads back as other hands";
    } catch (const std::exception &error) {
        outcome.failure = "the written text " + text + " is refused: " + error.what();
    }
    return outcome;
}

#pragma once

#include "FuzzTarget.h"

// The quiz's dealing of the hero's two cards from one drawn item of a range
// text: an item that does not start with two ranks, higher first, deals
// nothing; any other gives two different real cards that the range notation
// can place. A text the notation writes always deals.
class QuizDealTarget : public FuzzTarget
{
public:
    std::string name() const override { return "quiz-deal"; }
    std::string summary() const override { return "range texts the training quiz deals the hero's cards from"; }
    std::vector<std::string> corpus() const override;
    std::vector<std::string> words() const override;
    Outcome run(const std::string &input, Mutator &mutator) override;
};

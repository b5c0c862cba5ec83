#pragma once

#include "FuzzTarget.h"

// The app's grouping of a range text into the grid's rows: any text is
// grouped or, when empty, refused with an error; every row holds only items of
// its own kind; a text the notation writes loses no item on the way.
class GridRowsTarget : public FuzzTarget
{
public:
    std::string name() const override { return "grid-rows"; }
    std::string summary() const override { return "range texts grouped into the result grid's rows"; }
    std::vector<std::string> corpus() const override;
    std::vector<std::string> words() const override;
    Outcome run(const std::string &input, Mutator &mutator) override;
};

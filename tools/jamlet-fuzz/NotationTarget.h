#pragma once

#include "FuzzTarget.h"

// The engine's range notation parser: a text is read into hands or refused
// with an error that names the bad token; what is read and written again
// reads back the same.
class NotationTarget : public FuzzTarget
{
public:
    std::string name() const override { return "notation"; }
    std::string summary() const override { return "range texts read by the engine's notation parser"; }
    std::vector<std::string> corpus() const override;
    std::vector<std::string> words() const override;
    Outcome run(const std::string &input, Mutator &mutator) override;
};

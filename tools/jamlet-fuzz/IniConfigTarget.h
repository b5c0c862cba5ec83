#pragma once

#include "FuzzTarget.h"

// The engine's reader of the shipped settings file: whatever comes before
// it, a section header and a key line that follow are read as written.
class IniConfigTarget : public FuzzTarget
{
public:
    std::string name() const override { return "ini"; }
    std::string summary() const override { return "settings files read by the engine's INI reader"; }
    std::vector<std::string> corpus() const override;
    std::vector<std::string> words() const override;
    Outcome run(const std::string &input, Mutator &mutator) override;
};

#pragma once

#include <string>
#include <vector>

class Mutator;

// One parser of outside text under the fuzzer: the inputs it starts from, the
// words of its language, and the properties every input must keep.
class FuzzTarget
{
public:
    struct Outcome
    {
        bool accepted = false;
        std::string failure;  // empty while every property held
    };

    virtual ~FuzzTarget() = default;
    virtual std::string name() const = 0;
    virtual std::string summary() const = 0;
    virtual std::vector<std::string> corpus() const = 0;
    virtual std::vector<std::string> words() const = 0;
    // Feeds one input; the mutator's random source serves any further choice.
    virtual Outcome run(const std::string &input, Mutator &mutator) = 0;
};

/*
 * Parses each input twice: alone, where a database key decides whether it counts as accepted, and
 * with a section and key line added, whose value must come back unchanged.
 */
#include "IniConfigTarget.h"

#include "IniConfig.h"
#include "IniWords.h"
#include "Mutator.h"

std::vector<std::string> IniConfigTarget::corpus() const
{
    return IniWords::corpus();
}

std::vector<std::string> IniConfigTarget::words() const
{
    return IniWords::words();
}

FuzzTarget::Outcome IniConfigTarget::run(const std::string &input, Mutator &mutator)
{
    Outcome outcome;
    const engine::IniConfig read = engine::IniConfig::parse(input);
    outcome.accepted = read.value("database", "key").has_value();

    const std::string value = IniWords::plainValue(mutator.random());
    // The first line end closes a line the input left open. Blanks around the value must be
    // trimmed, those inside it kept.
    const engine::IniConfig probed = engine::IniConfig::parse(input + "\n[fuzz probe]\n  key =\t" + value + " \n");
    if (probed.value("fuzz probe", "key") != value)
        outcome.failure = "a key line after the text is not read as written: " +
            probed.value("fuzz probe", "key").value_or("(absent)");
    return outcome;
}

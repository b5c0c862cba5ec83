/*
 * Turns the words after a command's name into lookups by option name. The constructor does all the
 * checking of names and missing values, while numbers are parsed only when asked for, so a
 * malformed one throws at that later call.
 */
#include "CommandLine.h"

#include <algorithm>
#include <stdexcept>

CommandLine::CommandLine(const std::vector<std::string>& args, const std::vector<std::string>& known,
                         const std::vector<std::string>& flags) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        // Flags are tested first because they take no following word; a name in both lists would
        // count as a flag.
        if (word.rfind("--", 0) == 0 && std::find(flags.begin(), flags.end(), word.substr(2)) != flags.end()) {
            flags_.insert(word.substr(2));
            continue;
        }
        if (word.rfind("--", 0) != 0 || std::find(known.begin(), known.end(), word.substr(2)) == known.end())
            throw std::invalid_argument("unknown option " + word);
        if (i + 1 >= args.size()) throw std::invalid_argument(word + " needs a value");
        // The next word is taken as it stands, even if it begins with "--". A repeated option
        // keeps its last value.
        values_[word.substr(2)] = args[++i];
    }
}

std::optional<std::string> CommandLine::value(const std::string& name) const {
    const auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string CommandLine::value(const std::string& name, const std::string& fallback) const {
    return value(name).value_or(fallback);
}

double CommandLine::number(const std::string& name, double fallback) const {
    const auto v = value(name);
    if (!v) return fallback;
    std::size_t used = 0;
    double x = 0;
    try {
        x = std::stod(*v, &used);
    } catch (const std::exception&) {
        // Unparsable or out-of-range text falls through to the common error below.
        used = 0;
    }
    // The whole text must be consumed: "12abc" stops at 2 of 5 characters and is rejected. Empty
    // text needs its own test, since there 0 equals its size.
    if (used != v->size() || v->empty()) throw std::invalid_argument("--" + name + " needs a number, not " + *v);
    return x;
}

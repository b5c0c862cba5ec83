#pragma once
// "--name value" options of one rangegen command.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class CommandLine {
public:
    // args: the words after the command's name. Throws std::invalid_argument
    // on a word that is not an option of `known` or of `flags` (options
    // without a value), or an option of `known` without a value.
    CommandLine(const std::vector<std::string>& args, const std::vector<std::string>& known,
                const std::vector<std::string>& flags = {});

    bool flag(const std::string& name) const { return flags_.count(name) > 0; }
    std::optional<std::string> value(const std::string& name) const;
    std::string value(const std::string& name, const std::string& fallback) const;
    double number(const std::string& name, double fallback) const;

private:
    std::map<std::string, std::string> values_;
    std::set<std::string> flags_;
};

#pragma once
// A minimal reader for the project's settings file (config/jamlet.ini):
// "[section]" headers, "key=value" lines, ';' or '#' comment lines.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class IniConfig {
public:
    // Throws std::runtime_error when the file cannot be read.
    static IniConfig load(const std::string& path);
    static IniConfig parse(std::string_view text);

    std::optional<std::string> value(const std::string& section, const std::string& key) const;

    // The settings file of the source tree, which the app ships beside itself.
    static std::string defaultPath();

private:
    std::map<std::string, std::string> values_;  // "section/key" -> value
};

}  // namespace engine

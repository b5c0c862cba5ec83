/*
 * Flattens settings text into one map from section and key to value. load() reads the whole file
 * and passes it to parse(), which remembers the latest header while it walks the lines; value()
 * rebuilds the same joined key to look an entry up.
 */
#include "IniConfig.h"

#include "ProjectFiles.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

std::string_view trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

IniConfig IniConfig::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read settings file " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

IniConfig IniConfig::parse(std::string_view text) {
    IniConfig config;
    std::string section;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = trim(text.substr(0, end));
        // A last line without a newline leaves nothing to read, which ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            section = std::string(trim(line.substr(1, line.size() - 2)));
            continue;
        }
        // The first '=' splits the line, so "a = b=c" stores "b=c" under "a". Lines without one
        // are ignored silently.
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string key(trim(line.substr(0, eq)));
        // A repeated key takes its last value, and keys ahead of any header are filed under an
        // empty section.
        config.values_[section + '/' + key] = std::string(trim(line.substr(eq + 1)));
    }
    return config;
}

std::optional<std::string> IniConfig::value(const std::string& section, const std::string& key) const {
    const auto it = values_.find(section + '/' + key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string IniConfig::defaultPath() { return projectFile("config/jamlet.ini"); }

}  // namespace engine

#pragma once
// The options the equity commands share: build a table (--threads N,
// --out PATH), or show one entry of it (--show and the hand classes,
// --table PATH).
#include <cstddef>
#include <string>
#include <vector>

struct EquityOptions {
    std::string out, table;
    std::vector<std::string> shown;  // the classes after --show; empty to build
    unsigned threads = 0;            // 0: every core

    // argc/argv as a command's own (argv[0] is its name); `hands`: how many
    // classes --show takes. Throws std::invalid_argument saying what is wrong.
    static EquityOptions parse(int argc, char** argv, std::size_t hands, const std::string& defaultPath);
};

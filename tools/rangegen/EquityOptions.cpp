/*
 * Walks the arguments once, left to right, overwriting defaults as options appear, so a repeated
 * option keeps its last value. Anything unrecognised throws.
 */
#include "EquityOptions.h"

#include <stdexcept>
#include <string_view>

EquityOptions EquityOptions::parse(int argc, char** argv, std::size_t hands, const std::string& defaultPath) {
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    EquityOptions o{defaultPath, defaultPath, {}, 0};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // False for the last argument, so a trailing --out falls through to the
        // unexpected-argument error.
        const bool hasValue = i + 1 < args.size();
        if (arg == "--show") {
            // With hands = 2 and --show at index 0, at least three arguments are needed.
            if (i + hands >= args.size()) throw std::invalid_argument("--show takes " + std::to_string(hands) + " hands");
            o.shown.assign(args.begin() + static_cast<std::ptrdiff_t>(i + 1), args.begin() + static_cast<std::ptrdiff_t>(i + 1 + hands));
            // Skips the hands just taken; the loop's own ++i then steps past --show.
            i += hands;
        } else if (arg == "--out" && hasValue) {
            o.out = args[++i];
        } else if (arg == "--table" && hasValue) {
            o.table = args[++i];
        } else if (arg == "--threads" && hasValue) {
            const std::string value(args[++i]);
            try {
                o.threads = static_cast<unsigned>(std::stoul(value));
            } catch (const std::exception&) {
                throw std::invalid_argument("not a thread count: " + value);
            }
        } else {
            throw std::invalid_argument("unexpected argument: " + std::string(arg));
        }
    }
    return o;
}

/*
 * Writes and reads the mixed classes of a row. Both directions need the same hand set, because a
 * class left out of the text takes its side from there.
 */
#include "MixNotation.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace engine {

std::string MixNotation::format(const ClassVector& frequencies) {
    HandSet rounded;
    for (int h = 0; h < kClasses; ++h) rounded[h] = frequencies[h] >= 0.5;
    return format(frequencies, rounded);
}

std::string MixNotation::format(const ClassVector& frequencies, const HandSet& hands) {
    std::string out;
    for (int h = 0; h < kClasses; ++h) {
        char value[16];
        std::snprintf(value, sizeof value, "%.3f", frequencies[h]);
        std::string_view v = value;
        // A tiny negative frequency prints with a sign and would otherwise miss the comparison
        // below.
        if (v == "-0.000") v = "0.000";
        // Compared as text, after rounding: 0.9996 is left out when the range holds the hand and
        // listed as "1.000" when it does not.
        if (v == (hands[h] ? "1.000" : "0.000")) continue;
        if (!out.empty()) out += ' ';
        out += HandClass::fromIndex(h).name();
        out += ':';
        out += v;
    }
    return out;
}

ClassVector MixNotation::frequencies(std::string_view mix, const HandSet& hands) {
    ClassVector out{};
    for (int h = 0; h < kClasses; ++h) out[h] = hands[h] ? 1.0 : 0.0;
    while (!mix.empty()) {
        const std::size_t end = std::min(mix.find(' '), mix.size());
        const std::string_view entry = mix.substr(0, end);
        // One space is dropped with each entry, so a doubled space yields an empty entry, which is
        // refused.
        mix.remove_prefix(std::min(end + 1, mix.size()));
        const std::size_t colon = entry.find(':');
        const int h = colon == std::string_view::npos ? -1 : classIndexFromName(entry.substr(0, colon));
        double f = -1;
        if (h >= 0) {
            const std::string_view v = entry.substr(colon + 1);
            const auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), f);
            if (ec != std::errc() || ptr != v.data() + v.size()) f = -1;
        }
        // Negated so that a parsed NaN fails as well.
        if (h < 0 || !(f >= 0 && f <= 1)) throw std::invalid_argument("malformed mix entry '" + std::string(entry) + "'");
        out[h] = f;
    }
    return out;
}

}  // namespace engine

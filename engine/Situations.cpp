/*
 * Converts table sizes, ante percentages and stack depths to and from the forms the grid uses,
 * with no state shared between calls. Stacks are held as whole tenths, so their texts need no
 * floating-point rounding. Reading a stack text reuses the formatter that writes it, which keeps
 * the two directions in step.
 */
#include "Situations.h"

#include <charconv>
#include <stdexcept>

namespace engine {

namespace {
constexpr std::array<std::string_view, 9> kShoveSeats{"UTG", "UTG+1", "UTG+2", "UTG+3", "LJ",
                                                      "HJ",  "CO",    "BTN",   "SB"};
constexpr int kLateSeats = 5;  // LJ, HJ, CO, BTN, SB are in play from six players up
}  // namespace

std::vector<std::string> Situations::seats(int players) {
    if (players < kMinPlayers || players > kMaxPlayers)
        throw std::invalid_argument("table size must be 2 to 10 players");
    std::vector<std::string> out;
    const int shovers = players - 1;
    // Eight players give 7 shovers, 2 of them early: UTG and UTG+1, then LJ to SB.
    const int early = shovers > kLateSeats ? shovers - kLateSeats : 0;
    for (int i = 0; i < early; ++i) out.emplace_back(kShoveSeats[i]);
    // Three players start at index 9 - 2 = 7, BTN.
    for (int i = kShoveSeats.size() - (shovers - early); i < int(kShoveSeats.size()); ++i)
        out.emplace_back(kShoveSeats[i]);
    out.emplace_back("BB");
    return out;
}

double Situations::anteBigBlinds(std::string_view anteText) {
    double percent = 0;
    const auto [end, ec] = std::from_chars(anteText.data(), anteText.data() + anteText.size(), percent);
    // from_chars stops quietly at trailing text, so "12.5%" is caught only by the end check.
    if (ec != std::errc{} || end != anteText.data() + anteText.size() || percent < 0 || percent >= 100)
        throw std::invalid_argument("malformed ante \"" + std::string(anteText) + "\"");
    return percent / 100.0;
}

std::string Situations::stackText(int tenths) {
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10) text += '.' + std::to_string(tenths % 10);
    return text;
}

int Situations::stackTenths(std::string_view text) {
    // Only the exact spelling matches: "5" gives 50, "5.0" throws.
    for (int t = kMinStackTenths; t <= kMaxStackTenths; ++t)
        if (stackText(t) == text) return t;
    throw std::invalid_argument("stack \"" + std::string(text) + "\" is not on the 0.1 BB grid from 1 to 25");
}

}  // namespace engine

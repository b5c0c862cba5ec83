#pragma once
// The grid of situations the shipped database answers: table sizes 2 to 10,
// five antes and stacks from 1 to 25 big blinds in steps of 0.1, with the
// texts the app's queries compare them by.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Situations {
public:
    static constexpr int kMinPlayers = 2;
    static constexpr int kMaxPlayers = 10;
    static constexpr int kMinStackTenths = 10;   // 1 BB
    static constexpr int kMaxStackTenths = 250;  // 25 BB
    static constexpr int kStacks = kMaxStackTenths - kMinStackTenths + 1;
    static constexpr std::array<std::string_view, 5> kAnteTexts{"0", "10", "12.5", "16.666", "25"};

    // Seat codes in the order they act before the flop: the seats that can
    // shove (the last players - 1 of UTG ... SB at that table size), then "BB".
    static std::vector<std::string> seats(int players);

    // Ante in big blinds of an ante text (percent of the big blind): "16.666" is 0.16666.
    static double anteBigBlinds(std::string_view anteText);

    // "1", "1.1", ..., "9.9", "10", "10.1", ..., "25".
    static std::string stackText(int tenths);
    static double stackBigBlinds(int tenths) { return tenths / 10.0; }
    // Inverse of stackText; throws std::invalid_argument for a text off the grid.
    static int stackTenths(std::string_view text);
};

}  // namespace engine

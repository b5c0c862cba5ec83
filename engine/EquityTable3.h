#pragma once
// Exact three-way all-in equity of every unordered triple of the 169
// classes (818,805 of them, a class may appear more than once), with card
// removal among the three hands, computed once and stored in a data file.
#include "HandClass.h"
#include "ThreeWayEquity.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class EquityTable3 {
public:
    static constexpr std::size_t kTriples = std::size_t{kClasses} * (kClasses + 1) * (kClasses + 2) / 6;
    static constexpr std::uint32_t kFileVersion = 2;

    // Every triple on `threads` threads (0: every core); `progress` is called
    // from the calling thread with the finished share, ending with 1.
    static EquityTable3 compute(unsigned threads, const std::function<void(double)>& progress = {});

    // Throws std::runtime_error on a missing, truncated, corrupt or wrong-version file.
    static EquityTable3 load(const std::string& path);
    void save(const std::string& path) const;
    static std::string defaultPath();

    // The classes in any order; the shares come back in that order.
    ThreeWayCounts counts(int a, int b, int c) const;
    // Hand i's share of the pot (0 to 1) for i = 0, 1, 2, in the order given.
    std::array<double, 3> equities(int a, int b, int c) const;
    // Deals of the three classes (combos with no card twice): the card-removal weight.
    std::uint64_t deals(int a, int b, int c) const;

private:
    struct Entry {
        std::array<std::uint64_t, 3> sixths{};  // of the classes in increasing order
        std::array<std::uint32_t, 4> splits{};  // the same order: {0, 1}, {0, 2}, {1, 2}, all three
        std::uint32_t deals = 0;
    };
    EquityTable3();
    // Index of the triple a <= b <= c in row order.
    std::size_t index(int a, int b, int c) const { return firstOfPair_[a * kClasses + b] + static_cast<std::size_t>(c - b); }
    // The entry of a triple and where each class given sits in it.
    const Entry& find(int a, int b, int c, std::array<int, 3>& place) const;

    std::vector<std::uint32_t> firstOfPair_;  // index of (a, b, b)
    std::vector<Entry> entries_;
};

}  // namespace engine

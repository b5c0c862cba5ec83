#pragma once
// Exact heads-up all-in equity between the 169 starting-hand classes: for
// every ordered pair of classes, wins, ties and losses of the first class
// summed over every compatible pair of combos and every five-card board.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct MatchupCounts {
    std::uint64_t win = 0, tie = 0, lose = 0;  // first hand's view
    std::uint64_t total() const { return win + tie + lose; }
    bool operator==(const MatchupCounts&) const = default;
};

class EquityTable {
public:
    // Boards dealt from the 48 cards left once both hands are out: C(48, 5).
    static constexpr std::uint64_t kBoardsPerComboPair = 1712304;
    static constexpr std::uint32_t kFileVersion = 1;

    // Full enumeration on `threads` threads (0: every core); `progress` is
    // called from the calling thread with the finished share, ending with 1.
    static EquityTable compute(unsigned threads, const std::function<void(double)>& progress = {});
    // One ordered class pair alone, on the calling thread (cheap next to the table).
    static MatchupCounts computeMatchup(int a, int b);

    // Throws std::runtime_error on a missing, truncated, corrupt or wrong-version file.
    static EquityTable load(const std::string& path);
    void save(const std::string& path) const;
    static std::string defaultPath();

    const MatchupCounts& counts(int a, int b) const { return counts_[slot(a, b)]; }
    // (win + tie / 2) / (win + tie + lose); 0 when no pair of combos is compatible.
    double equity(int a, int b) const { return equity_[slot(a, b)]; }
    // Compatible (combo of a, combo of b) pairs: the card-removal weight.
    int comboPairs(int a, int b) const { return comboPairs_[slot(a, b)]; }

private:
    EquityTable();
    static int slot(int a, int b) { return a * 169 + b; }
    void setPair(int a, int b, const MatchupCounts& c);
    void deriveWeights();

    std::vector<MatchupCounts> counts_;
    std::vector<double> equity_;
    std::vector<int> comboPairs_;
};

}  // namespace engine

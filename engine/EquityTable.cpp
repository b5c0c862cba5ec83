#include "EquityTable.h"

#include "Cards.h"
#include "Evaluator.h"
#include "HandClass.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <unordered_map>

namespace engine {
namespace {

// Two hands as one number, each hand's higher card first: 6 bits a card.
std::uint32_t encode(HoleCards x, HoleCards y) {
    return std::uint32_t{x.first} << 18 | std::uint32_t{x.second} << 12 | std::uint32_t{y.first} << 6 | y.second;
}

HoleCards decodeFirst(std::uint32_t code) { return {Card(code >> 18 & 63), Card(code >> 12 & 63)}; }
HoleCards decodeSecond(std::uint32_t code) { return {Card(code >> 6 & 63), Card(code & 63)}; }

HoleCards ordered(Card a, Card b) { return a > b ? HoleCards{a, b} : HoleCards{b, a}; }

// All 24 relabellings of the suits.
std::array<std::array<int, kSuits>, 24> suitPermutations() {
    std::array<std::array<int, kSuits>, 24> out{};
    std::array<int, kSuits> p{0, 1, 2, 3};
    int i = 0;
    do out[i++] = p;
    while (std::next_permutation(p.begin(), p.end()));
    return out;
}

// A pair of hands up to relabelling the suits and swapping the hands: the
// smallest code over all of them, and whether that code lists the hands
// swapped. Equal codes have equal board counts, so each is enumerated once.
struct CanonicalPair {
    std::uint32_t code = 0;
    bool swapped = false;
};

CanonicalPair canonical(HoleCards x, HoleCards y) {
    static const auto perms = suitPermutations();
    CanonicalPair best{~std::uint32_t{0}, false};
    for (const auto& p : perms) {
        auto map = [&](Card c) { return makeCard(rankOf(c), p[suitOf(c)]); };
        const HoleCards px = ordered(map(x.first), map(x.second));
        const HoleCards py = ordered(map(y.first), map(y.second));
        if (const auto c = encode(px, py); c < best.code) best = {c, false};
        if (const auto c = encode(py, px); c < best.code) best = {c, true};
    }
    return best;
}

struct BoardCounts {
    std::uint32_t win = 0, tie = 0;
};

// Every board of five from the 48 cards the two hands leave.
BoardCounts enumerateBoards(const Evaluator& ev, HoleCards x, HoleCards y) {
    using Hand = Evaluator::Hand;
    std::array<Card, 48> live{};
    int n = 0;
    for (int c = 0; c < kDeckSize; ++c)
        if (c != x.first && c != x.second && c != y.first && c != y.second) live[n++] = static_cast<Card>(c);
    std::array<std::uint64_t, 48> liveKeys{};
    for (int i = 0; i < 48; ++i) liveKeys[i] = evaluator_keys::kCardKeys[live[i]];

    const Hand hx = Hand{} + x.first + x.second;
    const Hand hy = Hand{} + y.first + y.second;
    std::uint32_t win = 0, tie = 0;
    for (int i = 0; i < 44; ++i) {
        const Hand b1 = Hand{} + live[i];
        for (int j = i + 1; j < 45; ++j) {
            const Hand b2 = b1 + live[j];
            for (int k = j + 1; k < 46; ++k) {
                const Hand b3 = b2 + live[k];
                for (int l = k + 1; l < 47; ++l) {
                    const Hand b4 = b3 + live[l];
                    const Hand px = hx + b4, py = hy + b4;
                    // With no four of a suit among six cards, the seventh
                    // cannot make a flush: the rank table alone decides.
                    if (!Evaluator::suitHasAtLeast(px, 4) && !Evaluator::suitHasAtLeast(py, 4)) {
                        for (int m = l + 1; m < 48; ++m) {
                            const auto vx = ev.rankValue(Hand{px.key + liveKeys[m], 0});
                            const auto vy = ev.rankValue(Hand{py.key + liveKeys[m], 0});
                            win += vx > vy;
                            tie += vx == vy;
                        }
                    } else {
                        for (int m = l + 1; m < 48; ++m) {
                            const auto vx = ev.evaluate(px + live[m]);
                            const auto vy = ev.evaluate(py + live[m]);
                            win += vx > vy;
                            tie += vx == vy;
                        }
                    }
                }
            }
        }
    }
    return {win, tie};
}

MatchupCounts oriented(const BoardCounts& b, bool swapped) {
    const std::uint64_t win = b.win, tie = b.tie, lose = EquityTable::kBoardsPerComboPair - b.win - b.tie;
    return swapped ? MatchupCounts{lose, tie, win} : MatchupCounts{win, tie, lose};
}

void add(MatchupCounts& into, const MatchupCounts& c) {
    into.win += c.win;
    into.tie += c.tie;
    into.lose += c.lose;
}

// The distinct canonical pairs behind a set of class pairs, and for each
// class pair which of them (in which orientation) make up its combo pairs.
class MatchupPlan {
public:
    void addClassPair(int a, int b) {
        auto& uses = uses_.emplace_back();
        pairs_.emplace_back(a, b);
        for (const HoleCards& x : combosOf(HandClass::fromIndex(a)))
            for (const HoleCards& y : combosOf(HandClass::fromIndex(b))) {
                if (x.overlaps(y)) continue;
                const CanonicalPair c = canonical(x, y);
                const auto [it, fresh] = jobOf_.try_emplace(c.code, static_cast<int>(jobs_.size()));
                if (fresh) jobs_.push_back(c.code);
                uses.push_back({it->second, c.swapped});
            }
    }
    std::size_t jobs() const { return jobs_.size(); }
    std::uint32_t job(std::size_t i) const { return jobs_[i]; }
    std::size_t classPairs() const { return pairs_.size(); }
    std::pair<int, int> classPair(std::size_t i) const { return pairs_[i]; }
    MatchupCounts total(std::size_t classPair, const std::vector<BoardCounts>& results) const {
        MatchupCounts sum;
        for (const Use& u : uses_[classPair]) add(sum, oriented(results[u.job], u.swapped));
        return sum;
    }

private:
    struct Use {
        int job;
        bool swapped;
    };
    std::unordered_map<std::uint32_t, int> jobOf_;
    std::vector<std::uint32_t> jobs_;
    std::vector<std::pair<int, int>> pairs_;
    std::vector<std::vector<Use>> uses_;
};

BoardCounts runJob(const Evaluator& ev, std::uint32_t code) {
    return enumerateBoards(ev, decodeFirst(code), decodeSecond(code));
}

// File layout, little-endian: magic, version, class count, boards per combo
// pair, stored pairs; then win, tie, lose (32 bits each) for every class pair a <= b in
// row order; then a 64-bit checksum of all the bytes before it.
constexpr char kMagic[4] = {'J', 'E', 'Q', 'T'};
constexpr std::size_t kHeaderBytes = 20;
constexpr std::size_t kStoredPairs = kClasses * (kClasses + 1) / 2;
constexpr std::size_t kFileBytes = kHeaderBytes + kStoredPairs * 12 + 8;
static_assert(kFileBytes % 8 == 0);

// FNV-1a over little-endian 64-bit words (the file is a whole number of them).
std::uint64_t checksum(const unsigned char* data, std::size_t size) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        std::uint64_t w = 0;
        for (int b = 7; b >= 0; --b) w = w << 8 | data[i + b];
        h = (h ^ w) * 0x100000001b3ull;
    }
    return h;
}

void put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void put64(std::vector<unsigned char>& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
std::uint64_t get(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

}  // namespace

EquityTable::EquityTable()
    : counts_(kClasses * kClasses), equity_(kClasses * kClasses, 0.0), comboPairs_(kClasses * kClasses, 0) {}

void EquityTable::setPair(int a, int b, const MatchupCounts& c) {
    counts_[slot(a, b)] = c;
    counts_[slot(b, a)] = {c.lose, c.tie, c.win};
}

void EquityTable::deriveWeights() {
    for (std::size_t i = 0; i < counts_.size(); ++i) {
        const MatchupCounts& c = counts_[i];
        const std::uint64_t total = c.total();
        comboPairs_[i] = static_cast<int>(total / kBoardsPerComboPair);
        equity_[i] = total == 0 ? 0.0 : (static_cast<double>(c.win) + 0.5 * static_cast<double>(c.tie)) / static_cast<double>(total);
    }
}

EquityTable EquityTable::compute(unsigned threads, const std::function<void(double)>& progress) {
    MatchupPlan plan;
    for (int a = 0; a < kClasses; ++a)
        for (int b = a; b < kClasses; ++b) plan.addClassPair(a, b);

    const Evaluator& ev = Evaluator::shared();
    std::vector<BoardCounts> results(plan.jobs());
    std::atomic<std::size_t> next{0}, done{0};
    auto worker = [&] {
        for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < plan.jobs();) {
            results[i] = runJob(ev, plan.job(i));
            done.fetch_add(1, std::memory_order_release);
        }
    };
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::jthread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
    if (progress) {
        while (done.load(std::memory_order_acquire) < plan.jobs()) {
            progress(static_cast<double>(done.load()) / static_cast<double>(plan.jobs()));
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
    pool.clear();

    EquityTable table;
    for (std::size_t p = 0; p < plan.classPairs(); ++p) {
        const auto [a, b] = plan.classPair(p);
        table.setPair(a, b, plan.total(p, results));
    }
    table.deriveWeights();
    if (progress) progress(1.0);
    return table;
}

MatchupCounts EquityTable::computeMatchup(int a, int b) {
    if (a < 0 || b < 0 || a >= kClasses || b >= kClasses) throw std::out_of_range("equity table: no such hand class");
    MatchupPlan plan;
    plan.addClassPair(a, b);
    std::vector<BoardCounts> results;
    for (std::size_t i = 0; i < plan.jobs(); ++i) results.push_back(runJob(Evaluator::shared(), plan.job(i)));
    return plan.total(0, results);
}

void EquityTable::save(const std::string& path) const {
    std::vector<unsigned char> bytes(std::begin(kMagic), std::end(kMagic));
    put32(bytes, kFileVersion);
    put32(bytes, kClasses);
    put32(bytes, static_cast<std::uint32_t>(kBoardsPerComboPair));
    put32(bytes, static_cast<std::uint32_t>(kStoredPairs));
    for (int a = 0; a < kClasses; ++a)
        for (int b = a; b < kClasses; ++b) {
            const MatchupCounts& c = counts(a, b);
            put32(bytes, static_cast<std::uint32_t>(c.win));
            put32(bytes, static_cast<std::uint32_t>(c.tie));
            put32(bytes, static_cast<std::uint32_t>(c.lose));
        }
    put64(bytes, checksum(bytes.data(), bytes.size()));

    // Written beside the target and renamed, so a failed run never leaves half a file.
    const std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("equity table: cannot write " + temp);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        throw std::runtime_error("equity table: cannot write " + path);
    }
}

EquityTable EquityTable::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("equity table: cannot open " + path);
    std::vector<unsigned char> bytes(kFileBytes + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const auto size = static_cast<std::size_t>(in.gcount());

    if (size < 8 || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        throw std::runtime_error("equity table: " + path + " is not an equity table");
    if (get(bytes.data() + 4, 4) != kFileVersion)
        throw std::runtime_error("equity table: " + path + " has version " + std::to_string(get(bytes.data() + 4, 4)) +
                                 ", expected " + std::to_string(kFileVersion));
    if (size < kHeaderBytes + 8)
        throw std::runtime_error("equity table: " + path + " is truncated");
    if (get(bytes.data() + 8, 4) != kClasses || get(bytes.data() + 12, 4) != kBoardsPerComboPair ||
        get(bytes.data() + 16, 4) != kStoredPairs)
        throw std::runtime_error("equity table: " + path + " describes another game");
    if (size != kFileBytes) throw std::runtime_error("equity table: " + path + " is truncated or too long");
    if (get(bytes.data() + kFileBytes - 8, 8) != checksum(bytes.data(), kFileBytes - 8))
        throw std::runtime_error("equity table: " + path + " is corrupt");

    EquityTable table;
    const unsigned char* p = bytes.data() + kHeaderBytes;
    for (int a = 0; a < kClasses; ++a)
        for (int b = a; b < kClasses; ++b, p += 12) {
            const MatchupCounts c{get(p, 4), get(p + 4, 4), get(p + 8, 4)};
            if (c.total() % kBoardsPerComboPair != 0) throw std::runtime_error("equity table: " + path + " is corrupt");
            table.setPair(a, b, c);
        }
    table.deriveWeights();
    return table;
}

std::string EquityTable::defaultPath() { return std::string(JAMLET_ENGINE_DATA_DIR) + "/equity169.bin"; }

}  // namespace engine

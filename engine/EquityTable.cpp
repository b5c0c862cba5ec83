/*
 * Counts wins, ties and losses for every pair of hand classes and turns them into equities and
 * combo counts. The counts come either from compute, which enumerates showdowns on several
 * threads, or from load, which reads back what save wrote. Both handle only pairs with a <= b;
 * setPair mirrors each one into the other order. deriveWeights has to run after the last setPair,
 * since the equities and combo counts are worked out from the finished counts.
 */
#include "EquityTable.h"

#include "ClassShowdowns.h"
#include "Evaluator.h"
#include "HandClass.h"
#include "ProjectFiles.h"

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

namespace engine {
namespace {

// Wins and ties of the first class over every deal of the two and every board.
MatchupCounts countMatchup(int a, int b) {
    // Each board scores 1 for a win or 1 for a tie. Every deal leaves the same number of boards,
    // so the losses are what remains of deals times boards.
    const auto sum = ClassShowdowns<2>::sum({a, b}, [](const ClassShowdowns<2>::Values& v) {
        return std::array<int, 2>{v[0] > v[1], v[0] == v[1]};
    });
    const std::uint64_t win = static_cast<std::uint64_t>(sum.tally[0]), tie = static_cast<std::uint64_t>(sum.tally[1]);
    return {win, tie, sum.deals * EquityTable::kBoardsPerComboPair - win - tie};
}

// File layout, little-endian: magic, version, class count, boards per combo
// pair, stored pairs; then win, tie, lose (32 bits each) for every class pair a <= b in
// row order; then a 64-bit checksum of all the bytes before it.
constexpr char kMagic[4] = {'J', 'E', 'Q', 'T'};
// Four magic bytes and four 32-bit fields.
constexpr std::size_t kHeaderBytes = 20;
constexpr std::size_t kStoredPairs = kClasses * (kClasses + 1) / 2;
// With 169 classes there are 14365 stored pairs, so the file takes 20 + 172380 + 8 = 172408 bytes.
constexpr std::size_t kFileBytes = kHeaderBytes + kStoredPairs * 12 + 8;
// checksum skips a tail shorter than eight bytes, so a size that is no multiple of eight would
// leave bytes uncovered.
static_assert(kFileBytes % 8 == 0);

// FNV-1a over little-endian 64-bit words (the file is a whole number of them).
std::uint64_t checksum(const unsigned char* data, std::size_t size) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        std::uint64_t w = 0;
        // Reading from the highest byte down puts data[i] lowest, whatever the machine's own byte
        // order.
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

// For a == b both writes hit one slot and the swapped one stays; a class against itself wins as
// often as it loses, so counted results are unchanged.
void EquityTable::setPair(int a, int b, const MatchupCounts& c) {
    counts_[slot(a, b)] = c;
    counts_[slot(b, a)] = {c.lose, c.tie, c.win};
}

void EquityTable::deriveWeights() {
    for (std::size_t i = 0; i < counts_.size(); ++i) {
        const MatchupCounts& c = counts_[i];
        const std::uint64_t total = c.total();
        // Each compatible combo pair contributes exactly kBoardsPerComboPair boards, so the
        // division gives back the number of deals.
        comboPairs_[i] = static_cast<int>(total / kBoardsPerComboPair);
        // A tie is worth half: 60 wins, 20 ties and 20 losses make 0.7. An empty slot gets 0
        // instead of a division by zero.
        equity_[i] = total == 0 ? 0.0 : (static_cast<double>(c.win) + 0.5 * static_cast<double>(c.tie)) / static_cast<double>(total);
    }
}

EquityTable EquityTable::compute(unsigned threads, const std::function<void(double)>& progress) {
    std::vector<std::pair<int, int>> pairs;
    for (int a = 0; a < kClasses; ++a)
        for (int b = a; b < kClasses; ++b) pairs.emplace_back(a, b);

    (void)Evaluator::shared();  // built once, before the threads share it
    // Sized before the threads start and never resized, so each worker can write its own element
    // without a lock.
    std::vector<MatchupCounts> results(pairs.size());
    std::atomic<std::size_t> next{0}, done{0};
    auto worker = [&] {
        // fetch_add hands every index to one worker only, and threads that finish cheap pairs
        // early simply take more.
        for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < pairs.size();) {
            results[i] = countMatchup(pairs[i].first, pairs[i].second);
            done.fetch_add(1, std::memory_order_release);
        }
    };
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of one thread.
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    // Declared after everything the workers use, so if progress throws, the threads are joined
    // before those objects are destroyed.
    std::vector<std::jthread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
    if (progress) {
        // progress runs on the calling thread only, so the callback needs no locking against the
        // workers.
        while (done.load(std::memory_order_acquire) < pairs.size()) {
            progress(static_cast<double>(done.load()) / static_cast<double>(pairs.size()));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    // Destroying the jthreads joins them; the results may be read only after this.
    pool.clear();

    EquityTable table;
    for (std::size_t p = 0; p < pairs.size(); ++p) table.setPair(pairs[p].first, pairs[p].second, results[p]);
    table.deriveWeights();
    if (progress) progress(1.0);
    return table;
}

MatchupCounts EquityTable::computeMatchup(int a, int b) {
    if (a < 0 || b < 0 || a >= kClasses || b >= kClasses) throw std::out_of_range("equity table: no such hand class");
    return countMatchup(a, b);
}

void EquityTable::save(const std::string& path) const {
    std::vector<unsigned char> bytes(std::begin(kMagic), std::end(kMagic));
    put32(bytes, kFileVersion);
    put32(bytes, kClasses);
    put32(bytes, static_cast<std::uint32_t>(kBoardsPerComboPair));
    put32(bytes, static_cast<std::uint32_t>(kStoredPairs));
    for (int a = 0; a < kClasses; ++a)
        for (int b = a; b < kClasses; ++b) {
            // The cast to 32 bits loses nothing: at most 12 x 12 combo pairs times 1712304 boards
            // is about 247 million.
            const MatchupCounts& c = counts(a, b);
            put32(bytes, static_cast<std::uint32_t>(c.win));
            put32(bytes, static_cast<std::uint32_t>(c.tie));
            put32(bytes, static_cast<std::uint32_t>(c.lose));
        }
    // The checksum is computed before put64 appends it, so it covers exactly the bytes in front of
    // it.
    put64(bytes, checksum(bytes.data(), bytes.size()));

    // Written beside the target and renamed, so a failed run never leaves half a file.
    const std::string temp = path + ".part";
    {
        // The inner scope closes the stream before the file is renamed.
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
    // One byte more than a valid file, so that a longer one shows up as a wrong size.
    std::vector<unsigned char> bytes(kFileBytes + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const auto size = static_cast<std::size_t>(in.gcount());

    // The checks go from general to specific, so the message names the real cause; eight bytes are
    // enough for the magic and the version read next.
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
    // Only valid once the size is known to be exact, as the stored checksum is taken from the last
    // eight bytes.
    if (get(bytes.data() + kFileBytes - 8, 8) != checksum(bytes.data(), kFileBytes - 8))
        throw std::runtime_error("equity table: " + path + " is corrupt");

    EquityTable table;
    const unsigned char* p = bytes.data() + kHeaderBytes;
    // The loops must visit the pairs in the order save wrote them, because the records carry no
    // class numbers.
    for (int a = 0; a < kClasses; ++a)
        for (int b = a; b < kClasses; ++b, p += 12) {
            const MatchupCounts c{get(p, 4), get(p + 4, 4), get(p + 8, 4)};
            // A total that is not a whole number of deals would be silently rounded down in
            // deriveWeights.
            if (c.total() % kBoardsPerComboPair != 0) throw std::runtime_error("equity table: " + path + " is corrupt");
            table.setPair(a, b, c);
        }
    table.deriveWeights();
    return table;
}

std::string EquityTable::defaultPath() { return projectFile("engine/data/equity169.bin"); }

}  // namespace engine

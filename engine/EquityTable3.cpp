/*
 * Builds, stores and looks up the results for every sorted triple of hand classes. The
 * constructor's index, the work list in compute and the entries in save and load all follow the
 * same row order, so an entry's position alone identifies its triple. Lookups sort the three
 * classes, fetch the one stored entry and map its shares back to the caller's order. A table comes
 * either from compute, which spreads the triples over threads, or from load, which checks the file
 * as it decodes it.
 */
#include "EquityTable3.h"

#include "Evaluator.h"
#include "ProjectFiles.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace engine {
namespace {

// File layout, little-endian: magic, version, class count, boards per deal,
// stored triples; then for every triple a <= b <= c in row order the deals
// (16 bits), the sixths won by a and by b (40 bits each: at most
// 6 * 1728 * C(46, 5) < 2^34), c's being what is left of the pots, and the
// boards split by a and b, a and c, b and c, and all three (32 bits each:
// at most 1728 * C(46, 5) < 2^32); then a 64-bit checksum of all the bytes
// before it.
constexpr char kMagic[4] = {'J', 'E', 'Q', '3'};
constexpr std::size_t kHeaderBytes = 20;
// 2 bytes of deals, two 5-byte shares and four 4-byte split counts: 2 + 10 + 16 = 28. The fixed
// offsets in load depend on these widths and on the order in which save writes them.
constexpr std::size_t kEntryBytes = 28;
constexpr std::size_t kFileBytes = kHeaderBytes + EquityTable3::kTriples * kEntryBytes + 8;
// The checksum loop ignores a tail shorter than 8 bytes, so this is what makes it cover every byte
// before the checksum.
static_assert(kFileBytes % 8 == 0);

// FNV-1a over little-endian 64-bit words (the file is a whole number of them).
std::uint64_t checksum(const unsigned char* data, std::size_t size) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        std::uint64_t w = 0;
        std::memcpy(&w, data + i, 8);
        if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
        h = (h ^ w) * 0x100000001b3ull;
    }
    return h;
}

void put(std::vector<unsigned char>& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
std::uint64_t get(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

}  // namespace

// Row (a, b) holds c from b to 168, which is 169 - b entries: (0, 0) starts at 0, (0, 1) at 169
// and (0, 2) at 337. Slots with a > b stay 0 and mean nothing, so lookups must sort first.
EquityTable3::EquityTable3() : firstOfPair_(kClasses * kClasses, 0), entries_(kTriples) {
    std::uint32_t next = 0;
    for (int a = 0; a < kClasses; ++a)
        for (int b = a; b < kClasses; ++b) {
            firstOfPair_[a * kClasses + b] = next;
            next += static_cast<std::uint32_t>(kClasses - b);
        }
}

// place[k] becomes the sorted position of the k-th argument: (5, 2, 9) sorts to 2, 5, 9 and gives
// {1, 0, 2}. Equal classes are ordered by argument position, so place is a permutation even for
// (5, 5, 5). The range check comes first because index() has none.
const EquityTable3::Entry& EquityTable3::find(int a, int b, int c, std::array<int, 3>& place) const {
    for (const int x : {a, b, c})
        if (x < 0 || x >= kClasses) throw std::out_of_range("three-way equity table: no such hand class");
    std::array<std::pair<int, int>, 3> sorted{{{a, 0}, {b, 1}, {c, 2}}};
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 3; ++i) place[sorted[i].second] = i;
    return entries_[index(sorted[0].first, sorted[1].first, sorted[2].first)];
}

ThreeWayCounts EquityTable3::counts(int a, int b, int c) const {
    std::array<int, 3> place{};
    const Entry& e = find(a, b, c, place);
    ThreeWayCounts out;
    out.deals = e.deals;
    // Shares move by place alone, but split pairs need a new index. For (5, 2, 9) with place {1,
    // 0, 2}, the pair 5 and 9 is 0 + 2 - 1 = 1 for the caller and 1 + 2 - 1 = 2 in the entry.
    for (int i = 0; i < 3; ++i) out.sixths[i] = e.sixths[place[i]];
    // A pair's index is i + j - 1 in the order given and in the entry's.
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            out.splits[std::size_t(i + j - 1)] = e.splits[std::size_t(place[i] + place[j] - 1)];
    out.splits[3] = e.splits[3];
    return out;
}

std::array<double, 3> EquityTable3::equities(int a, int b, int c) const {
    const ThreeWayCounts t = counts(a, b, c);
    return {t.equity(0), t.equity(1), t.equity(2)};
}

std::uint64_t EquityTable3::deals(int a, int b, int c) const {
    std::array<int, 3> place{};
    return find(a, b, c, place).deals;
}

EquityTable3 EquityTable3::compute(unsigned threads, const std::function<void(double)>& progress) {
    std::vector<std::array<int, 3>> triples;
    triples.reserve(kTriples);
    for (int a = 0; a < kClasses; ++a)
        for (int b = a; b < kClasses; ++b)
            for (int c = b; c < kClasses; ++c) triples.push_back({a, b, c});

    (void)Evaluator::shared();  // built once, before the threads share it
    EquityTable3 table;
    std::atomic<std::size_t> next{0}, done{0};
    auto worker = [&] {
        // Small batches keep the shared counter quiet; the table's order is fixed.
        constexpr std::size_t kBatch = 64;
        // Each fetch_add claims a range for one thread, so entries are written without a lock. The
        // counter may run past the end, which is what stops the workers.
        for (std::size_t from; (from = next.fetch_add(kBatch, std::memory_order_relaxed)) < triples.size();) {
            const std::size_t to = std::min(triples.size(), from + kBatch);
            for (std::size_t i = from; i < to; ++i) {
                const auto [a, b, c] = triples[i];
                const ThreeWayCounts t = ThreeWayEquity::compute(a, b, c);
                Entry& e = table.entries_[i];
                e.sixths = t.sixths;
                for (std::size_t k = 0; k < 4; ++k) e.splits[k] = static_cast<std::uint32_t>(t.splits[k]);
                e.deals = static_cast<std::uint32_t>(t.deals);
            }
            done.fetch_add(to - from, std::memory_order_release);
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; with no worker the progress
    // loop would never end.
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::jthread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
    if (progress) {
        while (done.load(std::memory_order_acquire) < triples.size()) {
            progress(static_cast<double>(done.load()) / static_cast<double>(triples.size()));
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
    // Destroying the jthreads joins them; without a progress callback this is the only wait for
    // the results. pool is declared after everything the workers use, so they are also joined
    // first if progress throws.
    pool.clear();
    if (progress) progress(1.0);
    return table;
}

void EquityTable3::save(const std::string& path) const {
    std::vector<unsigned char> bytes(std::begin(kMagic), std::end(kMagic));
    bytes.reserve(kFileBytes);
    put(bytes, kFileVersion, 4);
    put(bytes, kClasses, 4);
    put(bytes, ThreeWayCounts::kBoardsPerDeal, 4);
    put(bytes, kTriples, 4);
    for (const Entry& e : entries_) {
        put(bytes, e.deals, 2);
        put(bytes, e.sixths[0], 5);
        put(bytes, e.sixths[1], 5);
        for (const std::uint32_t split : e.splits) put(bytes, split, 4);
    }
    // The checksum argument is evaluated before put appends anything, so it covers just the bytes
    // written so far.
    put(bytes, checksum(bytes.data(), bytes.size()), 8);

    // Written beside the target and renamed, so a failed run never leaves half a file.
    const std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("three-way equity table: cannot write " + temp);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        throw std::runtime_error("three-way equity table: cannot write " + path);
    }
}

EquityTable3 EquityTable3::load(const std::string& path) {
    const std::string what = "three-way equity table: " + path;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("three-way equity table: cannot open " + path);
    // One byte more than a valid file, so that a longer one shows up as a size mismatch.
    std::vector<unsigned char> bytes(kFileBytes + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const auto size = static_cast<std::size_t>(in.gcount());

    // The first 8 bytes hold magic and version. The version is compared before the full length, so
    // a file of another version is reported as that and not as truncated.
    if (size < 8 || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) throw std::runtime_error(what + " is not a three-way equity table");
    if (get(bytes.data() + 4, 4) != kFileVersion)
        throw std::runtime_error(what + " has version " + std::to_string(get(bytes.data() + 4, 4)) + ", expected " +
                                 std::to_string(kFileVersion));
    if (size < kHeaderBytes + 8) throw std::runtime_error(what + " is truncated");
    if (get(bytes.data() + 8, 4) != kClasses || get(bytes.data() + 12, 4) != ThreeWayCounts::kBoardsPerDeal ||
        get(bytes.data() + 16, 4) != kTriples)
        throw std::runtime_error(what + " describes another game");
    if (size != kFileBytes) throw std::runtime_error(what + " is truncated or too long");
    if (get(bytes.data() + kFileBytes - 8, 8) != checksum(bytes.data(), kFileBytes - 8)) throw std::runtime_error(what + " is corrupt");

    EquityTable3 table;
    const unsigned char* p = bytes.data() + kHeaderBytes;
    for (Entry& e : table.entries_) {
        e.deals = static_cast<std::uint32_t>(get(p, 2));
        e.sixths[0] = get(p + 2, 5);
        e.sixths[1] = get(p + 7, 5);
        const std::uint64_t boards = ThreeWayCounts::kBoardsPerDeal * e.deals;
        const std::uint64_t pots = ThreeWayCounts::kPot * boards;
        // Tested before the subtraction, which is unsigned and would wrap. With zero deals pots is
        // 0, so both shares must be 0 too.
        if (e.sixths[0] + e.sixths[1] > pots) throw std::runtime_error(what + " is corrupt");
        e.sixths[2] = pots - e.sixths[0] - e.sixths[1];
        std::uint64_t splitBoards = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            e.splits[k] = static_cast<std::uint32_t>(get(p + 12 + 4 * k, 4));
            splitBoards += e.splits[k];
        }
        // A board can split in at most one of the four ways, so the counts together cannot exceed
        // the boards dealt.
        if (splitBoards > boards) throw std::runtime_error(what + " is corrupt");
        // Each hand's sixths hold 3 for each of its two-way splits and 2 for
        // each three-way one: what is left is 6 for each pot it won alone.
        for (int h = 0; h < 3; ++h) {
            std::uint64_t inSplits = 2 * std::uint64_t{e.splits[3]};
            for (int other = 0; other < 3; ++other)
                if (other != h) inSplits += 3 * std::uint64_t{e.splits[std::size_t(h + other - 1)]};
            const std::uint64_t sixths = e.sixths[std::size_t(h)];
            // One two-way and one three-way split give 3 + 2 = 5 sixths: a share of 11 leaves 6,
            // one pot won alone, while 12 leaves 7 and is rejected. The first test keeps the
            // unsigned difference from wrapping.
            if (sixths < inSplits || (sixths - inSplits) % 6 != 0) throw std::runtime_error(what + " is corrupt");
        }
        p += kEntryBytes;
    }
    return table;
}

std::string EquityTable3::defaultPath() { return projectFile("engine/data/equity3.bin"); }

}  // namespace engine

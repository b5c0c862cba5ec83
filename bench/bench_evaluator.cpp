// Seven-card evaluator throughput: every hand in enumeration order (cards
// added one at a time by nested loops, as the equity enumeration deals
// them), and seeded random hands built from their seven cards.
//   bench_evaluator [--seed N] [--hands N] [--runs N]
#include "Evaluator.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace {

using engine::Card;
using engine::Evaluator;
using Clock = std::chrono::steady_clock;

// The span is measured on the steady clock, so the figures hold even if the system time is set
// during a run.
double seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// Every one of the 133,784,560 hands; the sum of their values keeps the
// compiler from dropping the work.
[[gnu::noinline]] std::uint64_t enumerateAll(const Evaluator& ev) {
    using Hand = Evaluator::Hand;
    // Each hand is visited once, as seven card numbers in rising order. Every loop's bound leaves
    // room for the cards still to come: a stops at 45, since 46 to 51 are the last six. The
    // partial hands h1 to h6 are kept at their own levels, so the innermost loop adds one card and
    // evaluates instead of building all seven again.
    std::uint64_t sum = 0;
    for (int a = 0; a < 46; ++a) {
        const Hand h1 = Hand{} + Card(a);
        for (int b = a + 1; b < 47; ++b) {
            const Hand h2 = h1 + Card(b);
            for (int c = b + 1; c < 48; ++c) {
                const Hand h3 = h2 + Card(c);
                for (int d = c + 1; d < 49; ++d) {
                    const Hand h4 = h3 + Card(d);
                    for (int e = d + 1; e < 50; ++e) {
                        const Hand h5 = h4 + Card(e);
                        for (int f = e + 1; f < 51; ++f) {
                            const Hand h6 = h5 + Card(f);
                            // A fresh 32-bit sum for each six-card prefix. It takes at most 46
                            // values, as f is at least 5 and g ends at 51, and is then folded into
                            // the 64-bit total.
                            std::uint32_t local = 0;
                            for (int g = f + 1; g < 52; ++g) {
                                local += ev.evaluate(h6 + Card(g));
                            }
                            sum += local;
                        }
                    }
                }
            }
        }
    }
    return sum;
}

// The seeded hands, each from its seven cards. A function of its own, so
// that the loop keeps the evaluator's tables in registers rather than in
// main's spilled locals.
[[gnu::noinline]] std::uint64_t evaluateDealt(const Evaluator& ev, const std::vector<std::array<Card, 7>>& dealt) {
    std::uint64_t sum = 0;
    // The fixed-size span views the array in place, so no cards are copied before the call.
    for (const auto& h : dealt) sum += ev.evaluate(std::span<const Card, 7>(h));
    return sum;
}

// The --check pass: every hand again, through the seven-card entry point.
void countCategories(const Evaluator& ev, std::array<std::uint64_t, Evaluator::kCategories>& categories) {
    categories.fill(0);
    std::array<Card, 7> h{};
    // The lambda gets itself as self because it can't use its own name inside its initialiser.
    // depth is how many cards are already in h, and from is the lowest card the next one may be,
    // which keeps hands in rising order and free of repeats.
    auto rec = [&](auto& self, int depth, int from) -> void {
        if (depth == 7) {
            ++categories[Evaluator::categoryOf(ev.evaluate(std::span<const Card, 7>(h)))];
            return;
        }
        // Leaves enough higher cards to finish the hand: at depth 0 the last card tried is 45, at
        // depth 6 it is 51. These are the same limits as in enumerateAll.
        for (int c = from; c <= 52 - (7 - depth); ++c) {
            h[depth] = Card(c);
            self(self, depth + 1, c + 1);
        }
    };
    rec(rec, 0, 0);
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    // 2^24, or 16,777,216 hands, unless --hands says otherwise.
    std::size_t hands = std::size_t{1} << 24;
    int runs = 3;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--seed") && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
        else if (!std::strcmp(argv[i], "--hands") && i + 1 < argc) hands = std::strtoull(argv[++i], nullptr, 10);
        else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--check")) check = true;
        else {
            std::fprintf(stderr, "usage: bench_evaluator [--seed N] [--hands N] [--runs N] [--check]\n");
            return 2;
        }
    }

    auto start = Clock::now();
    const Evaluator ev;
    std::printf("tables built in %.1f ms (rank table %zu entries)\n", 1e3 * seconds(start), ev.rankTableSize());

    constexpr double kAllHands = 133784560.0;
    std::array<std::uint64_t, Evaluator::kCategories> categories{};
    double best = 1e30;
    std::uint64_t sum = 0;
    for (int r = 0; r < runs; ++r) {
        start = Clock::now();
        // Assigned, not added, so the checksum is that of one pass and doesn't depend on --runs.
        sum = enumerateAll(ev);
        best = std::min(best, seconds(start));
    }
    std::printf("enumeration order: %.0f M evaluations/s (all 133,784,560 hands in %.3f s, best of %d; checksum %llu)\n",
                kAllHands / best / 1e6, best, runs, static_cast<unsigned long long>(sum));

    // The standard fixes this generator's output, and the cards come from a plain remainder rather
    // than a library distribution, so one seed deals the same hands with any standard library.
    std::mt19937_64 rng(seed);
    std::vector<std::array<Card, 7>> dealt(hands);
    for (auto& h : dealt) {
        // One bit for each card already in this hand. A card whose bit is set is drawn again, so
        // no hand holds a card twice; the mask starts empty for each hand, so separate hands may
        // share cards or be equal.
        std::uint64_t used = 0;
        for (Card& c : h) {
            int card;
            do card = static_cast<int>(rng() % engine::kDeckSize);
            while (used >> card & 1);
            used |= std::uint64_t{1} << card;
            c = static_cast<Card>(card);
        }
    }
    // The hands were all dealt before the clock starts, so this measures evaluation and the walk
    // through the vector, not the random numbers. best is reset or the enumeration's time could
    // win.
    best = 1e30;
    for (int r = 0; r < runs; ++r) {
        start = Clock::now();
        sum = evaluateDealt(ev, dealt);
        best = std::min(best, seconds(start));
    }
    std::printf("random order:      %.0f M evaluations/s (%zu seeded hands, seed %llu, best of %d; checksum %llu)\n",
                static_cast<double>(hands) / best / 1e6, hands, static_cast<unsigned long long>(seed), runs,
                static_cast<unsigned long long>(sum));

    if (check) {
        countCategories(ev, categories);
        // Indexed by category, in the same order as kNames below. The nine counts add up to
        // 133,784,560, so every seven-card hand falls in exactly one of them; royal flushes are
        // counted among the straight flushes.
        static constexpr std::array<std::uint64_t, Evaluator::kCategories> kExpected = {
            23294460, 58627800, 31433400, 6461620, 6180020, 4047644, 3473184, 224848, 41584};
        static constexpr const char* kNames[] = {"high card", "one pair", "two pair", "three of a kind", "straight",
                                                 "flush", "full house", "four of a kind", "straight flush"};
        bool ok = true;
        for (int c = 0; c < Evaluator::kCategories; ++c) {
            std::printf("  %-16s %10llu%s\n", kNames[c], static_cast<unsigned long long>(categories[c]),
                        categories[c] == kExpected[c] ? "" : "  WRONG");
            // The loop goes on after a wrong count, so all categories are printed before the
            // program exits with 1.
            ok = ok && categories[c] == kExpected[c];
        }
        if (!ok) return 1;
    }
    return 0;
}

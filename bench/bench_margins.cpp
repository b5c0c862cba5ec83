// What a result page's margins cost: one decision of a ten-player situation
// (a shove, a call or an overcall, seeded at random over the grid) from the
// database read to the answer through MarginQuery, as the app's query worker
// asks it, with the read and the margins alone beside it; then the worst
// spot, the first seat's shove at the shortest stacks, where the ranges are
// widest; and the tables' load, paid once. Milliseconds, p50 and p99.
// With --payouts a model's margins from its file, in tournament equity.
//   bench_margins [--requests N] [--seed N] [--db FILE] [--ante A] [--players N] [--payouts final|bubble|satellite]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "EquityTable.h"
#include "EquityTable3.h"
#include "IniConfig.h"
#include "ProjectFiles.h"
#include "MarginQuery.h"
#include "Payouts.h"
#include "RangeDatabaseReader.h"
#include "Situations.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

// Elapsed time in fractional milliseconds, the unit of every figure this program prints.
double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes the value at the nearest rank, without interpolating. With 300 values p99 is 0.99 * 299 +
// 0.5 = 296.51, so index 296 of the sorted times. The vector comes by value so that sorting leaves
// the caller's order alone, and an empty one gives 0, since size() - 1 would wrap.
double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * double(v.size() - 1) + 0.5)];
}

// One row of the printed table: its label and one time for each answered request. Leading spaces
// in a label set it under the row it is a part of.
struct Timings {
    const char* name;
    std::vector<double> ms;
};

void print(const Timings& t) {
    // A row without times prints zeros; the test for empty keeps max_element's end iterator from
    // being read.
    std::printf("%-34s %8.3f %8.3f %8.3f %8zu\n", t.name, percentile(t.ms, 0.5), percentile(t.ms, 0.99),
                t.ms.empty() ? 0.0 : *std::max_element(t.ms.begin(), t.ms.end()), t.ms.size());
}

}  // namespace

int main(int argc, char** argv) {
    int requests = 300, players = 10;
    unsigned seed = 1;
    std::string db, onlyAnte;
    std::optional<PayoutModel> payouts;
    // Options are read as pairs of a name and its value, hence the step of two.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--requests")) requests = std::stoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--seed")) seed = unsigned(std::stoul(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--db")) db = argv[i + 1];
        else if (!std::strcmp(argv[i], "--ante")) onlyAnte = argv[i + 1];
        else if (!std::strcmp(argv[i], "--players")) players = std::stoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--payouts")) {
            payouts = payoutModelFromName(argv[i + 1]);
            // An empty payouts means the chip form, so asking for the chip model by name is the
            // same as leaving the option out.
            if (!payouts || *payouts == PayoutModel::Chip) payouts.reset();
        }
    }
    // Chosen after all options are read, because the default file depends on --payouts wherever it
    // stands on the command line. A file given with --db is kept as it is.
    if (db.empty())
        db = projectFile(payouts ? "db/jamletssecure-" + std::string(payoutModelName(*payouts)) + ".sqlite"
                                 : "db/jamletssecure.sqlite");
    const auto key = IniConfig::load(IniConfig::defaultPath()).value("database", "key");
    if (!key) {
        std::fputs("bench_margins: no [database] key in the settings file\n", stderr);
        return 1;
    }

    auto start = Clock::now();
    const RangeDatabaseReader database(db, *key);
    const double open = since(start);
    start = Clock::now();
    const auto margins = DecisionMargins::load(EquityTable::defaultPath(), EquityTable3::defaultPath());
    const double load = since(start);
    start = Clock::now();
    // The same load again with 1 as its last argument, for the one-thread figure. Its result is
    // dropped; the queries use the margins loaded first.
    DecisionMargins::load(EquityTable::defaultPath(), EquityTable3::defaultPath(), 1);
    const double loadOneThread = since(start);
    const MarginQuery query(database, *margins);

    std::mt19937 rng(seed);
    const std::vector<std::string> seats = Situations::seats(players);
    const auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng); };
    Timings whole{"decision, read to answer"}, read{"  the database read alone"}, compute{"  the margins alone"};
    Timings byKind[3] = {{"  shoves"}, {"  calls"}, {"  overcalls"}};
    int missing = 0;
    for (int n = 0; n < requests; ++n) {
        MarginRequest r;
        r.players = players;
        r.payouts = payouts;
        // With --ante no random number is drawn here, so the same seed then gives other stacks and
        // seats than a run over all antes.
        r.ante = onlyAnte.empty() ? std::string(Situations::kAnteTexts[pick(0, 4)]) : onlyAnte;
        r.blinds = Situations::stackText(pick(Situations::kMinStackTenths, Situations::kMaxStackTenths));
        // 0 is a shove, 1 a call and 2 an overcall, the index into byKind. An overcall needs a
        // shover, a caller and a third seat, so it is left out for two players.
        const int kind = players >= 3 ? pick(0, 2) : pick(0, 1);
        // Leaves one seat behind the shover, or two for an overcall. With ten players the shover's
        // index is at most 8, or 7 for an overcall.
        const int shover = pick(0, players - 2 - (kind == 2));
        // For an overcall the deciding seat skips one place after the shover, so that an earlier
        // caller fits between them. With the shover at 3 it is drawn from 5 to 9, and the caller
        // below from 4 up to the seat before it.
        r.seat = seats[kind == 0 ? shover : pick(shover + 1 + (kind == 2), players - 1)];
        if (kind > 0) r.shover = seats[shover];
        if (kind == 2) {
            const int seat = int(std::find(seats.begin(), seats.end(), r.seat) - seats.begin());
            r.caller = seats[pick(shover + 1, seat - 1)];
        }

        start = Clock::now();
        const std::optional<MarginAnswer> answer = query.answer(r);
        const double ms = since(start);
        if (!answer) {
            ++missing;
            // An unanswered request adds to no row, so the percentiles cover answers alone and the
            // two partial timings below run on the same set.
            continue;
        }
        whole.ms.push_back(ms);
        byKind[kind].ms.push_back(ms);

        // The same read on its own, straight after the query has made it. It comes second, so it
        // may gain from what the first one left in caches.
        start = Clock::now();
        const std::optional<StoredSituation> stored = database.situation(r.players, r.ante, r.blinds);
        read.ms.push_back(since(start));
        const int seat = int(std::find(seats.begin(), seats.end(), r.seat) - seats.begin());
        // The margins take seats by index where the request has names; -1 says that nobody called
        // before, as for a shove or a first call.
        const Decision d{seat, r.caller.empty() ? -1
                                                : int(std::find(seats.begin(), seats.end(), r.caller) - seats.begin())};
        start = Clock::now();
        // The result is dropped, as only the time matters. Turning the ante and stack texts into
        // big blinds falls within the timed span.
        margins->margins(players, Situations::anteBigBlinds(r.ante),
                         Situations::stackBigBlinds(Situations::stackTenths(r.blinds)), stored->equilibrium, shover, d,
                         payouts);
        compute.ms.push_back(since(start));
    }

    // The widest ranges: the first seat's shove from 1 to 3 BB, every ante.
    Timings widest{"first seat's shove, 1 to 3 BB"};
    // Stacks are counted in tenths of a big blind, so 30 is 3 BB. This pass is exhaustive rather
    // than random, and --requests and --seed don't affect it.
    for (int tenths = Situations::kMinStackTenths; tenths <= 30; ++tenths)
        for (std::string_view ante : Situations::kAnteTexts) {
            if (!onlyAnte.empty() && ante != onlyAnte) continue;
            const MarginRequest r{players, std::string(ante), Situations::stackText(tenths), seats[0], "", "", payouts};
            start = Clock::now();
            // Situations without an answer are skipped here and don't add to missing, which counts
            // the random requests alone.
            if (query.answer(r)) widest.ms.push_back(since(start));
        }

    std::printf("%d players, %d requests (seed %u), %s%s\n", players, requests, seed, db.c_str(),
                payouts ? ", tournament equity" : "");
    std::printf("once: open the database %.2f ms; the equity tables and their matchups %.1f ms (one thread: %.1f ms)\n",
                open, load, loadOneThread);
    std::printf("%-34s %8s %8s %8s %8s\n", "milliseconds", "p50", "p99", "max", "answers");
    // Every answer counted in the first row is also in one of the three rows by kind, so those
    // three answer counts add up to the first.
    for (const Timings* t : {&whole, &byKind[0], &byKind[1], &byKind[2], &read, &compute, &widest}) print(*t);
    if (missing) std::printf("%d requests found no situation in the database\n", missing);
    return 0;
}

// The app's range look-ups as a player waits for them: each of the five
// database requests sent through DatabaseManager on the shipped database,
// timed from the request to its answer on the UI thread, over seeded random
// situations. Prints p50, p99 and the slowest answer of each request.
//   bench_lookup [--requests N] [--seed N]
#include "model/Responder.h"
#include "model/managers/DatabaseManager.h"
#include "model/managers/LocalDataManager.h"
#include "utils/UtilMethods.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const QStringList kAntes{QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("12.5"), QStringLiteral("16.666"),
                         QStringLiteral("25")};

// A situation the shipped database holds: table size, a seat that may shove,
// a later seat that may call, ante and stack.
struct Situation {
    int players = 0;
    QString seat, caller, ante, stack;
};

class SituationSource {
public:
    explicit SituationSource(std::uint64_t seed) : rng_(seed) {}

    // For a walk, a seat with one before it and a stack from 5 to 20 BB,
    // so that the walk's next hand is on the database's grid too.
    Situation next(bool walk = false) {
        LocalDataManager &state = LocalDataManager::getInstance();
        Situation s;
        s.players = pick(2, 10);
        const OptionTable seats = state.shovePositionsFor(10 - s.players);
        const int shover = pick(walk && seats.size() > 1 ? 1 : 0, int(seats.size()) - 1);
        s.seat = seats[shover].data.toString();
        const int caller = pick(shover + 1, int(seats.size()));
        s.caller = caller == seats.size() ? QStringLiteral("BB") : seats[caller].data.toString();
        s.ante = kAntes[pick(0, int(kAntes.size()) - 1)];
        s.stack = UtilMethods::numberText(walk ? pick(50, 200) / 10.0 : pick(10, 250) / 10.0);
        return s;
    }
    bool coin() { return pick(0, 1) == 1; }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    std::mt19937_64 rng_;
};

void enter(const Situation& s, const QString& action) {
    LocalDataManager &state = LocalDataManager::getInstance();
    state.reset();
    state.setTotalPlayers(s.players);
    state.setPlayerPositions(state.shovePositionsFor(10 - s.players));
    state.setPlayerPosition(s.seat);
    state.setCallPosition(s.caller);
    state.setAnteSize(s.ante);
    state.setBigblind(s.stack);
    state.setAction(action);
}

struct Timing {
    std::vector<double> ms;
    int empty = 0;
};

// One request and the wait for its rows, as the UI thread sees it.
bool timeOne(const std::function<void(DatabaseManager &, Responder *)>& request, Timing& into) {
    Responder responder;
    QEventLoop loop;
    Clock::time_point answered;
    bool gotRows = false, came = false;
    QObject::connect(&responder, &Responder::result, &loop, [&](const RangeRows &rows) {
        answered = Clock::now();
        gotRows = !rows.isEmpty();
        came = true;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    const Clock::time_point asked = Clock::now();
    request(DatabaseManager::getInstance(), &responder);
    if (!came) loop.exec();
    if (!came) return false;
    into.ms.push_back(std::chrono::duration<double, std::milli>(answered - asked).count());
    into.empty += !gotRows;
    return true;
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[i];
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    int requests = 1000;
    std::uint64_t seed = 1;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--requests") && i + 1 < argc) requests = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
        else {
            std::fprintf(stderr, "usage: bench_lookup [--requests N] [--seed N]\n");
            return 2;
        }
    }

    DatabaseManager &db = DatabaseManager::getInstance();
    const Clock::time_point opening = Clock::now();
    db.initialiseDB();
    while (!db.ready() && db.openError().isEmpty()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (!db.ready()) {
        std::fprintf(stderr, "bench_lookup: %s\n", qPrintable(db.openError()));
        return 1;
    }
    std::printf("%s opened in %.1f ms\n", qPrintable(DatabaseManager::shippedDatabasePath()),
                std::chrono::duration<double, std::milli>(Clock::now() - opening).count());

    SituationSource situations(seed);
    struct Kind {
        const char *name;
        std::function<void(DatabaseManager &, Responder *)> ask;
    };
    const QString shove = QStringLiteral("Shove"), call = QStringLiteral("Call");
    const std::vector<Kind> kinds{
        {"calculateShove", [&](DatabaseManager &d, Responder *r) { enter(situations.next(), shove); d.calculateShove(r); }},
        {"calculateCaller", [&](DatabaseManager &d, Responder *r) { enter(situations.next(), call); d.calculateCaller(r); }},
        {"calculateMucklet",
         [&](DatabaseManager &d, Responder *r) { enter(situations.next(true), shove); d.calculateMucklet(r, situations.coin()); }},
        {"calculateJamlet",
         [&](DatabaseManager &d, Responder *r) { enter(situations.next(true), shove); d.calculateJamlet(r, situations.coin()); }},
        {"getAllRanges",
         [&](DatabaseManager &d, Responder *r) {
             const Situation s = situations.next();
             d.getAllRanges(r, s.players, situations.coin() ? shove : call, s.ante.toDouble(), s.stack.toDouble());
         }},
    };

    std::printf("%d requests of each kind, seed %llu; milliseconds from the request to the answer on the UI thread\n",
                requests, static_cast<unsigned long long>(seed));
    std::printf("%-17s %8s %8s %8s %8s\n", "request", "p50", "p99", "max", "empty");
    bool allAnswered = true;
    for (const Kind &kind : kinds) {
        Timing t;
        for (int i = 0; i < requests; ++i) {
            if (!timeOne(kind.ask, t)) {
                std::fprintf(stderr, "bench_lookup: %s got no answer within 10 s\n", kind.name);
                allAnswered = false;
                break;
            }
        }
        if (t.ms.empty()) continue;
        std::printf("%-17s %8.3f %8.3f %8.3f %8d\n", kind.name, percentile(t.ms, 0.5), percentile(t.ms, 0.99),
                    *std::max_element(t.ms.begin(), t.ms.end()), t.empty);
    }
    return allAnswered ? 0 : 1;
}

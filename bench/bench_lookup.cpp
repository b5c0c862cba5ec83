// The app's range look-ups as a player waits for them: each of the six
// database requests sent through DatabaseManager on the shipped database,
// timed from the request to its answer on the UI thread, over seeded random
// situations. Prints p50, p99 and the slowest answer of each request.
// Then what the result chart's lenses ask for, at ten players: a decision's
// margins (after the equity tables' first load, timed on its own) and the
// decision's rows along the stacks read into thresholds.
// --rss instead boots the app offscreen, shows a result chart through the
// EV lens and prints the process's resident memory once its margins are in.
//   bench_lookup [--requests N] [--seed N] [--db FILE] [--ante A] [--rss]
#include "ApplicationFacade.h"
#include "events/ApplicationEvent.h"
#include "model/DecisionValues.h"
#include "model/Responder.h"
#include "model/StackThresholds.h"
#include "model/managers/DatabaseManager.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/SettingsManager.h"
#include "types/SettingsType.h"
#include "utils/AppConfig.h"
#include "utils/UtilMethods.h"
#include "view/AppWindow.h"
#include "view/components/CalculationList.h"
#include "view/components/CalculationListView.h"
#include "view/components/CalculationView.h"
#include "view/components/PageNavigator.h"
#include "view/components/RangeChart.h"
#include "view/components/ScreenNavigator.h"
#include "Jamlet.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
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
    // For an overcall, a seat between the shover and the caller; empty when none sits there.
    QString seatBetween(const Situation &s) {
        const OptionTable seats = LocalDataManager::getInstance().shovePositionsFor(10 - s.players);
        QStringList codes;
        for (const auto &seat : seats) codes << seat.data.toString();
        codes << QStringLiteral("BB");
        const int shover = int(codes.indexOf(s.seat)), caller = int(codes.indexOf(s.caller));
        return caller - shover < 2 ? QString() : codes[pick(shover + 1, caller - 1)];
    }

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
// `read`: what the UI thread does with the rows before the answer is of use;
// false counts the answer as empty.
bool timeOne(const std::function<void(DatabaseManager &, Responder *)>& request, Timing& into,
             bool (*read)(const RangeRows &) = nullptr) {
    Responder responder;
    QEventLoop loop;
    Clock::time_point answered;
    bool gotRows = false, came = false;
    QObject::connect(&responder, &Responder::result, &loop, [&](const RangeRows &rows) {
        gotRows = read ? read(rows) : !rows.isEmpty();
        answered = Clock::now();
        came = true;
        loop.quit();
    });
    QObject::connect(&responder, &Responder::failed, &loop, [&] {
        answered = Clock::now();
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

// Resident memory of this process, in MB, from /proc.
double residentMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

bool waitFor(const std::function<bool()> &done, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The app as a player starts it, the result of a ten-player shove shown as a
// chart through the EV lens; its resident memory once the margins are in.
int showMarginsChart(const QString &ante) {
    auto window = std::make_unique<AppWindow>(QVariantMap{{QStringLiteral("launchImageDuration"), 0},
                                                          {QStringLiteral("splashDuration"), 0}});
    if (window->status() != QQuickView::Ready) return 1;
    window->show();
    LocalDataManager &state = LocalDataManager::getInstance();
    if (!waitFor([&] { return state.currentMediator() == QStringLiteral("ShoveViewMediator"); }, 20000)) {
        std::fprintf(stderr, "bench_lookup: the app did not reach the Shove screen\n");
        return 1;
    }
    const double before = residentMegabytes();
    SettingsManager::getInstance().cacheSetting(SettingsType::RANGE_CHART, true);
    SettingsManager::getInstance().cacheSetting(SettingsType::RANGE_LENS, SettingsType::RANGE_LENS_EV);
    enter({10, QStringLiteral("UTG"), QStringLiteral("BB"), ante, QStringLiteral("10")}, QStringLiteral("Shove"));
    ApplicationFacade::getInstance().sendNotification(ApplicationEvent::SHOW_CALCULATION);
    const auto chart = [&]() -> RangeChart * {
        auto *view = qobject_cast<CalculationView *>(window->root()->navigator()->currentItem());
        auto *page = view ? qobject_cast<CalculationListView *>(view->shoveView()->currentPage()) : nullptr;
        return page && page->list() ? page->list()->chart() : nullptr;
    };
    if (!waitFor([&] { return chart() && chart()->margins() != RangeChart::Knowledge::Waiting && chart()->cell(168); },
                 60000)) {
        std::fprintf(stderr, "bench_lookup: the margins chart did not come\n");
        return 1;
    }
    if (chart()->margins() != RangeChart::Knowledge::Known) {
        std::fprintf(stderr, "bench_lookup: %s has no margins for that spot\n", qPrintable(DatabaseManager::shippedDatabasePath()));
        return 1;
    }
    std::printf("resident memory: %.1f MB on the Shove screen, %.1f MB with a margins chart shown\n", before,
                residentMegabytes());
    window.reset();
    ApplicationFacade::destroyInstance();
    return 0;
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[i];
}

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    // The player's own settings are not the benchmark's.
    QStandardPaths::setTestModeEnabled(true);
    int requests = 1000;
    std::uint64_t seed = 1;
    QString file = DatabaseManager::shippedDatabasePath(), lensAnte = QStringLiteral("12.5");
    bool rss = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--requests") && i + 1 < argc) requests = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
        else if (!std::strcmp(argv[i], "--db") && i + 1 < argc) file = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(argv[i], "--ante") && i + 1 < argc) lensAnte = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(argv[i], "--rss")) rss = true;
        else {
            std::fprintf(stderr, "usage: bench_lookup [--requests N] [--seed N] [--db FILE] [--ante A] [--rss]\n");
            return 2;
        }
    }

    DatabaseManager &db = DatabaseManager::getInstance();
    const Clock::time_point opening = Clock::now();
    db.initialiseDB(file, AppConfig::shipped());
    if (rss) return showMarginsChart(lensAnte);
    while (!db.ready() && db.openError().isEmpty()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (!db.ready()) {
        std::fprintf(stderr, "bench_lookup: %s\n", qPrintable(db.openError()));
        return 1;
    }
    std::printf("%s opened in %.1f ms\n", qPrintable(file),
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
        {"calculateOvercall",
         [&](DatabaseManager &d, Responder *r) {
             Situation s;
             QString earlierCaller;
             do earlierCaller = situations.seatBetween(s = situations.next());
             while (earlierCaller.isEmpty());
             enter(s, call);
             LocalDataManager::getInstance().setOtherCallerPosition(earlierCaller);
             d.calculateOvercall(r);
         }},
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
    // The lenses' numbers for ten players at one ante (a database built for
    // part of the grid holds its mixes for some antes only).
    const auto tenPlayers = [&](bool call) {
        Situation s;
        do s = situations.next();
        while (s.players != 10);
        DecisionSpot spot{10, lensAnte, s.stack, call ? s.caller : s.seat, call ? s.seat : QString()};
        return spot;
    };
    const auto lensRequest = [&](bool margins, Timing &into) {
        const bool call = situations.coin();
        const DecisionSpot spot = tenPlayers(call);
        return timeOne([&](DatabaseManager &d, Responder *r) {
            if (margins) d.calculateMargins(r, spot);
            else d.calculateStackChain(r, spot);
        }, into, margins ? +[](const RangeRows &rows) { return DecisionValues::fromRows(rows).has_value(); }
                         : +[](const RangeRows &rows) { return StackThresholds::fromRows(rows).has_value(); });
    };
    Timing first;
    if (!lensRequest(true, first) || first.empty > 0) {
        std::fprintf(stderr, "bench_lookup: %s gives no margins for ten players at ante %s\n", qPrintable(file),
                     qPrintable(lensAnte));
        return 1;
    }
    std::printf("calculateMargins, the first (reads the equity tables): %.1f ms\n", first.ms.front());
    for (const bool margins : {true, false}) {
        Timing t;
        for (int i = 0; i < requests; ++i)
            if (!lensRequest(margins, t)) {
                allAnswered = false;
                break;
            }
        if (t.ms.empty()) continue;
        std::printf("%-17s %8.3f %8.3f %8.3f %8d  (ten players, ante %s%s)\n",
                    margins ? "calculateMargins" : "stack chain", percentile(t.ms, 0.5), percentile(t.ms, 0.99),
                    *std::max_element(t.ms.begin(), t.ms.end()), t.empty, qPrintable(lensAnte),
                    margins ? "" : ", read into thresholds");
    }
    return allAnswered ? 0 : 1;
}

#include "Equity3Command.h"

#include "EquityTable3.h"
#include "HandClass.h"
#include "ProgressBar.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: rangegen equity3 [--threads N] [--out PATH]\n"
    "       rangegen equity3 --show HAND HAND HAND [--table PATH]\n"
    "HAND is a class such as AA, AKs, T9o; a class may be given more than once.\n";

int usage(const std::string& problem) {
    std::fprintf(stderr, "rangegen equity3: %s\n%s", problem.c_str(), kUsage);
    return 2;
}

int show(const std::string& path, const std::vector<std::string_view>& names) {
    std::array<int, 3> classes{};
    for (int i = 0; i < 3; ++i) {
        classes[i] = engine::classIndexFromName(names[i]);
        if (classes[i] < 0) return usage("not a hand class: " + std::string(names[i]));
    }
    const engine::EquityTable3 table = engine::EquityTable3::load(path);
    if (table.deals(classes[0], classes[1], classes[2]) == 0) {
        std::fprintf(stderr, "rangegen equity3: %s, %s and %s cannot be dealt together\n", std::string(names[0]).c_str(),
                     std::string(names[1]).c_str(), std::string(names[2]).c_str());
        return 1;
    }
    const auto shares = table.equities(classes[0], classes[1], classes[2]);
    for (int i = 0; i < 3; ++i)
        std::printf("%-4s %7.3f%%\n", engine::HandClass::fromIndex(classes[i]).name().c_str(), 100.0 * shares[i]);
    return 0;
}

int build(const std::string& path, unsigned threads) {
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    const auto start = std::chrono::steady_clock::now();
    constexpr auto kTriples = static_cast<long>(engine::EquityTable3::kTriples);
    std::fprintf(stderr, "Three-way equity of %ld class triples on %u threads\n", kTriples, threads);
    ProgressBar bar(1.0, kTriples);
    const engine::EquityTable3 table =
        engine::EquityTable3::compute(threads, [&](double done) { bar.show(done, static_cast<long>(done * kTriples)); });
    bar.finish();
    table.save(path);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("three-way equity table: %s (%.1f s) on %u threads, written to %s\n", ProgressBar::duration(wall).c_str(),
                wall, threads, path.c_str());
    return 0;
}

}  // namespace

int runEquity3Command(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::string out = engine::EquityTable3::defaultPath(), table = engine::EquityTable3::defaultPath();
    std::vector<std::string_view> shown;
    unsigned threads = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--show") {
            if (i + 3 >= args.size()) return usage("--show takes three hands");
            shown = {args[i + 1], args[i + 2], args[i + 3]};
            i += 3;
        } else if (arg == "--out" && hasValue) {
            out = args[++i];
        } else if (arg == "--table" && hasValue) {
            table = args[++i];
        } else if (arg == "--threads" && hasValue) {
            const std::string value(args[++i]);
            try {
                threads = static_cast<unsigned>(std::stoul(value));
            } catch (const std::exception&) {
                return usage("not a thread count: " + value);
            }
        } else {
            return usage("unexpected argument: " + std::string(arg));
        }
    }
    try {
        return shown.empty() ? build(out, threads) : show(table, shown);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rangegen equity3: %s\n", e.what());
        return 1;
    }
}

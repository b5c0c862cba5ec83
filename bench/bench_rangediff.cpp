// Compares two range databases row by row: how many rows' range texts
// differ, the largest change of a range's share of hands in percentage
// points, and the rows that moved most.
//   bench_rangediff OLD.sqlite NEW.sqlite [--config FILE] [--show N]
// Both files are opened with the key of the configuration file.
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "IniConfig.h"
#include "RangeNotation.h"
#include "Situations.h"

using namespace engine;

namespace {

using Key = std::tuple<int, std::string, std::string, std::string, std::string, std::string>;

// Rows are keyed by player count and five text columns, with the range text as value; a later row
// with the same key replaces the earlier one. Failures go to stderr and yield what was read so
// far, nothing when the file cannot be opened.
std::map<Key, std::string> readRows(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    std::map<Key, std::string> rows;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot open %s\n", path.c_str());
        // SQLite usually hands back a handle even when opening fails, so it is closed here too;
        // closing null does nothing.
        sqlite3_close(db);
        return rows;
    }
    // The key and then the cipher settings go in before any query, since SQLCipher derives its key
    // at the first page it reads. A wrong key therefore only shows when the first query is
    // prepared below.
    sqlite3_key(db, key.data(), int(key.size()));
    sqlite3_exec(db, "PRAGMA cipher_compatibility = 3", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA cipher_page_size = 1024", nullptr, nullptr, nullptr);
    for (int n = Situations::kMinPlayers; n <= Situations::kMaxPlayers; ++n) {
        // The left join keeps a row whose Range matches no rowid; its range is then null and
        // becomes the empty text.
        const std::string sql = "SELECT s.Action, s.ShovePosition, s.CallPosition, s.Ante, s.Blinds, r.range FROM "
                                "HandedSample" + std::to_string(n) + " s LEFT JOIN range r ON r.rowid = s.Range";
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), sqlite3_errmsg(db));
            break;
        }
        // The copy is needed because SQLite's text pointer does not outlast the next step or
        // finalize.
        const auto text = [&](int c) {
            const auto* t = sqlite3_column_text(st, c);
            return std::string(t ? reinterpret_cast<const char*>(t) : "");
        };
        while (sqlite3_step(st) == SQLITE_ROW) rows[{n, text(0), text(1), text(2), text(3), text(4)}] = text(5);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> files;
    std::string config = IniConfig::defaultPath();
    int show = 3;
    for (int i = 1; i < argc; ++i) {
        // An option given last, without its value, falls through to the files: two databases
        // followed by a bare --show make three, and the usage is printed.
        if (!std::strcmp(argv[i], "--config") && i + 1 < argc) config = argv[++i];
        else if (!std::strcmp(argv[i], "--show") && i + 1 < argc) show = std::stoi(argv[++i]);
        else files.push_back(argv[i]);
    }
    if (files.size() != 2) {
        std::fputs("usage: bench_rangediff OLD.sqlite NEW.sqlite [--config FILE] [--show N]\n", stderr);
        return 2;
    }
    const auto key = IniConfig::load(config).value("database", "key");
    if (!key) {
        std::fprintf(stderr, "no [database] key in %s\n", config.c_str());
        return 1;
    }
    const auto before = readRows(files[0], *key), after = readRows(files[1], *key);
    struct Moved {
        double points;
        // Points into the map after, whose nodes stay put, so after must outlive moved.
        const Key* key;
        std::string from, to;
    };
    std::vector<Moved> moved;
    long missing = 0;
    for (const auto& [k, text] : after) {
        const auto it = before.find(k);
        if (it == before.end()) {
            ++missing;
            continue;
        }
        if (it->second == text) continue;
        // Only the size of the range counts, not which hands are in it: swapping one suited class
        // for another, 4 combos each, changes the text yet gives 0 points.
        const double points =
            std::abs(RangeNotation::combos(RangeNotation::parse(text)) - RangeNotation::combos(RangeNotation::parse(it->second))) *
            100.0 / kCombos;
        moved.push_back({points, &k, it->second, text});
    }
    std::sort(moved.begin(), moved.end(), [](const Moved& a, const Moved& b) { return a.points > b.points; });
    long over1 = 0;
    double total = 0;
    for (const Moved& m : moved) {
        over1 += m.points > 1.0;
        total += m.points;
    }
    // For example, 200 rows after, 20 of them not before, and 9 changed by 36 points in total: 4.5
    // % of all 200 changed, but the mean is 36 / 180 = 0.20, unchanged rows counting as 0.
    std::printf("rows: %zu before, %zu after, %ld only after\n", before.size(), after.size(), missing);
    std::printf("rows whose range text changed: %zu (%.1f %%); by more than 1 point: %ld\n", moved.size(),
                after.empty() ? 0.0 : 100.0 * moved.size() / after.size(), over1);
    // Rows only after count as changed by nothing: compare databases of the same situations.
    std::printf("mean change of a row, over every row both hold: %.2f points\n",
                after.size() > std::size_t(missing) ? total / double(after.size() - missing) : 0.0);
    for (int i = 0; i < show && i < int(moved.size()); ++i) {
        const auto& [n, action, shover, caller, ante, blinds] = *moved[i].key;
        std::printf("%+.1f points: %d players, ante %s, %s BB, %s %s%s\n  before %s (%s)\n  after  %s (%s)\n",
                    moved[i].points, n, ante.c_str(), blinds.c_str(), action.c_str(), shover.c_str(),
                    caller.empty() ? "" : (" " + caller).c_str(), moved[i].from.c_str(),
                    RangeNotation::percentage(RangeNotation::parse(moved[i].from)).c_str(), moved[i].to.c_str(),
                    RangeNotation::percentage(RangeNotation::parse(moved[i].to)).c_str());
    }
    return 0;
}

/*
 * Opens a keyed SQLite range database read-only and turns its rows into range rows, whole
 * situations or one decision along the stacks. The constructor opens, keys and probes the file and
 * notes which views it has; select() picks its SQL by that, and query() runs it, parses the range
 * texts and adds the plays. rows() and table() append an overcall query to a shove-and-call query,
 * situation() checks that rows() gave a full set, and chain() sorts one decision's rows by stack.
 * They share one connection and a cache of plays filled on first use.
 */
#include "RangeDatabaseReader.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "MixNotation.h"
#include "Situations.h"

namespace engine {

namespace {

[[noreturn]] void fail(sqlite3* db, const std::string& what) {
    throw std::runtime_error("range database: " + what + ": " + sqlite3_errmsg(db));
}

// The shove and call rows, or the overcall rows, of one table size joined
// with their range texts and mixes; `where` restricts the sample table `s`.
// No mix stored means no class mixed. A file written before HandedMix was
// kept has the shove and call rows' mixes in MixSample under their row ids.
std::string select(int players, bool overcalls, bool handedMix, const std::string& where) {
    // The three statements give the same eight columns in the same order, because query() reads
    // them by number; '' stands in as the overcaller where the source has no such column. `where`
    // is pasted into the SQL, so callers pass fixed text and leave values to numbered parameters.
    const std::string n = std::to_string(players);
    const std::string tail = " JOIN range r ON r.rowid = s.Range" + std::string(where.empty() ? "" : " WHERE " + where);
    if (overcalls)
        return "SELECT s.Action, s.ShovePosition, s.CallPosition, s.OvercallPosition, s.Ante, s.Blinds, r.range, "
               "s.Mix FROM OvercallSample" + n + " s" + tail;
    if (handedMix)
        return "SELECT s.Action, s.ShovePosition, s.CallPosition, '', s.Ante, s.Blinds, r.range, s.Mix FROM "
               "HandedMix" + n + " s" + tail;
    return "SELECT s.Action, s.ShovePosition, s.CallPosition, '', s.Ante, s.Blinds, r.range, m.Mix FROM "
           "HandedSample" + n + " s LEFT JOIN MixSample" + n + " m ON m.Sample = s.rowid" + tail;
}

}  // namespace

RangeDatabaseReader::RangeDatabaseReader(const std::string& path, const std::string& key) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // The message is copied before the close, which frees the handle it comes from. The
        // destructor does not run when a constructor throws, so the handle is closed here.
        const std::string message = "range database: cannot open " + path + ": " + sqlite3_errmsg(db_);
        sqlite3_close(db_);
        throw std::runtime_error(message);
    }
    // The key must be the first thing the connection is given, and the page size must be set
    // before the first read. sqlite3_key() does not test the key; reading sqlite_master does, as
    // it is the first step that decrypts a page.
    const bool keyed = sqlite3_key(db_, key.data(), int(key.size())) == SQLITE_OK &&
                       sqlite3_exec(db_, "PRAGMA cipher_page_size = 1024", nullptr, nullptr, nullptr) == SQLITE_OK &&
                       sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
    // Without a good key this touches the connection no further (finalizing a null statement does
    // nothing), so the message built below still describes the step that failed.
    const auto has = [&](const char* sql) {
        sqlite3_stmt* st = nullptr;
        const bool found = keyed && sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) == SQLITE_OK &&
                           sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) > 0;
        sqlite3_finalize(st);
        return found;
    };
    // The writer makes these views for every table size or for none, so size 2 answers for the
    // rest.
    handedMix_ = has("SELECT count(*) FROM sqlite_master WHERE name = 'HandedMix2'");
    plays_ = has("SELECT count(*) FROM sqlite_master WHERE name = 'PlaySample2'");
    if (!keyed) {
        const std::string message = "range database: cannot read " + path + " with the key: " + sqlite3_errmsg(db_);
        sqlite3_close(db_);
        throw std::runtime_error(message);
    }
}

RangeDatabaseReader::~RangeDatabaseReader() { sqlite3_close(db_); }

std::vector<RangeRow> RangeDatabaseReader::query(int players, const std::string& sql,
                                                 const std::vector<std::string>& binds) const {
    if (players < Situations::kMinPlayers || players > Situations::kMaxPlayers)
        throw std::invalid_argument("table size must be 2 to 10 players");
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) fail(db_, "query");
    // SQLite numbers parameters from 1, so binds[0] is ?1.
    for (std::size_t i = 0; i < binds.size(); ++i)
        sqlite3_bind_text(st, int(i) + 1, binds[i].data(), int(binds[i].size()), SQLITE_TRANSIENT);
    // A range text is shared by many rows: parse each once.
    std::unordered_map<std::string, HandSet> parsed;
    std::vector<RangeRow> out;
    // A NULL column reads as empty text; that is how a row the LEFT JOIN found no mix for comes
    // out as having none.
    const auto text = [&](int column) {
        const auto* t = sqlite3_column_text(st, column);
        return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
    };
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        // The order follows RangeRow's fields and not the columns: the overcaller (column 3) comes
        // after the hands, which are filled in below.
        RangeRow row{text(0), text(1), text(2), text(4), text(5), {}, text(3), text(7), {}};
        std::string range = text(6);
        auto it = parsed.find(range);
        if (it == parsed.end()) it = parsed.emplace(range, RangeNotation::parse(range)).first;
        row.hands = it->second;
        out.push_back(std::move(row));
    }
    // Finalized before the result is checked, so that a failed step does not leak the statement;
    // sqlite3_finalize() reports the step's error again, which keeps the message right.
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) fail(db_, "query");
    if (plays_) {
        const std::map<std::string, std::string>& plays = playsOf(players);
        for (RangeRow& row : out)
            if (const auto it = plays.find(decisionKey(row)); it != plays.end()) row.play = it->second;
    }
    return out;
}

// Joins the fields that name one decision, with a separator so that neighbouring texts cannot run
// together: "Overcall|X|Y|Z|12.5|7.3". query() and playsOf() must both build their keys here, or
// plays would not meet their rows.
std::string RangeDatabaseReader::decisionKey(const RangeRow& row) {
    return row.action + '|' + row.shovePosition + '|' + row.callPosition + '|' + row.overcallPosition + '|' +
           row.ante + '|' + row.blinds;
}

const std::map<std::string, std::string>& RangeDatabaseReader::playsOf(int players) const {
    // The reference handed out stays valid when other table sizes are added, as std::map does not
    // move its elements. The cache changes inside a const method, so threads sharing a reader need
    // a lock of their own.
    const auto known = playsByTable_.find(players);
    if (known != playsByTable_.end()) return known->second;
    std::map<std::string, std::string>& plays = playsByTable_[players];
    const std::string sql = "SELECT Action, ShovePosition, CallPosition, OvercallPosition, Ante, Blinds, Play FROM "
                            "PlaySample" + std::to_string(players);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) fail(db_, "plays");
    const auto text = [&](int column) {
        const auto* t = sqlite3_column_text(st, column);
        return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
    };
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const RangeRow row{text(0), text(1), text(2), text(4), text(5), {}, text(3), {}, {}};
        plays.emplace(decisionKey(row), text(6));
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) fail(db_, "plays");
    return plays;
}

std::vector<RangeRow> RangeDatabaseReader::rows(int players, const std::string& ante, const std::string& blinds) const {
    // The actions named, so that the situation index (led by the action) finds the rows without a scan.
    const std::string where = "s.Ante = ?1 AND s.Blinds = ?2";
    std::vector<RangeRow> out = query(
        players, select(players, false, handedMix_, "lower(s.Action) IN ('shove', 'call') AND " + where),
        {ante, blinds});
    // The writer makes OvercallSample for two players too, so the smallest table needs no case of
    // its own.
    for (RangeRow& r : query(players, select(players, true, handedMix_, "lower(s.Action) = 'overcall' AND " + where),
                             {ante, blinds}))
        out.push_back(std::move(r));
    return out;
}

std::optional<StoredSituation> RangeDatabaseReader::situation(int players, const std::string& ante,
                                                              const std::string& blinds) const {
    // Read outside the try, so that a table size out of range still throws and is not taken for a
    // missing situation.
    const std::vector<RangeRow> r = rows(players, ante, blinds);
    try {
        StoredSituation s{SituationRows::profile(players, r), SituationRows::equilibrium(players, r),
                          SituationRows::played(players, r)};
        // Overcall rows are part of a whole situation from three players on.
        const std::size_t n = std::size_t(players);
        // One shove for each seat but the last, one call for each pair of seats, one overcall for
        // each three: 2 + 3 + 1 = 6 rows for three players, 9 + 45 + 120 = 174 for ten. For two
        // players the last term is 0.
        const std::size_t expected = (n - 1) + n * (n - 1) / 2 + n * (n - 1) * (n - 2) / 6;
        if (r.size() != expected) return std::nullopt;
        return s;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::vector<StoredRow> RangeDatabaseReader::chain(int players, const std::string& ante, const std::string& action,
                                                  const std::string& seat, const std::string& shover,
                                                  const std::string& caller) const {
    std::vector<RangeRow> rows;
    // Seats and action are compared through lower(), the expressions the writer's indexes are
    // built on; SQLite uses such an index only for the same expression.
    const std::string key = "lower(s.Action) = lower(?1) AND s.Ante = ?2 AND lower(s.ShovePosition) = lower(?3) AND "
                            "lower(s.CallPosition) = lower(?4)";
    // The action must be spelled "Overcall" or "Shove" to be taken as one; anything else is bound
    // as a call. For a shove the seat asked for is the shover himself, and `shover` is not read.
    if (action == "Overcall")
        rows = query(players, select(players, true, handedMix_, key + " AND lower(s.OvercallPosition) = lower(?5)"),
                     {action, ante, shover, caller, seat});
    else if (action == "Shove")
        rows = query(players, select(players, false, handedMix_, key), {action, ante, seat, ""});
    else
        rows = query(players, select(players, false, handedMix_, key), {action, ante, shover, seat});
    std::vector<StoredRow> out;
    for (const RangeRow& r : rows) {
        StoredRow s{Situations::stackTenths(r.blinds), r.hands, MixNotation::frequencies(r.mix, r.hands)};
        out.push_back(s);
    }
    // Sorted by number, since the stacks are stored as text, where "10" would come before "7.3".
    std::sort(out.begin(), out.end(), [](const StoredRow& a, const StoredRow& b) { return a.tenths < b.tenths; });
    return out;
}

std::vector<RangeRow> RangeDatabaseReader::table(int players) const {
    std::vector<RangeRow> out = query(players, select(players, false, handedMix_, ""), {});
    for (RangeRow& r : query(players, select(players, true, handedMix_, ""), {})) out.push_back(std::move(r));
    return out;
}

}  // namespace engine

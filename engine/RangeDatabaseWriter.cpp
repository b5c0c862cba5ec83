/*
 * Gathers range rows in memory and writes them as one encrypted SQLite database. add() numbers
 * each distinct range text and sends the row either to the plain shove and call lists of the chip
 * form or to addCompact(), which packs a situation's range ids by spot. write() then creates the
 * schema, fills it from those containers in one transaction under a temporary name, and renames
 * the result. The ids handed out while adding are positions in the vectors plus one, and write()
 * repeats that numbering for the row ids, so the two must change together. Views undo the packing
 * in plain SQL, so that a reader sees ordinary rows.
 */
#include "RangeDatabaseWriter.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "MixNotation.h"
#include "Situations.h"

namespace engine {

namespace {

// Owns the database handle and closes it once, hence no copies. Statements made on it must be gone
// before it closes; write() declares them after it, so they are destroyed first, also when an
// exception unwinds.
class Connection {
public:
    explicit Connection(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            // A failed open still hands out a handle, and a constructor that
            // throws runs no destructor to close it.
            const std::string message = "range database: cannot create " + path + ": " + sqlite3_errmsg(db_);
            sqlite3_close(db_);
            throw std::runtime_error(message);
        }
    }
    ~Connection() { sqlite3_close(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* handle() const { return db_; }
    void exec(const std::string& sql) {
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) fail(sql);
    }
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("range database: " + what + ": " + sqlite3_errmsg(db_));
    }

private:
    sqlite3* db_ = nullptr;
};

// A prepared statement run many times with fresh values. It keeps a reference to its connection,
// for error messages, and so must not outlive it.
class Statement {
public:
    Statement(Connection& c, const std::string& sql) : c_(c) {
        // When preparing fails SQLite leaves st_ null, so throwing from here leaks nothing.
        if (sqlite3_prepare_v2(c.handle(), sql.c_str(), -1, &st_, nullptr) != SQLITE_OK) c.fail(sql);
    }
    ~Statement() { sqlite3_finalize(st_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller may pass a temporary.
    void text(int i, const std::string& v) { sqlite3_bind_text(st_, i, v.data(), int(v.size()), SQLITE_TRANSIENT); }
    void integer(int i, long long v) { sqlite3_bind_int64(st_, i, v); }
    void null(int i) { sqlite3_bind_null(st_, i); }
    void run() {
        if (sqlite3_step(st_) != SQLITE_DONE) c_.fail("insert");
        // Makes the statement ready for the next row. A reset keeps the bound values, so a
        // parameter not bound again would repeat the last row's.
        sqlite3_reset(st_);
    }

private:
    Connection& c_;
    sqlite3_stmt* st_ = nullptr;
};

std::string named(const char* name, int players) { return name + std::to_string(players); }

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text. Without that, replacing ":" by ":0." would find
    // its own colon again and never end. `from` must not be empty.
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// A mix as the views give it back from what is stored: each "CLASS:ddd" as
// "CLASS:0.ddd" and "CLASS:1000" as "CLASS:1.000" (a class the pure range
// leaves though the equilibrium always plays it).
std::string shownMix(const std::string& stored) { return replaced(replaced(stored, ":", ":0."), ":0.1000", ":1.000"); }
// The SQL twin of shownMix(): the two must make the same replacements, since storedMix() tests a
// mix with the one and readers get it through the other. "AA:1000" becomes "AA:0.1000" and then
// "AA:1.000"; "AA:375" becomes "AA:0.375". Views that use it must name the mix table m; a missing
// mix stays NULL.
const char* const kShownMix = "replace(replace(m.Mix, ':', ':0.'), ':0.1000', ':1.000') AS Mix";

// A mix as stored, "CLASS:0.ddd" as "CLASS:ddd" and "CLASS:1.000" as
// "CLASS:1000"; a mix the views would not give back as it came is refused.
std::string storedMix(const std::string& mix) {
    const std::string stored = replaced(replaced(mix, ":0.", ":"), ":1.000", ":1000");
    // The round trip is the test. "AA:1", for example, is stored unchanged and would be shown as
    // "AA:0.1", so it is refused.
    if (shownMix(stored) != mix)
        throw std::invalid_argument("a mix frequency must have three decimals, from 0 to 1: " + mix);
    return stored;
}

// A situation's range ids are kept as the characters of short texts, one
// character a spot (the id + 1; 1 where the situation has no such row), up to
// kSlots spots a text: SpotRanges{N} holds the text of spots 1 to 64 of
// situation i under the key 4 i, spots 65 to 128 under 4 i + 1, and so on.
// SQL's substr() and unicode() read one back, so the views need no function
// of ours, and a decision costs its one to three bytes of UTF-8 instead of a
// row. A mix is a row of SpotMix{N} under situation * 256 + spot.
constexpr long long kSpotsPerSituation = 256;
// Must divide kSpotsPerSituation evenly. Otherwise the division below rounds down, and a
// situation's last text would take the key of the next situation's first.
constexpr long long kSlots = 64;
constexpr long long kTextsPerSituation = kSpotsPerSituation / kSlots;
// The largest character a range id may take: UTF-8 has no characters from U+D800.
constexpr long long kLastCharacter = 0xD7FF;

// Encodes one character in one to three bytes: 300 (0x12C) becomes C4 AC. There is no four-byte
// form, so addCompact() bounds the ids. The code must not be 0, which SQL text functions take as
// the end of the text; write() passes an id + 1, so it is at least 1.
void appendUtf8(std::string& out, long long code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// The spot's character of its situation's text, as SQL.
std::string slotCharacter() {
    // Spot 70 is in the text under 4 i + 69 / 64 = 4 i + 1, at position 69 % 64 + 1 = 6, as
    // substr() counts from 1. Needs the aliases d (SpotRanges) and p (Spot).
    return "unicode(substr(d.Ranges, (p.Id - 1) % " + std::to_string(kSlots) + " + 1, 1))";
}

// The compact tables' rows as the sample tables' columns; `spots` picks the
// Spot rows (Overcall ones or the others). With `mixes`, each row's mix.
std::string compactSelect(int players, const std::string& columns, const std::string& spots, bool mixes) {
    // Situations and spots are joined without a condition, so each situation is paired with each
    // spot, and the key of SpotRanges then finds the text. The last test drops pairs with no row:
    // a hole is stored as character 1, and past the end of a short text unicode() gives NULL,
    // which fails the comparison too.
    const std::string n = std::to_string(players);
    return "SELECT " + columns + " FROM Situation s JOIN Spot" + n + " p JOIN SpotRanges" + n +
           " d ON d.Key = s.Id * " + std::to_string(kTextsPerSituation) + " + (p.Id - 1) / " +
           std::to_string(kSlots) +
           (mixes ? " LEFT JOIN SpotMix" + n + " m ON m.Key = s.Id * " + std::to_string(kSpotsPerSituation) + " + p.Id"
                  : std::string()) +
           " WHERE " + spots + " AND " + slotCharacter() + " > 1";
}

// Takes off the 1 that write() adds to each id, which gives back the row id in the range table.
const std::string kRange = slotCharacter() + " - 1 AS Range";
// Must stay below kRange: constants of one source file are initialised in the order they are
// defined, and this one is built from it.
const std::string kHandedColumns =
    "p.Action AS Action, p.ShovePosition AS ShovePosition, p.CallPosition AS CallPosition, s.Ante AS Ante, "
    "s.Blinds AS Blinds, " + kRange;

std::vector<std::string> compactSchema(int players) {
    // Made for both forms. The Situation table the view joins is shared by all table sizes, so
    // write() creates it once. The view picks 'Overcall' in the same spelling add() tests for.
    const std::string spot = named("Spot", players);
    return {
        "CREATE TABLE " + spot +
            " (Id INTEGER PRIMARY KEY, Action TEXT, ShovePosition TEXT, CallPosition TEXT, OvercallPosition TEXT)",
        "CREATE INDEX " + spot + "_seats ON " + spot +
            " (lower(Action), lower(ShovePosition), lower(CallPosition), lower(OvercallPosition))",
        "CREATE TABLE " + named("SpotRanges", players) + " (Key INTEGER PRIMARY KEY, Ranges TEXT)",
        "CREATE TABLE " + named("SpotMix", players) + " (Key INTEGER PRIMARY KEY, Mix TEXT)",
        "CREATE VIEW " + named("OvercallSample", players) + " AS " +
            compactSelect(players,
                          "p.Action AS Action, p.ShovePosition AS ShovePosition, p.CallPosition AS CallPosition, "
                          "p.OvercallPosition AS OvercallPosition, s.Ante AS Ante, s.Blinds AS Blinds, " +
                              kRange + ", " + kShownMix,
                          "p.Action = 'Overcall'", true),
    };
}

std::vector<std::string> handedViews(int players) {
    // A mix's key gives back its spot as the remainder: 3 * 256 + 70 = 838, and 838 % 256 = 70.
    // Rows of a view have no row id of their own to look a mix up by, so HandedMix carries the mix
    // beside the range.
    const std::string others = "p.Action <> 'Overcall'";
    const std::string n = std::to_string(players);
    return {
        "CREATE VIEW HandedSample" + n + " AS " + compactSelect(players, kHandedColumns, others, false),
        "CREATE VIEW MixSample" + n + " AS SELECT m.Key AS Sample, " + kShownMix + " FROM SpotMix" + n + " m JOIN Spot" +
            n + " p ON p.Id = m.Key % " + std::to_string(kSpotsPerSituation) + " WHERE " + others,
        "CREATE VIEW HandedMix" + n + " AS " + compactSelect(players, kHandedColumns + ", " + kShownMix, others, true),
    };
}

// The classes a shipped range mixes, as MixNotation writes them, under the
// SpotMix key; PlaySample{N} gives them with the decision's columns. Only a
// few rows mix a class, so the text is kept as shown.
std::vector<std::string> playSchema(int players) {
    // The plain join on SpotPlay leaves only decisions with a play stored, so a reader can load
    // the whole view and match the few rows by decision.
    const std::string n = std::to_string(players);
    return {
        "CREATE TABLE SpotPlay" + n + " (Key INTEGER PRIMARY KEY, Play TEXT)",
        "CREATE VIEW PlaySample" + n +
            " AS SELECT p.Action AS Action, p.ShovePosition AS ShovePosition, p.CallPosition AS CallPosition, "
            "p.OvercallPosition AS OvercallPosition, s.Ante AS Ante, s.Blinds AS Blinds, q.Play AS Play "
            "FROM Situation s JOIN Spot" + n + " p JOIN SpotPlay" + n + " q ON q.Key = s.Id * " +
            std::to_string(kSpotsPerSituation) + " + p.Id",
    };
}

}  // namespace

RangeDatabaseWriter::RangeDatabaseWriter(std::string key, Form form) : key_(std::move(key)), form_(form) {
    // Checked here, so that a key of the wrong length is refused before any rows are gathered.
    if (key_.size() != 16) throw std::invalid_argument("the database key must be 16 bytes");
}

long long RangeDatabaseWriter::rangeId(const HandSet& hands) {
    const std::string text = RangeNotation::format(hands);
    // Ids count from 1 in the order the texts first appear, so the text of an id is rangeTexts_[id
    // - 1]. For a known text try_emplace() ignores the new number and gives the old id. Id 0 is
    // never handed out, which lets addCompact() use it for an empty slot.
    auto [it, fresh] = rangeIds_.try_emplace(text, (long long)rangeTexts_.size() + 1);
    if (fresh) rangeTexts_.emplace_back(text, RangeNotation::percentage(hands));
    return it->second;
}

// Chooses the storage: the chip form keeps shoves and calls as plain rows, while its overcalls,
// and every row of the model form, are packed.
void RangeDatabaseWriter::add(int players, const RangeRow& row) {
    if (players < Situations::kMinPlayers || players > Situations::kMaxPlayers)
        throw std::invalid_argument("table size must be 2 to 10 players");
    if (!row.play.empty()) {
        // The chip form's file gets no SpotPlay table, so a play would have nowhere to go.
        if (form_ == Form::Chip) throw std::invalid_argument("the chip form keeps no range that mixes a class");
        MixNotation::frequencies(row.play, row.hands);
    }
    if (form_ == Form::Chip && row.action != "Overcall") {
        handed_[players].push_back({row, rangeId(row.hands)});
        return;
    }
    addCompact(players, row, rangeId(row.hands));
}

void RangeDatabaseWriter::addCompact(int players, const RangeRow& row, long long range) {
    // The id is stored as the character id + 1, so the largest that fits is 55294.
    if (range + 1 > kLastCharacter) throw std::invalid_argument("more distinct ranges than the compact tables hold");
    CompactTable& table = compact_[players];
    const SpotKey spotKey{row.action, row.shovePosition, row.callPosition, row.overcallPosition};
    const auto spot = table.spotIds.find(spotKey);
    // The numbers for a new spot or situation are only proposed here and recorded at the end, so a
    // row refused by one of the checks uses up no id.
    const long long spotId = spot != table.spotIds.end() ? spot->second : (long long)table.spots.size() + 1;
    // Spot numbers end at 255, because 256 would turn a key into spot 0 of the next situation. Ten
    // players have 174 decisions (9 shoves, 45 calls, 120 overcalls), which fits.
    if (spotId >= kSpotsPerSituation)
        throw std::invalid_argument("more spots at one table size than a decision key holds");
    const auto situation = situationIds_.find({row.ante, row.blinds});
    const long long situationId =
        situation != situationIds_.end() ? situation->second : (long long)situations_.size() + 1;
    std::vector<long long>& ranges = table.ranges[situationId];
    // A 0 means that the spot has no row yet; any other value is a range id, so a second row for
    // the same decision is refused and does not overwrite the first.
    if (std::size_t(spotId) <= ranges.size() && ranges[spotId - 1] != 0)
        throw std::invalid_argument("the database already holds " + row.action + " " + row.shovePosition + " " +
                                    row.callPosition + " " + row.overcallPosition + " at " + row.ante + " " +
                                    row.blinds);
    // Converted before the slot is filled, since it throws on a mix it cannot store.
    const std::string mix = storedMix(row.mix);
    // Grows only as far as the spot needs. If a situation's first row is spot 5, spots 1 to 4 hold
    // 0 until their rows come, in whatever order.
    if (std::size_t(spotId) > ranges.size()) ranges.resize(spotId, 0);
    ranges[spotId - 1] = range;
    if (!mix.empty()) table.mixes.emplace(situationId * kSpotsPerSituation + spotId, mix);
    if (!row.play.empty()) table.plays.emplace(situationId * kSpotsPerSituation + spotId, row.play);
    ++table.rows;
    if (spot == table.spotIds.end()) {
        table.spotIds.emplace(spotKey, spotId);
        table.spots.push_back(spotKey);
    }
    if (situation == situationIds_.end()) {
        situationIds_.emplace(std::pair{row.ante, row.blinds}, situationId);
        situations_.emplace_back(row.ante, row.blinds);
    }
}

std::size_t RangeDatabaseWriter::rowCount() const {
    std::size_t n = 0;
    for (const auto& [players, rows] : handed_) n += rows.size();
    // The packed rows are counted as they are added, since the vectors' sizes would include their
    // holes.
    for (const auto& [players, table] : compact_) n += table.rows;
    return n;
}

std::string RangeDatabaseWriter::indexStatement(int players) {
    const std::string t = named("HandedSample", players);
    // The action, ante and stack come first because a whole situation is looked up by these alone;
    // the seats narrow that to one decision. The lower() calls must match the reader's conditions,
    // or SQLite cannot use the index.
    return "CREATE INDEX " + t + "_situation ON " + t +
           "(lower(Action), Ante, Blinds, lower(ShovePosition), lower(CallPosition))";
}

void RangeDatabaseWriter::write(const std::string& path) const {
    const std::string partial = path + ".partial";
    // Opening would reuse a file left by an interrupted run, and creating the tables in it would
    // then fail.
    std::remove(partial.c_str());
    try {
        Connection db(partial);
        // The key has to come before any statement, and the page size and vacuum mode before the
        // first table is created, as they shape the file. The reader sets the same page size and
        // could not read the file with another.
        if (sqlite3_key(db.handle(), key_.data(), int(key_.size())) != SQLITE_OK) db.fail("key");
        db.exec("PRAGMA cipher_compatibility = 3");
        db.exec("PRAGMA cipher_page_size = 1024");
        db.exec("PRAGMA auto_vacuum = NONE");
        // One transaction for everything, so that SQLite does not commit to disk after each
        // insert.
        db.exec("BEGIN");
        db.exec("CREATE TABLE \"range\" (\"range\" TEXT, percentage TEXT)");
        {
            Statement insert(db, "INSERT INTO \"range\" (rowid, \"range\", percentage) VALUES (?1, ?2, ?3)");
            for (std::size_t i = 0; i < rangeTexts_.size(); ++i) {
                // Row ids are set explicitly, as the sample rows refer to a range by the id
                // rangeId() gave it.
                insert.integer(1, (long long)i + 1);
                insert.text(2, rangeTexts_[i].first);
                insert.text(3, rangeTexts_[i].second);
                insert.run();
            }
        }
        db.exec("CREATE TABLE Situation (Id INTEGER PRIMARY KEY, Ante TEXT, Blinds TEXT)");
        db.exec("CREATE UNIQUE INDEX Situation_stack ON Situation (Ante, Blinds)");
        {
            Statement insert(db, "INSERT INTO Situation (Id, Ante, Blinds) VALUES (?1, ?2, ?3)");
            for (std::size_t i = 0; i < situations_.size(); ++i) {
                // The same number addCompact() gave this situation, on which the keys of the
                // packed texts, mixes and plays are built.
                insert.integer(1, (long long)i + 1);
                insert.text(2, situations_[i].first);
                insert.text(3, situations_[i].second);
                insert.run();
            }
        }
        // The chip form's HandedSample and MixSample, as every earlier file has them.
        const auto writeHandedTables = [&](int players) {
            // A table size without rows still gets its tables, index and view, only empty, so a
            // query on it finds nothing and does not fail.
            static const std::vector<SampleRow> none;
            const auto found = handed_.find(players);
            const std::vector<SampleRow>& handed = found == handed_.end() ? none : found->second;
            const std::string t = named("HandedSample", players);
            const std::string m = named("MixSample", players);
            db.exec("CREATE TABLE " + t +
                    " (Action TEXT, ShovePosition TEXT, CallPosition TEXT, Ante TEXT, Blinds TEXT, Range INTEGER)");
            {
                // The row ids are written so that MixSample can point at them.
                Statement insert(db, "INSERT INTO " + t +
                                         " (rowid, Action, ShovePosition, CallPosition, Ante, Blinds, Range)"
                                         " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
                for (std::size_t i = 0; i < handed.size(); ++i) {
                    const RangeRow& r = handed[i].row;
                    insert.integer(1, (long long)i + 1);
                    insert.text(2, r.action);
                    insert.text(3, r.shovePosition);
                    insert.text(4, r.callPosition);
                    insert.text(5, r.ante);
                    insert.text(6, r.blinds);
                    insert.integer(7, handed[i].rangeId);
                    insert.run();
                }
            }
            // Built after the rows are in, which is cheaper than updating the index with each
            // insert.
            db.exec(indexStatement(players));
            db.exec("CREATE TABLE " + m + " (Sample INTEGER PRIMARY KEY, Mix TEXT)");
            {
                Statement insert(db, "INSERT INTO " + m + " (Sample, Mix) VALUES (?1, ?2)");
                for (std::size_t i = 0; i < handed.size(); ++i) {
                    // Rows without a mix are left out here; the LEFT JOIN of HandedMix gives them
                    // NULL.
                    if (handed[i].row.mix.empty()) continue;
                    insert.integer(1, (long long)i + 1);
                    insert.text(2, handed[i].row.mix);
                    insert.run();
                }
            }
            db.exec("CREATE VIEW " + named("HandedMix", players) +
                    " AS SELECT s.Action AS Action, s.ShovePosition AS ShovePosition, s.CallPosition AS CallPosition, "
                    "s.Ante AS Ante, s.Blinds AS Blinds, s.Range AS Range, m.Mix AS Mix FROM " + t + " s LEFT JOIN " +
                    m + " m ON m.Sample = s.rowid");
        };
        for (int players = Situations::kMinPlayers; players <= Situations::kMaxPlayers; ++players) {
            // Here HandedSample, MixSample and HandedMix are made on tables, while handedViews()
            // uses the same names for views, so a file may get only one of the two.
            if (form_ == Form::Chip) writeHandedTables(players);
            for (const std::string& sql : compactSchema(players)) db.exec(sql);
            if (form_ == Form::Model) {
                for (const std::string& sql : handedViews(players)) db.exec(sql);
                for (const std::string& sql : playSchema(players)) db.exec(sql);
            }
            const auto table = compact_.find(players);
            // Skipped only after the schema is made, so the views exist for every table size.
            if (table == compact_.end()) continue;
            {
                Statement insert(db, "INSERT INTO " + named("Spot", players) +
                                         " (Id, Action, ShovePosition, CallPosition, OvercallPosition)"
                                         " VALUES (?1, ?2, ?3, ?4, ?5)");
                const auto& spots = table->second.spots;
                for (std::size_t i = 0; i < spots.size(); ++i) {
                    insert.integer(1, (long long)i + 1);
                    insert.text(2, std::get<0>(spots[i]));
                    insert.text(3, std::get<1>(spots[i]));
                    insert.text(4, std::get<2>(spots[i]));
                    insert.text(5, std::get<3>(spots[i]));
                    insert.run();
                }
            }
            // In key order, so that every page but the last of a table is full.
            {
                Statement insert(db, "INSERT INTO " + named("SpotRanges", players) + " (Key, Ranges) VALUES (?1, ?2)");
                for (const auto& [situation, ranges] : table->second.ranges)
                    for (std::size_t first = 0; first < ranges.size(); first += kSlots) {
                        // One text for up to 64 spots; the last one ends at the situation's
                        // highest used spot.
                        std::string text;
                        for (std::size_t i = first; i < std::min(ranges.size(), first + std::size_t(kSlots)); ++i)
                            appendUtf8(text, ranges[i] + 1);
                        // For situation 3 the spots from 65 on (first = 64) go under 3 * 4 + 64 /
                        // 64 = 13.
                        insert.integer(1, situation * kTextsPerSituation + (long long)first / kSlots);
                        insert.text(2, text);
                        insert.run();
                    }
            }
            Statement insert(db, "INSERT INTO " + named("SpotMix", players) + " (Key, Mix) VALUES (?1, ?2)");
            for (const auto& [key, mix] : table->second.mixes) {
                insert.integer(1, key);
                insert.text(2, mix);
                insert.run();
            }
            // Only the model form has the SpotPlay table; preparing this insert for a chip file
            // would fail.
            if (form_ == Form::Model) {
                Statement play(db, "INSERT INTO " + named("SpotPlay", players) + " (Key, Play) VALUES (?1, ?2)");
                for (const auto& [key, text] : table->second.plays) {
                    play.integer(1, key);
                    play.text(2, text);
                    play.run();
                }
            }
        }
        db.exec("COMMIT");
    } catch (...) {
        // The connection was a local of the try block and is closed by now, so the unfinished file
        // can be removed also on platforms that keep open files from being deleted.
        std::remove(partial.c_str());
        throw;
    }
    // `path` is not touched before this point, so a failed write leaves a file already there as it
    // was. The committed database is closed when the try block ends, ahead of the rename.
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        std::remove(partial.c_str());
        throw std::runtime_error("range database: cannot move the finished file to " + path);
    }
}

}  // namespace engine

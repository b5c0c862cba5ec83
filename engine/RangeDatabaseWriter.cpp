#include "RangeDatabaseWriter.h"

#include <sqlite3.h>

#include <cstdio>
#include <stdexcept>

#include "Situations.h"

namespace engine {

namespace {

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

class Statement {
public:
    Statement(Connection& c, const std::string& sql) : c_(c) {
        if (sqlite3_prepare_v2(c.handle(), sql.c_str(), -1, &st_, nullptr) != SQLITE_OK) c.fail(sql);
    }
    ~Statement() { sqlite3_finalize(st_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void text(int i, const std::string& v) { sqlite3_bind_text(st_, i, v.data(), int(v.size()), SQLITE_TRANSIENT); }
    void integer(int i, long long v) { sqlite3_bind_int64(st_, i, v); }
    void run() {
        if (sqlite3_step(st_) != SQLITE_DONE) c_.fail("insert");
        sqlite3_reset(st_);
    }

private:
    Connection& c_;
    sqlite3_stmt* st_ = nullptr;
};

std::string tableName(int players) { return "HandedSample" + std::to_string(players); }
std::string overcallTableName(int players) { return "OvercallSample" + std::to_string(players); }
std::string mixTableName(int players) { return "MixSample" + std::to_string(players); }

std::string situationIndex(const std::string& table) {
    return "CREATE INDEX " + table + "_situation ON " + table +
           "(lower(Action), Ante, Blinds, lower(ShovePosition), lower(CallPosition), lower(OvercallPosition))";
}

}  // namespace

RangeDatabaseWriter::RangeDatabaseWriter(std::string key) : key_(std::move(key)) {
    if (key_.size() != 16) throw std::invalid_argument("the database key must be 16 bytes");
}

void RangeDatabaseWriter::add(int players, const RangeRow& row) {
    if (players < Situations::kMinPlayers || players > Situations::kMaxPlayers)
        throw std::invalid_argument("table size must be 2 to 10 players");
    const std::string text = RangeNotation::format(row.hands);
    auto [it, fresh] = rangeIds_.try_emplace(text, (long long)rangeTexts_.size() + 1);
    if (fresh) rangeTexts_.emplace_back(text, RangeNotation::percentage(row.hands));
    auto& rows = row.action == "Overcall" ? overcalls_[players] : tables_[players];
    rows.push_back({row, it->second});
}

std::size_t RangeDatabaseWriter::rowCount() const {
    std::size_t n = 0;
    for (const auto& [players, rows] : tables_) n += rows.size();
    for (const auto& [players, rows] : overcalls_) n += rows.size();
    return n;
}

std::string RangeDatabaseWriter::indexStatement(int players) {
    const std::string t = tableName(players);
    return "CREATE INDEX " + t + "_situation ON " + t +
           "(lower(Action), Ante, Blinds, lower(ShovePosition), lower(CallPosition))";
}

std::string RangeDatabaseWriter::overcallIndexStatement(int players) { return situationIndex(overcallTableName(players)); }
std::string RangeDatabaseWriter::mixIndexStatement(int players) { return situationIndex(mixTableName(players)); }

void RangeDatabaseWriter::write(const std::string& path) const {
    const std::string partial = path + ".partial";
    std::remove(partial.c_str());
    try {
        Connection db(partial);
        if (sqlite3_key(db.handle(), key_.data(), int(key_.size())) != SQLITE_OK) db.fail("key");
        db.exec("PRAGMA cipher_page_size = 1024");
        db.exec("PRAGMA auto_vacuum = NONE");
        db.exec("BEGIN");
        db.exec("CREATE TABLE \"range\" (\"range\" TEXT, percentage TEXT)");
        {
            Statement insert(db, "INSERT INTO \"range\" (rowid, \"range\", percentage) VALUES (?1, ?2, ?3)");
            for (std::size_t i = 0; i < rangeTexts_.size(); ++i) {
                insert.integer(1, (long long)i + 1);
                insert.text(2, rangeTexts_[i].first);
                insert.text(3, rangeTexts_[i].second);
                insert.run();
            }
        }
        const auto rowsOf = [](const std::map<int, std::vector<SampleRow>>& tables,
                               int players) -> const std::vector<SampleRow>& {
            static const std::vector<SampleRow> none;
            const auto it = tables.find(players);
            return it == tables.end() ? none : it->second;
        };
        for (int players = Situations::kMinPlayers; players <= Situations::kMaxPlayers; ++players) {
            const std::string t = tableName(players);
            db.exec("CREATE TABLE " + t +
                    " (Action TEXT, ShovePosition TEXT, CallPosition TEXT, Ante TEXT, Blinds TEXT, Range INTEGER)");
            {
                Statement insert(db, "INSERT INTO " + t +
                                         " (Action, ShovePosition, CallPosition, Ante, Blinds, Range)"
                                         " VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
                for (const SampleRow& s : rowsOf(tables_, players)) {
                    insert.text(1, s.row.action);
                    insert.text(2, s.row.shovePosition);
                    insert.text(3, s.row.callPosition);
                    insert.text(4, s.row.ante);
                    insert.text(5, s.row.blinds);
                    insert.integer(6, s.rangeId);
                    insert.run();
                }
            }
            db.exec(indexStatement(players));

            const std::string o = overcallTableName(players);
            db.exec("CREATE TABLE " + o +
                    " (Action TEXT, ShovePosition TEXT, CallPosition TEXT, OvercallPosition TEXT, Ante TEXT,"
                    " Blinds TEXT, Range INTEGER)");
            {
                Statement insert(db, "INSERT INTO " + o +
                                         " (Action, ShovePosition, CallPosition, OvercallPosition, Ante, Blinds, Range)"
                                         " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
                for (const SampleRow& s : rowsOf(overcalls_, players)) {
                    insert.text(1, s.row.action);
                    insert.text(2, s.row.shovePosition);
                    insert.text(3, s.row.callPosition);
                    insert.text(4, s.row.overcallPosition);
                    insert.text(5, s.row.ante);
                    insert.text(6, s.row.blinds);
                    insert.integer(7, s.rangeId);
                    insert.run();
                }
            }
            db.exec(overcallIndexStatement(players));

            const std::string m = mixTableName(players);
            db.exec("CREATE TABLE " + m +
                    " (Action TEXT, ShovePosition TEXT, CallPosition TEXT, OvercallPosition TEXT, Ante TEXT,"
                    " Blinds TEXT, Mix TEXT)");
            {
                Statement insert(db, "INSERT INTO " + m +
                                         " (Action, ShovePosition, CallPosition, OvercallPosition, Ante, Blinds, Mix)"
                                         " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
                for (const auto* tables : {&tables_, &overcalls_})
                    for (const SampleRow& s : rowsOf(*tables, players)) {
                        insert.text(1, s.row.action);
                        insert.text(2, s.row.shovePosition);
                        insert.text(3, s.row.callPosition);
                        insert.text(4, s.row.overcallPosition);
                        insert.text(5, s.row.ante);
                        insert.text(6, s.row.blinds);
                        insert.text(7, s.row.mix);
                        insert.run();
                    }
            }
            db.exec(mixIndexStatement(players));
        }
        db.exec("COMMIT");
    } catch (...) {
        std::remove(partial.c_str());
        throw;
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        std::remove(partial.c_str());
        throw std::runtime_error("range database: cannot move the finished file to " + path);
    }
}

}  // namespace engine

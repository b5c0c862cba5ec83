// The range database: the writer's file (encryption, schema, deduplicated
// ranges, indexes the app's queries use, all-or-nothing writes) and the
// committed db/jamletssecure.sqlite (complete, consistent, free of dominated
// gaps, the same ranges for the same spot at every table size, within the
// bound on sampled situations, still along the stacks).
#include <QtTest>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <tuple>

#include "DominanceRules.h"
#include "EquityTable.h"
#include "EquityTable3.h"
#include "IniConfig.h"
#include "MatchupMatrix.h"
#include "ProjectFiles.h"
#include "PushFoldGame.h"
#include "MixNotation.h"
#include "RangeDatabaseReader.h"
#include "RangeDatabaseWriter.h"
#include "RangeNotation.h"
#include "SituationRows.h"
#include "Situations.h"
#include "Solver.h"
#include "StackChains.h"
#include "TripleMatchups.h"

using namespace engine;

namespace {

const std::string kCommitted = projectFile("db/jamletssecure.sqlite");
const std::string kTestKey = "0123456789abcdef";

std::string configKey() { return IniConfig::load(IniConfig::defaultPath()).value("database", "key").value_or(""); }

class Db {
public:
    // The file is read as the app reads it: SQLCipher 3's settings, with the
    // page size given again unless `pageSize` is 0.
    Db(const std::string& path, const std::string& key, int pageSize = 1024) {
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_key(db_, key.data(), int(key.size()));
        sqlite3_exec(db_, "PRAGMA cipher_compatibility = 3", nullptr, nullptr, nullptr);
        if (pageSize)
            sqlite3_exec(db_, ("PRAGMA cipher_page_size = " + std::to_string(pageSize)).c_str(), nullptr, nullptr,
                         nullptr);
    }
    ~Db() { sqlite3_close(db_); }
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    // Every row of a query as texts; `ok` false when it cannot run.
    std::vector<std::vector<std::string>> query(const std::string& sql, const std::vector<std::string>& binds = {},
                                                bool* ok = nullptr) const {
        std::vector<std::vector<std::string>> out;
        sqlite3_stmt* st = nullptr;
        bool good = sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) == SQLITE_OK;
        for (std::size_t i = 0; good && i < binds.size(); ++i)
            sqlite3_bind_text(st, int(i) + 1, binds[i].c_str(), -1, SQLITE_TRANSIENT);
        int rc = SQLITE_DONE;
        while (good && (rc = sqlite3_step(st)) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const auto* t = sqlite3_column_text(st, c);
                row.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
            }
            out.push_back(std::move(row));
        }
        good = good && rc == SQLITE_DONE;
        sqlite3_finalize(st);
        if (ok) *ok = good;
        else if (!good) qWarning("query failed: %s: %s", sql.c_str(), sqlite3_errmsg(db_));
        return out;
    }
    std::string scalar(const std::string& sql) const {
        const auto rows = query(sql);
        return rows.empty() || rows[0].empty() ? std::string() : rows[0][0];
    }

    std::vector<RangeRow> situation(int players, const std::string& ante, const std::string& blinds) const {
        std::vector<RangeRow> out;
        for (const auto& r : query("SELECT s.Action, s.ShovePosition, s.CallPosition, s.Ante, s.Blinds, r.range FROM "
                                   "HandedSample" + std::to_string(players) +
                                       " s LEFT JOIN range r ON r.rowid = s.Range WHERE s.Ante = ?1 AND s.Blinds = ?2 "
                                       "ORDER BY s.rowid",
                                   {ante, blinds}))
            out.push_back({r[0], r[1], r[2], r[3], r[4], RangeNotation::parse(r[5])});
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

// The app's queries, exactly as it sends them.
std::string shoveQuery(int n) {
    return "SELECT r.range AS range, r.percentage AS percentage FROM HandedSample" + std::to_string(n) +
           " s LEFT JOIN range r ON r.rowid = s.Range WHERE lower(s.Action) = lower(?1) AND lower(s.ShovePosition) = "
           "lower(?2) AND s.Ante = ?3 AND s.Blinds = ?4";
}
std::string callQuery(int n) { return shoveQuery(n) + " AND lower(s.CallPosition) = lower(?5)"; }
std::string allRangesQuery(int n) {
    return "SELECT s.Action AS Action, s.ShovePosition AS ShovePosition, s.CallPosition AS CallPosition, s.Ante AS "
           "Ante, s.Blinds AS Blinds, r.range AS Range, r.percentage AS percentage FROM HandedSample" +
           std::to_string(n) +
           " s LEFT JOIN range r ON r.rowid = s.Range WHERE lower(s.Action) = lower(?1) AND s.Ante = ?2 AND s.Blinds = ?3";
}

// Plan lines that read a table without an index.
QStringList scans(const Db& db, const std::string& sql) {
    QStringList out;
    bool ok = false;
    const auto plan = db.query("EXPLAIN QUERY PLAN " + sql, {}, &ok);
    if (!ok || plan.empty()) out << "no plan";
    for (const auto& row : plan) {
        const QString detail = QString::fromStdString(row.back());
        if (detail.contains("SCAN") || !(detail.contains("USING INDEX") || detail.contains("PRIMARY KEY")))
            out << detail;
    }
    return out;
}

HandSet hands(const char* text) { return RangeNotation::parse(text); }

// Two small situations; the same range shows up several times.
std::vector<std::pair<int, RangeRow>> fixture() {
    return {
        {2, {"Shove", "SB", "", "0", "10", hands("22+,A2s+,K2s+,Q2s+,J3s+,T6s+,96s+,86s+,75s+,65s,54s,A2o+,K2o+,Q8o+,J8o+,T8o+,98o")}},
        {2, {"Call", "SB", "BB", "0", "10", hands("22+,A2s+,K8s+,Q9s+,J9s+,T9s,A2o+,K9o+,QTo+,JTo")}},
        {3, {"Shove", "BTN", "", "12.5", "7.3", hands("22+,A2s+,K9s+,A8o+,KTo+")}},
        {3, {"Shove", "SB", "", "12.5", "7.3", hands("22+,A2s+,K9s+,A8o+,KTo+")}},
        {3, {"Call", "BTN", "SB", "12.5", "7.3", hands("66+,ATs+,AJo+")}},
        {3, {"Call", "BTN", "BB", "12.5", "7.3", hands("55+,A9s+,ATo+")}},
        {3, {"Call", "SB", "BB", "12.5", "7.3", hands("66+,ATs+,AJo+")}},
    };
}

std::string writeFixture(const QTemporaryDir& dir, const std::string& name = "ranges.sqlite") {
    RangeDatabaseWriter writer(kTestKey);
    for (const auto& [players, row] : fixture()) writer.add(players, row);
    const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
    writer.write(path);
    return path;
}

std::vector<std::vector<std::string>> dump(const Db& db) {
    std::vector<std::vector<std::string>> all = db.query("SELECT rowid, range, percentage FROM range ORDER BY rowid");
    for (int n = Situations::kMinPlayers; n <= Situations::kMaxPlayers; ++n)
        for (const std::string table : {"HandedSample", "OvercallSample", "MixSample"}) {
            // Overcall rows have no row id: they are kept in the order of their key.
            const std::string order = table == "HandedSample" ? " ORDER BY rowid" : table == "MixSample" ? " ORDER BY Sample" : "";
            for (auto& row : db.query("SELECT * FROM " + table + std::to_string(n) + order)) all.push_back(row);
        }
    return all;
}

}  // namespace

class TestRangeDatabase : public QObject {
    Q_OBJECT
private slots:
    void seatsPerTableSize_data();
    void seatsPerTableSize();
    void stackAndAnteTexts();
    void fileIsEncryptedWithTheKey();
    void filesOpenWithSqlcipher3Settings_data();
    void filesOpenWithSqlcipher3Settings();
    void rowsAndDeduplicatedRanges();
    void sameRowsSameDatabase();
    void failedWriteLeavesNoFile();
    void appQueriesUseIndexes_data();
    void appQueriesUseIndexes();
    void committedDatabaseIsComplete();
    void committedRangesAreConsistent();
    void dominanceRules_data();
    void dominanceRules();
    void committedRangesObeyDominance();
    void committedSameSpotSameRanges();
    void committedAnswersAppQueries();
    void committedWithinTheBound_data();
    void committedWithinTheBound();
    void committedChainsHoldStill();
};

void TestRangeDatabase::seatsPerTableSize_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("seats");
    QTest::newRow("10") << 10 << "UTG,UTG+1,UTG+2,UTG+3,LJ,HJ,CO,BTN,SB,BB";
    QTest::newRow("9") << 9 << "UTG,UTG+1,UTG+2,LJ,HJ,CO,BTN,SB,BB";
    QTest::newRow("8") << 8 << "UTG,UTG+1,LJ,HJ,CO,BTN,SB,BB";
    QTest::newRow("7") << 7 << "UTG,LJ,HJ,CO,BTN,SB,BB";
    QTest::newRow("6") << 6 << "LJ,HJ,CO,BTN,SB,BB";
    QTest::newRow("5") << 5 << "HJ,CO,BTN,SB,BB";
    QTest::newRow("4") << 4 << "CO,BTN,SB,BB";
    QTest::newRow("3") << 3 << "BTN,SB,BB";
    QTest::newRow("2") << 2 << "SB,BB";
}

void TestRangeDatabase::seatsPerTableSize() {
    QFETCH(int, players);
    QFETCH(QString, seats);
    QStringList got;
    for (const std::string& s : Situations::seats(players)) got << QString::fromStdString(s);
    QCOMPARE(got.join(','), seats);
}

void TestRangeDatabase::stackAndAnteTexts() {
    const std::vector<std::pair<int, std::string>> stacks{{10, "1"}, {11, "1.1"}, {99, "9.9"}, {100, "10"}, {101, "10.1"}, {250, "25"}};
    for (const auto& [tenths, text] : stacks) {
        QCOMPARE(Situations::stackText(tenths), text);
        QCOMPARE(Situations::stackTenths(text), tenths);
    }
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Situations::stackTenths("10.0"));
    QCOMPARE(Situations::anteBigBlinds("16.666"), 0.16666);
    QCOMPARE(Situations::anteBigBlinds("0"), 0.0);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Situations::anteBigBlinds("12,5"));
}

void TestRangeDatabase::fileIsEncryptedWithTheKey() {
    QTemporaryDir dir;
    const std::string path = writeFixture(dir);
    std::ifstream in(path, std::ios::binary);
    char header[16] = {};
    in.read(header, sizeof header);
    QVERIFY(std::string(header, 15) != "SQLite format 3");
    QCOMPARE(std::filesystem::file_size(path) % 1024, 0u);

    bool ok = false;
    Db wrong(path, "fedcba9876543210");
    wrong.query("SELECT count(*) FROM sqlite_master", {}, &ok);
    QVERIFY(!ok);
    Db otherPageSize(path, kTestKey, 4096);
    otherPageSize.query("SELECT count(*) FROM sqlite_master", {}, &ok);
    QVERIFY(!ok);
    Db right(path, kTestKey);
    // `range`, and HandedSample, OvercallSample and MixSample for each table size
    QCOMPARE(right.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table'"), std::string("28"));

    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, RangeDatabaseWriter("too short"));
}

// What a newer SQLCipher needs to read the files: the written and the
// committed database open with SQLCipher 3's settings named by the one pragma.
void TestRangeDatabase::filesOpenWithSqlcipher3Settings_data() {
    QTest::addColumn<bool>("committed");
    QTest::newRow("written") << false;
    QTest::newRow("committed") << true;
}

void TestRangeDatabase::filesOpenWithSqlcipher3Settings() {
    QFETCH(bool, committed);
    QTemporaryDir dir;
    const Db db(committed ? kCommitted : writeFixture(dir), committed ? configKey() : kTestKey, 0);
    QCOMPARE(db.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('range', 'HandedSample3')"),
             std::string("2"));
    const std::string rows = db.scalar("SELECT count(*) FROM HandedSample3");
    QVERIFY(!rows.empty() && rows != "0");
}

void TestRangeDatabase::rowsAndDeduplicatedRanges() {
    QTemporaryDir dir;
    const Db db(writeFixture(dir), kTestKey);
    QCOMPARE(db.scalar("SELECT count(*) FROM range"), std::string("5"));
    QCOMPARE(db.scalar("SELECT count(*) FROM HandedSample2"), std::string("2"));
    QCOMPARE(db.scalar("SELECT count(*) FROM HandedSample10"), std::string("0"));

    const auto three = db.situation(3, "12.5", "7.3");
    std::vector<RangeRow> expected;
    for (const auto& [players, row] : fixture())
        if (players == 3) expected.push_back(row);
    QVERIFY(three == expected);

    const auto call = db.query(callQuery(3), {"CALL", "btn", "12.5", "7.3", "Bb"});
    QCOMPARE(call.size(), 1u);
    QCOMPARE(call[0][0], std::string("55+,A9s+,ATo+"));
    QCOMPARE(call[0][1], RangeNotation::percentage(hands("55+,A9s+,ATo+")));
    QVERIFY(db.query(shoveQuery(3), {"Shove", "BTN", "12.5", "7.30"}).empty());
    QCOMPARE(db.query(allRangesQuery(3), {"shove", "12.5", "7.3"}).size(), 2u);
}

void TestRangeDatabase::sameRowsSameDatabase() {
    QTemporaryDir dir;
    const Db first(writeFixture(dir, "a.sqlite"), kTestKey);
    const Db second(writeFixture(dir, "b.sqlite"), kTestKey);
    const auto rows = dump(first);
    QCOMPARE(rows.size(), 5u + 7u);  // ranges and sample rows; no fixture row mixes a class
    QVERIFY(rows == dump(second));
}

void TestRangeDatabase::failedWriteLeavesNoFile() {
    QTemporaryDir dir;
    RangeDatabaseWriter writer(kTestKey);
    writer.add(2, fixture()[0].second);
    const std::string missingDir = dir.filePath("missing/ranges.sqlite").toStdString();
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, writer.write(missingDir));
    QVERIFY(!std::filesystem::exists(missingDir));

    // A failed write keeps the complete file written before it.
    const std::string path = writeFixture(dir);
    const auto before = std::filesystem::file_size(path);
    RangeDatabaseWriter broken(kTestKey);
    broken.add(2, {"Shove", "SB", "", "0", "10", hands("AA")});
    std::filesystem::create_directory(path + ".partial");  // the temporary name is taken
    std::filesystem::create_directory(path + ".partial/x");
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, broken.write(path));
    QCOMPARE(std::filesystem::file_size(path), before);
    QCOMPARE(Db(path, kTestKey).scalar("SELECT count(*) FROM HandedSample3"), std::string("5"));
}

void TestRangeDatabase::appQueriesUseIndexes_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<bool>("committed");
    for (int n : {2, 6, 10}) QTest::addRow("fixture %d", n) << n << false;
    for (int n = Situations::kMinPlayers; n <= Situations::kMaxPlayers; ++n) QTest::addRow("committed %d", n) << n << true;
}

void TestRangeDatabase::appQueriesUseIndexes() {
    QFETCH(int, players);
    QFETCH(bool, committed);
    QTemporaryDir dir;
    const Db db(committed ? kCommitted : writeFixture(dir), committed ? configKey() : kTestKey);
    for (const std::string& sql : {shoveQuery(players), callQuery(players), allRangesQuery(players)})
        QCOMPARE(scans(db, sql), QStringList());
}

void TestRangeDatabase::committedDatabaseIsComplete() {
    QVERIFY2(std::filesystem::exists(kCommitted), "db/jamletssecure.sqlite is missing: run rangegen build-db");
    const Db db(kCommitted, configKey());
    std::set<std::string> stacks;
    for (int t = Situations::kMinStackTenths; t <= Situations::kMaxStackTenths; ++t) stacks.insert(Situations::stackText(t));
    const std::set<std::string> antes(Situations::kAnteTexts.begin(), Situations::kAnteTexts.end());
    for (int n = Situations::kMinPlayers; n <= Situations::kMaxPlayers; ++n) {
        const std::string t = "HandedSample" + std::to_string(n);
        const long situations = long(antes.size()) * long(stacks.size());
        const long perSituation = (n - 1) + n * (n - 1) / 2;
        QCOMPARE(std::stol(db.scalar("SELECT count(*) FROM " + t)), situations * perSituation);
        QCOMPARE(std::stol(db.scalar("SELECT count(*) FROM (SELECT DISTINCT Action, ShovePosition, CallPosition, Ante, "
                                     "Blinds FROM " + t + ")")),
                 situations * perSituation);
        QCOMPARE(db.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = '" + t + "'"),
                 std::string("1"));
        std::set<std::string> seenAntes, seenStacks;
        for (const auto& r : db.query("SELECT DISTINCT Ante FROM " + t)) seenAntes.insert(r[0]);
        for (const auto& r : db.query("SELECT DISTINCT Blinds FROM " + t)) seenStacks.insert(r[0]);
        QVERIFY(seenAntes == antes);
        QVERIFY(seenStacks == stacks);

        const std::vector<std::string> seats = Situations::seats(n);
        const auto shoveRows = db.query("SELECT ShovePosition, CallPosition, count(*) FROM " + t +
                                        " WHERE Action = 'Shove' GROUP BY ShovePosition, CallPosition");
        QCOMPARE(shoveRows.size(), seats.size() - 1);
        for (const auto& r : shoveRows) {
            QVERIFY(std::find(seats.begin(), seats.end() - 1, r[0]) != seats.end() - 1);
            QCOMPARE(r[1], std::string());
        }
        QCOMPARE(db.scalar("SELECT count(*) FROM " + t + " s LEFT JOIN range r ON r.rowid = s.Range WHERE r.range IS NULL"),
                 std::string("0"));

        // Every overcall of every situation; a mix only where a class is mixed,
        // each for a row that exists.
        const std::string o = "OvercallSample" + std::to_string(n), m = "MixSample" + std::to_string(n);
        const long perOvercalls = long(n) * (n - 1) * (n - 2) / 6;
        QCOMPARE(std::stol(db.scalar("SELECT count(*) FROM (SELECT DISTINCT ShovePosition, CallPosition, "
                                     "OvercallPosition, Ante, Blinds FROM " + o + " WHERE Action = 'Overcall')")),
                 situations * perOvercalls);
        QCOMPARE(std::stol(db.scalar("SELECT count(*) FROM " + o)), situations * perOvercalls);
        QCOMPARE(db.scalar("SELECT count(*) FROM " + m + " x LEFT JOIN " + t +
                           " s ON s.rowid = x.Sample WHERE s.rowid IS NULL OR x.Mix = ''"),
                 std::string("0"));
        QCOMPARE(db.scalar("SELECT count(*) FROM " + o + " WHERE Mix = ''"), std::string("0"));
        QCOMPARE(db.scalar("SELECT count(*) FROM " + o + " s LEFT JOIN range r ON r.rowid = s.Range WHERE r.range IS NULL"),
                 std::string("0"));
        // A situation's overcall rows are found by their key, not by a scan.
        const auto plan = db.query("EXPLAIN QUERY PLAN SELECT Range FROM " + o + " WHERE Ante = '0' AND Blinds = '10'");
        QVERIFY(!plan.empty());
        QVERIFY2(plan.back().back().find("PRIMARY KEY") != std::string::npos, plan.back().back().c_str());
    }
}

void TestRangeDatabase::committedRangesAreConsistent() {
    const Db db(kCommitted, configKey());
    const auto ranges = db.query("SELECT range, percentage FROM range");
    QVERIFY(!ranges.empty());
    std::set<std::string> texts;
    for (const auto& r : ranges) {
        const HandSet h = RangeNotation::parse(r[0]);
        QVERIFY2(h.any(), "an empty range cannot be shown by the app");
        QCOMPARE(RangeNotation::format(h), r[0]);
        QCOMPARE(RangeNotation::percentage(h), r[1]);
        QVERIFY2(texts.insert(r[0]).second, "range texts are deduplicated");
    }
}

void TestRangeDatabase::dominanceRules_data() {
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("violations");
    QTest::newRow("sound") << "22+,A2s+,KTs+,A9o+,KJo+" << "";
    QTest::newRow("a hole in the pairs") << "99+,66,ATs+,AJo+" << "66 without 88,66 without 77";
    QTest::newRow("pairs not from aces") << "TT,99,AKs" << "99 without AA,99 without KK,99 without QQ,99 without JJ";
    QTest::newRow("offsuit without suited") << "AA,AKo,KTs,KTo,QJo" << "AKo without AKs,QJo without QJs";
}

void TestRangeDatabase::dominanceRules() {
    QFETCH(QString, range);
    QFETCH(QString, violations);
    QStringList found;
    const HandSet hands = RangeNotation::parse(range.toStdString());
    for (const std::string& v : DominanceRules::violations(hands)) found << QString::fromStdString(v);
    QCOMPARE(found.join(','), violations);
    QCOMPARE(DominanceRules::hold(hands), violations.isEmpty());
}

// Every row's range is one of the deduplicated texts, so reading those once covers every row.
void TestRangeDatabase::committedRangesObeyDominance() {
    const Db db(kCommitted, configKey());
    QStringList broken;
    for (const auto& r : db.query("SELECT range FROM range"))
        for (const std::string& v : DominanceRules::violations(RangeNotation::parse(r[0])))
            broken << QString::fromStdString(r[0] + ": " + v);
    QCOMPARE(broken.join('\n'), QString());
}

// With no ante a seat's spot does not depend on how many players sit before
// it: the small blind against the big blind, the button against both blinds
// and so on are the same game at every table size, so they get the same rows.
void TestRangeDatabase::committedSameSpotSameRanges() {
    const Db db(kCommitted, configKey());
    // (action, shover's and caller's seats counted back from the big blind, stack) -> range row id
    std::map<std::tuple<std::string, int, int, std::string>, std::pair<int, std::string>> first;
    long compared = 0;
    QStringList differ;
    for (int n = Situations::kMinPlayers; n <= Situations::kMaxPlayers; ++n) {
        const std::vector<std::string> seats = Situations::seats(n);
        const auto back = [&](const std::string& seat) {
            if (seat.empty()) return -1;
            return int(seats.end() - std::find(seats.begin(), seats.end(), seat)) - 1;
        };
        for (const auto& r : db.query("SELECT Action, ShovePosition, CallPosition, Blinds, Range FROM HandedSample" +
                                      std::to_string(n) + " WHERE Ante = '0'")) {
            const auto key = std::make_tuple(r[0], back(r[1]), back(r[2]), r[3]);
            const auto [it, fresh] = first.try_emplace(key, n, r[4]);
            if (fresh) continue;
            ++compared;
            if (it->second.second != r[4])
                differ << QString::fromStdString(r[0] + " " + r[1] + " " + r[2] + " at " + r[3] + " BB: " +
                                                 std::to_string(n) + " players differ from " +
                                                 std::to_string(it->second.first));
        }
    }
    QVERIFY(compared > 0);
    QCOMPARE(differ.mid(0, 10).join('\n'), QString());
}

void TestRangeDatabase::committedAnswersAppQueries() {
    const Db db(kCommitted, configKey());
    const auto shove = db.query(shoveQuery(9), {"Shove", "hj", "12.5", "10"});
    QCOMPARE(shove.size(), 1u);
    const auto byList = db.situation(9, "12.5", "10");
    const auto hj = std::find_if(byList.begin(), byList.end(),
                                 [](const RangeRow& r) { return r.action == "Shove" && r.shovePosition == "HJ"; });
    QVERIFY(hj != byList.end());
    QCOMPARE(shove[0][0], RangeNotation::format(hj->hands));
    QCOMPARE(db.query(callQuery(9), {"call", "HJ", "12.5", "10", "bb"}).size(), 1u);
    QCOMPARE(db.query(allRangesQuery(7), {"Call", "16.666", "7"}).size(), 21u);
    QCOMPARE(db.query(allRangesQuery(7), {"Shove", "16.666", "7.0"}).size(), 0u);
}

void TestRangeDatabase::committedWithinTheBound_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("ante");
    QTest::addColumn<int>("tenths");
    QTest::newRow("heads-up, first stack") << 2 << "25" << 10;
    QTest::newRow("heads-up 10 BB") << 2 << "0" << 100;
    QTest::newRow("heads-up 24.6 BB") << 2 << "10" << 246;
    QTest::newRow("3 players 4.7 BB") << 3 << "12.5" << 47;
    QTest::newRow("4 players 18.3 BB") << 4 << "16.666" << 183;
    QTest::newRow("6 players 12.3 BB") << 6 << "10" << 123;
    QTest::newRow("10 players 7.5 BB") << 10 << "0" << 75;
    QTest::newRow("10 players 25 BB") << 10 << "0" << 250;
}

// What the database holds, read back and measured on the game with three in
// a pot: no seat gains more than the bound against the shipped shove, call
// and overcall ranges, and the stored equilibrium (kept to three decimals)
// is one.
void TestRangeDatabase::committedWithinTheBound() {
    QFETCH(int, players);
    QFETCH(QString, ante);
    QFETCH(int, tenths);
    const std::string a = ante.toStdString();
    static const EquityTable table = EquityTable::load(EquityTable::defaultPath());
    static const MatchupMatrix matchups(table);
    static const TripleMatchups triples(EquityTable3::load(EquityTable3::defaultPath()));
    const PushFoldGame game(matchups, players, Situations::anteBigBlinds(a), Situations::stackBigBlinds(tenths),
                            players >= 3 ? &triples : nullptr);
    const RangeDatabaseReader reader(kCommitted, configKey());
    const auto stored = reader.situation(players, a, Situations::stackText(tenths));
    QVERIFY(stored.has_value());
    const double shipped = game.exploitability(stored->ranges).seat;
    QVERIFY2(shipped <= SolverOptions{}.bound, qPrintable(QString::number(shipped * 1000)));
    const double equilibrium = game.exploitability(stored->equilibrium).seat;
    QVERIFY2(equilibrium <= 0.00005, qPrintable(QString::number(equilibrium * 1000)));
    for (int i = 0; i + 1 < players; ++i)
        for (const Decision& d : game.decisions(i)) QCOMPARE(DominanceRules::violations(stored->ranges.range(i, d)).size(), 0u);
}

// Every decision along its stacks, the whole database read once: no hand is
// in (or out) at a single stack between two stacks on the other side.
void TestRangeDatabase::committedChainsHoldStill() {
    const RangeDatabaseReader reader(kCommitted, configKey());
    long chains = 0;
    QStringList blinks;
    for (int n = Situations::kMinPlayers; n <= Situations::kMaxPlayers; ++n) {
        std::map<std::tuple<std::string, std::string, std::string, std::string, std::string>,
                 std::vector<std::pair<int, const RangeRow*>>> byChain;
        const std::vector<RangeRow> rows = reader.table(n);
        for (const RangeRow& r : rows)
            byChain[{r.action, r.shovePosition, r.callPosition, r.overcallPosition, r.ante}].emplace_back(
                Situations::stackTenths(r.blinds), &r);
        for (auto& [key, chain] : byChain) {
            std::sort(chain.begin(), chain.end());
            QCOMPARE(int(chain.size()), Situations::kStacks);
            ++chains;
            for (int h = 0; h < kClasses; ++h)
                for (std::size_t s = 1; s + 1 < chain.size(); ++s) {
                    const bool before = chain[s - 1].second->hands[h], here = chain[s].second->hands[h];
                    if (before == chain[s + 1].second->hands[h] && here != before)
                        blinks << QString("%1 players, ante %2, %3 %4 %5 %6: %7 at %8 BB")
                                      .arg(n)
                                      .arg(QString::fromStdString(std::get<4>(key)),
                                           QString::fromStdString(std::get<0>(key)),
                                           QString::fromStdString(std::get<1>(key)),
                                           QString::fromStdString(std::get<2>(key)),
                                           QString::fromStdString(std::get<3>(key)),
                                           QString::fromStdString(HandClass::fromIndex(h).name()),
                                           QString::fromStdString(chain[s].second->blinds));
                }
        }
    }
    QVERIFY(chains > 0);
    QCOMPARE(blinks.join('\n'), QString());
}

QTEST_APPLESS_MAIN(TestRangeDatabase)
#include "tst_rangedatabase.moc"

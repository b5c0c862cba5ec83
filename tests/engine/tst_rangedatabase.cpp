// The range database: the writer's file (encryption, schema, deduplicated
// ranges, indexes the app's queries use, all-or-nothing writes; the chip
// file's and the model file's forms keeping the same rows under the same
// names and columns) and the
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
#include "GameTables.h"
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

// QTest::addColumn and QFETCH carry values as QVariants, so the Form enum has to be a known meta
// type before the tables below can use it as a column.
Q_DECLARE_METATYPE(engine::RangeDatabaseWriter::Form)

namespace {

const std::string kCommitted = projectFile("db/jamletssecure.sqlite");
// Sixteen characters. The writer checks the key when it is constructed, and the nine characters of
// "too short" make it throw.
const std::string kTestKey = "0123456789abcdef";

// A missing section or entry gives an empty key here instead of an exception, so the tests on the
// committed files then fail at their first query or read.
std::string configKey() { return IniConfig::load(IniConfig::defaultPath()).value("database", "key").value_or(""); }

// One read-only connection, owned for the object's life. The constructor does not check its
// results: a wrong path, key or page size shows at the first query that reads a page, and the
// encryption test relies on that.
class Db {
public:
    // The file is read as the app reads it: SQLCipher 3's settings, with the
    // page size given again unless `pageSize` is 0.
    Db(const std::string& path, const std::string& key, int pageSize = 1024) {
        // Opening read-only also means that a missing file is not created as a new empty database.
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
        // The key comes first, then the cipher settings, and both come before any statement that
        // touches a page, because SQLCipher derives the page key from these settings at the first
        // read.
        sqlite3_key(db_, key.data(), int(key.size()));
        sqlite3_exec(db_, "PRAGMA cipher_compatibility = 3", nullptr, nullptr, nullptr);
        if (pageSize)
            sqlite3_exec(db_, ("PRAGMA cipher_page_size = " + std::to_string(pageSize)).c_str(), nullptr, nullptr,
                         nullptr);
    }
    // SQLite refuses to close a connection that still has open statements. query() finalizes its
    // statement on each path, so nothing holds the connection here.
    ~Db() { sqlite3_close(db_); }
    // A copy would close the same connection a second time.
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    // Every row of a query as texts; `ok` false when it cannot run.
    std::vector<std::vector<std::string>> query(const std::string& sql, const std::vector<std::string>& binds = {},
                                                bool* ok = nullptr) const {
        std::vector<std::vector<std::string>> out;
        sqlite3_stmt* st = nullptr;
        // When the statement cannot be prepared, `st` stays null, the bind and step loops are
        // skipped, and finalizing the null pointer does nothing.
        bool good = sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) == SQLITE_OK;
        // SQLite numbers its parameters from 1, so binds[0] fills ?1. SQLITE_TRANSIENT makes
        // SQLite take its own copy of the text.
        for (std::size_t i = 0; good && i < binds.size(); ++i)
            sqlite3_bind_text(st, int(i) + 1, binds[i].c_str(), -1, SQLITE_TRANSIENT);
        int rc = SQLITE_DONE;
        // The loop ends on SQLITE_DONE or on an error, and `rc` keeps which of the two it was for
        // the check after the loop.
        while (good && (rc = sqlite3_step(st)) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                // SQL NULL comes back as a null pointer and is stored as an empty string, so
                // callers cannot tell it from an empty text. Tests that care about the difference
                // ask for IS NULL in SQL.
                const auto* t = sqlite3_column_text(st, c);
                row.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
            }
            out.push_back(std::move(row));
        }
        // A query that breaks off halfway counts as failed, although the rows read until then are
        // still returned.
        good = good && rc == SQLITE_DONE;
        sqlite3_finalize(st);
        // A caller that passes `ok` expects that the query may fail and gets no warning. For the
        // others the message is the only sign, apart from the missing rows.
        if (ok) *ok = good;
        else if (!good) qWarning("query failed: %s: %s", sql.c_str(), sqlite3_errmsg(db_));
        return out;
    }
    // The first column of the first row. No rows, a failed query and NULL all give an empty
    // string, which differs from "0", so a missing table does not pass for an empty one.
    std::string scalar(const std::string& sql) const {
        const auto rows = query(sql);
        return rows.empty() || rows[0].empty() ? std::string() : rows[0][0];
    }

    // The shoves and calls of one situation in row id order, which is what lets a test compare
    // them with the fixture element by element. Overcalls are not read, and the overcaller, mix
    // and play of each RangeRow keep their defaults.
    std::vector<RangeRow> situation(int players, const std::string& ante, const std::string& blinds) const {
        std::vector<RangeRow> out;
        // The LEFT JOIN keeps a row whose range is missing. It then arrives with an empty range
        // text instead of silently dropping out of the result.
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
    // lower() on both sides lets the action and the seats match in any case, while ante and stack
    // are compared as exact texts: "7.30" does not find the rows stored as "7.3".
    return "SELECT r.range AS range, r.percentage AS percentage FROM HandedSample" + std::to_string(n) +
           " s LEFT JOIN range r ON r.rowid = s.Range WHERE lower(s.Action) = lower(?1) AND lower(s.ShovePosition) = "
           "lower(?2) AND s.Ante = ?3 AND s.Blinds = ?4";
}
// The caller is appended as ?5, after ante and stack, so the binds run action, shover, ante,
// blinds, caller, as in {"CALL", "btn", "12.5", "7.3", "Bb"}.
std::string callQuery(int n) { return shoveQuery(n) + " AND lower(s.CallPosition) = lower(?5)"; }
std::string allRangesQuery(int n) {
    // Gives one action's rows for all seats at once: with three players two shoves, with seven
    // players 7 * 6 / 2 = 21 calls. The seats are columns of the result, not conditions.
    return "SELECT s.Action AS Action, s.ShovePosition AS ShovePosition, s.CallPosition AS CallPosition, s.Ante AS "
           "Ante, s.Blinds AS Blinds, r.range AS Range, r.percentage AS percentage FROM HandedSample" +
           std::to_string(n) +
           " s LEFT JOIN range r ON r.rowid = s.Range WHERE lower(s.Action) = lower(?1) AND s.Ante = ?2 AND s.Blinds = ?3";
}

std::string overcallQuery(int n) {
    // The parameter order differs from callQuery: ante and blinds are ?2 and ?3 here and the three
    // seats follow as ?4 to ?6. Binds written for one query do not fit the other.
    return "SELECT r.range AS range, r.percentage AS percentage FROM OvercallSample" + std::to_string(n) +
           " s LEFT JOIN range r ON r.rowid = s.Range WHERE lower(s.Action) = lower(?1) AND s.Ante = ?2 AND s.Blinds = "
           "?3 AND lower(s.ShovePosition) = lower(?4) AND lower(s.CallPosition) = lower(?5) AND "
           "lower(s.OvercallPosition) = lower(?6)";
}
// A decision along the stacks, of HandedSample or (with the overcaller) OvercallSample.
std::string chainQuery(const std::string& table, int n) {
    // The two tables need different seat conditions. Blinds is in neither, so the result holds one
    // row for each stack at which the decision is stored.
    const bool overcall = table == "OvercallSample";
    // For HandedSample the caller goes through coalesce, so that a shove is found by binding an
    // empty ?4, whether its caller is stored as NULL or as an empty text.
    return "SELECT s.Blinds AS Blinds, r.range AS range FROM " + table + std::to_string(n) +
           " s JOIN range r ON r.rowid = s.Range WHERE lower(s.Action) = lower(?1) AND s.Ante = ?2 AND "
           "lower(s.ShovePosition) = lower(?3) AND " +
           (overcall ? "lower(s.CallPosition) = lower(?4) AND lower(s.OvercallPosition) = lower(?5)"
                     : "lower(coalesce(s.CallPosition, '')) = lower(?4)");
}

// Plan lines that read a table without searching a key (an index, covering
// or not, or the row id).
QStringList scans(const Db& db, const std::string& sql) {
    // Collects the offending lines instead of returning a bool, so that a failed comparison with
    // the empty list prints the part of the plan that reads without a key.
    QStringList out;
    bool ok = false;
    // The parameters stay unbound, since the statement is only planned and never run against the
    // rows.
    const auto plan = db.query("EXPLAIN QUERY PLAN " + sql, {}, &ok);
    // A query that cannot be prepared has no plan lines to object to. Without this entry it would
    // pass as if it used its indexes.
    if (!ok || plan.empty()) out << "no plan";
    for (const auto& row : plan) {
        // The readable description is the last column of a plan row; the columns before it are
        // numbers.
        const QString detail = QString::fromStdString(row.back());
        // A line such as "SEARCH r USING INTEGER PRIMARY KEY (rowid=?)" passes. "SCAN s USING
        // INDEX ..." is reported even though it names an index, because it walks the whole of it,
        // and so is a line that names neither an index nor a primary key.
        if (detail.contains("SCAN") || !(detail.contains(" INDEX ") || detail.contains("PRIMARY KEY")))
            out << detail;
    }
    return out;
}

HandSet hands(const char* text) { return RangeNotation::parse(text); }

// Two small situations; the same range shows up several times.
std::vector<std::pair<int, RangeRow>> fixture() {
    // Seven rows with five different ranges: the two three-handed shoves share one text, and so do
    // the small blind's call of the button and the big blind's call of the small blind. Tests
    // count on both numbers and on the five rows for three players.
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
    // No form is given, so this file has the writer's default one. The tests that compare forms go
    // through writeRich instead.
    RangeDatabaseWriter writer(kTestKey);
    for (const auto& [players, row] : fixture()) writer.add(players, row);
    const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
    writer.write(path);
    return path;
}

using Form = RangeDatabaseWriter::Form;

// Every decision of two ten-player situations (174 spots, so that a
// situation's spots run past one stored text), each with a range of its own
// and every third with a mix, some listing a class at 1.000 or 0.000 (the
// pure range leaves the equilibrium's side); the second situation lacks one
// call and its last overcalls. Beside them the two small situations above.
std::vector<std::pair<int, RangeRow>> richFixture() {
    // The small situations come first, so this file also has rows for two and three players, and
    // tests can run over several table sizes.
    std::vector<std::pair<int, RangeRow>> out = fixture();
    const std::vector<std::string> seats = Situations::seats(10);
    const int n = int(seats.size());
    // Two neighbouring stacks, so that a decision has a chain of two, or of one where the second
    // situation lacks it.
    for (const std::string blinds : {"7.3", "7.4"}) {
        std::vector<RangeRow> rows;
        const auto add = [&](const char* action, int shover, int caller, int overcaller) {
            // The number of rows added so far is the spot's serial number. Range and mix are
            // derived from it, which makes the fixture the same on each call.
            const int i = int(rows.size());
            HandSet hands;
            // Classes 0 to i are set, starting over from class 0 when i reaches kClasses.
            for (int h = 0; h <= i % kClasses; ++h) hands.set(h);
            // Flipping one more class keeps the two stacks apart. For i = 1, classes 0 and 1 are
            // set and the flip adds class 7 at stack 7.3, but class 10 at stack 7.4.
            hands.flip(std::size_t(i * 7 + (blinds == "7.4" ? 3 : 0)) % kClasses);
            std::string mix;
            if (i % 3 == 0) {
                ClassVector f{};
                // The frequencies start as the pure range, 1 or 0, so that only the classes
                // changed below differ from it.
                for (int h = 0; h < kClasses; ++h) f[h] = hands[h] ? 1.0 : 0.0;
                // One class gets a real mix between 0.25 and about 0.42, with a step of 0.001 so
                // that the value is still exact in three decimals.
                f[(i + 40) % kClasses] = 0.25 + 0.001 * i;
                // Only spots with i divisible by 15 get here. For i = 15 the class is 14 or 15
                // places below kClasses, outside the range, and gets 0.9996, which three decimals
                // write as 1.000. A class inside the range gets 0.0002 and is written as 0.000.
                if (i % 5 == 0) {
                    f[kClasses - 1 - i % 20] = hands[kClasses - 1 - i % 20] ? 0.0002 : 0.9996;
                }
                mix = MixNotation::format(f, hands);
            }
            // A seat index of -1 means that the seat does not take part, and it is stored as an
            // empty text.
            rows.push_back({action, seats[shover], caller < 0 ? "" : seats[caller], "12.5", blinds, hands,
                            overcaller < 0 ? "" : seats[overcaller], mix});
        };
        // Seats are listed in the order they act. The last one, the big blind, never shoves, which
        // leaves nine shoves at ten players.
        for (int s = 0; s + 1 < n; ++s) add("Shove", s, -1, -1);
        // A caller sits behind the shover: 10 * 9 / 2 = 45 calls.
        for (int s = 0; s + 1 < n; ++s)
            for (int c = s + 1; c < n; ++c) add("Call", s, c, -1);
        // An overcaller sits behind the caller: 10 * 9 * 8 / 6 = 120 overcalls, which brings the
        // situation to 9 + 45 + 120 = 174 spots.
        for (int s = 0; s + 1 < n; ++s)
            for (int c = s + 1; c < n; ++c)
                for (int o = c + 1; o < n; ++o) add("Overcall", s, c, o);
        // Rows 0 to 8 are the shoves and 9 to 53 the calls, so row 20 is a call: LJ against a
        // shove from UTG+1. The last three rows are overcalls by the big blind, the very last one
        // with BTN shoving and SB calling. That leaves 174 - 1 - 3 = 170 rows.
        if (blinds == "7.4") {
            rows.erase(rows.begin() + 20);
            rows.resize(rows.size() - 3);
        }
        // Moving is fine here because `rows` is built anew for each stack and not read again.
        for (RangeRow& r : rows) out.emplace_back(10, std::move(r));
    }
    return out;
}

// The name is a parameter so that several files can lie side by side in one temporary directory,
// for comparing two writes or two forms.
std::string writeRich(const QTemporaryDir& dir, Form form, const std::string& name) {
    RangeDatabaseWriter writer(kTestKey, form);
    for (const auto& [players, row] : richFixture()) writer.add(players, row);
    const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
    writer.write(path);
    return path;
}

// A row as the sample names give it, with its range text.
using Shown = std::tuple<int, std::string, std::string, std::string, std::string, std::string, std::string,
                         std::string, std::string>;

// The range goes in as its formatted text, which makes the tuple directly comparable with what SQL
// returns and gives it an order for the multiset. The play is not part of it.
Shown shown(int players, const RangeRow& r) {
    return {players, r.action, r.shovePosition, r.callPosition, r.overcallPosition, r.ante, r.blinds,
            RangeNotation::format(r.hands), r.mix};
}

// Every row the names HandedSample (with HandedMix's mixes) and
// OvercallSample give, and each MixSample mix, read with SQL alone.
std::multiset<Shown> shownRows(const Db& db, std::multiset<std::string>* mixSamples = nullptr) {
    // A multiset, so that a row given twice differs from a row given once. A plain set would hide
    // duplicates.
    std::multiset<Shown> out;
    for (int n = Situations::kMinPlayers; n <= Situations::kMaxPlayers; ++n) {
        const std::string t = std::to_string(n);
        // The empty literal stands in the overcaller's column, so both queries give the same eight
        // columns. The join with HandedMix is an inner one on the whole key: a row that HandedMix
        // lacks, or a NULL caller on either side, drops out and makes the comparison fail.
        const auto handed = db.query("SELECT s.Action, s.ShovePosition, s.CallPosition, '', s.Ante, s.Blinds, "
                                     "r.range, coalesce(m.Mix, '') FROM HandedSample" + t +
                                     " s JOIN range r ON r.rowid = s.Range JOIN HandedMix" + t +
                                     " m ON m.Action = s.Action AND m.ShovePosition = s.ShovePosition AND "
                                     "m.CallPosition = s.CallPosition AND m.Ante = s.Ante AND m.Blinds = s.Blinds");
        // Overcalls carry their mix in a column of their own, so no second name has to be joined.
        const auto overcalls = db.query("SELECT s.Action, s.ShovePosition, s.CallPosition, s.OvercallPosition, "
                                        "s.Ante, s.Blinds, r.range, coalesce(s.Mix, '') FROM OvercallSample" + t +
                                        " s JOIN range r ON r.rowid = s.Range");
        for (const auto* rows : {&handed, &overcalls})
            for (const auto& r : *rows) out.insert({n, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]});
        // MixSample is read on its own, without its link to a sample row, to check that it gives
        // each mix as often as it was added and in the original spelling.
        if (mixSamples)
            for (const auto& r : db.query("SELECT Mix FROM MixSample" + t)) mixSamples->insert(r[0]);
    }
    return out;
}

// Every stored table's schema and rows, in key order.
std::vector<std::vector<std::string>> dump(const Db& db) {
    // Taking the schema from sqlite_master covers indexes and views too, although only tables have
    // their rows dumped below.
    std::vector<std::vector<std::string>> all = db.query("SELECT type, name, sql FROM sqlite_master ORDER BY name");
    // The row id is selected by name because the star alone leaves it out. Samples point at their
    // range by row id, so two files with equal texts under different ids must count as different.
    for (const auto& table : db.query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))
        for (auto& row : db.query("SELECT rowid, * FROM \"" + table[0] + "\" ORDER BY rowid")) all.push_back(row);
    return all;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data fills
// the table for the slot of the same name. The tests share no state: those that write use a
// temporary directory of their own, and those named committed or payout read the project's
// databases with the configured key.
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
    void sameRowsSameDatabase_data();
    void sameRowsSameDatabase();
    void bothFormsKeepTheRows_data();
    void bothFormsKeepTheRows();
    void bothFormsShowTheSameColumns();
    void writerRefusesWhatItCannotKeep_data();
    void writerRefusesWhatItCannotKeep();
    void modelFilesKeepTheHandsRangesMix();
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
    void payoutCallsInsideChipEvs_data();
    void payoutCallsInsideChipEvs();
    void committedModelsWithinTheCap_data();
    void committedModelsWithinTheCap();
};

// Smaller tables lose their earliest seats, while the blinds stay last at each size. Other tests
// rely on that order, for example when they take the final seat as the one that never shoves.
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
    // Stacks are counted in tenths of a big blind, and whole numbers are written without a
    // decimal: 100 is "10", 101 is "10.1". Each pair is checked in both directions.
    const std::vector<std::pair<int, std::string>> stacks{{10, "1"}, {11, "1.1"}, {99, "9.9"}, {100, "10"}, {101, "10.1"}, {250, "25"}};
    for (const auto& [tenths, text] : stacks) {
        QCOMPARE(Situations::stackText(tenths), text);
        QCOMPARE(Situations::stackTenths(text), tenths);
    }
    // "10.0" names the same stack as "10" but is refused. Queries match the stack as text, so a
    // stack may have only one spelling.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Situations::stackTenths("10.0"));
    // The ante text is a percentage of the big blind, hence the division by 100. QCOMPARE compares
    // doubles with a small tolerance.
    QCOMPARE(Situations::anteBigBlinds("16.666"), 0.16666);
    QCOMPARE(Situations::anteBigBlinds("0"), 0.0);
    // A decimal comma has to throw; a lenient parser that stopped at the comma would silently read
    // 12.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Situations::anteBigBlinds("12,5"));
}

void TestRangeDatabase::fileIsEncryptedWithTheKey() {
    QTemporaryDir dir;
    const std::string path = writeFixture(dir);
    std::ifstream in(path, std::ios::binary);
    char header[16] = {};
    in.read(header, sizeof header);
    // An unencrypted SQLite file starts with this text and a zero byte. Fifteen characters are
    // compared, which leaves the zero byte out.
    QVERIFY(std::string(header, 15) != "SQLite format 3");
    // The file is made of whole pages of 1024 bytes, the size Db gives when it opens it.
    QCOMPARE(std::filesystem::file_size(path) % 1024, 0u);

    bool ok = false;
    // The wrong key is as long as the right one, so only its content can make the read fail.
    // Counting sqlite_master is enough, because it needs the first page decrypted.
    Db wrong(path, "fedcba9876543210");
    wrong.query("SELECT count(*) FROM sqlite_master", {}, &ok);
    QVERIFY(!ok);
    // The key is right here and only the page size is wrong. The read still has to fail, which
    // shows that the size is part of what a reader must know.
    Db otherPageSize(path, kTestKey, 4096);
    otherPageSize.query("SELECT count(*) FROM sqlite_master", {}, &ok);
    QVERIFY(!ok);
    Db right(path, kTestKey);
    QCOMPARE(right.scalar("SELECT count(*) FROM range"), std::string("5"));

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
    // Finding both names shows that the schema page was decrypted; the row count below then reads
    // a table's own pages as well.
    QCOMPARE(db.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('range', 'HandedSample3')"),
             std::string("2"));
    const std::string rows = db.scalar("SELECT count(*) FROM HandedSample3");
    // A failed query gives an empty string and an empty table gives "0", so both have to be ruled
    // out.
    QVERIFY(!rows.empty() && rows != "0");
}

void TestRangeDatabase::rowsAndDeduplicatedRanges() {
    QTemporaryDir dir;
    const Db db(writeFixture(dir), kTestKey);
    // Seven rows were added, but only five different range texts are stored.
    QCOMPARE(db.scalar("SELECT count(*) FROM range"), std::string("5"));
    QCOMPARE(db.scalar("SELECT count(*) FROM HandedSample2"), std::string("2"));
    // The fixture has nothing for ten players. "0" rather than an empty string shows that the
    // table is created all the same.
    QCOMPARE(db.scalar("SELECT count(*) FROM HandedSample10"), std::string("0"));

    const auto three = db.situation(3, "12.5", "7.3");
    // The expected rows keep the order in which writeFixture added them, and the comparison below
    // is by position, so this also checks that row ids follow the order of adding.
    std::vector<RangeRow> expected;
    for (const auto& [players, row] : fixture())
        if (players == 3) expected.push_back(row);
    QVERIFY(three == expected);

    // The odd upper and lower case is deliberate: action and seats have to match whatever their
    // case.
    const auto call = db.query(callQuery(3), {"CALL", "btn", "12.5", "7.3", "Bb"});
    QCOMPARE(call.size(), 1u);
    QCOMPARE(call[0][0], std::string("55+,A9s+,ATo+"));
    QCOMPARE(call[0][1], RangeNotation::percentage(hands("55+,A9s+,ATo+")));
    // The same stack with a trailing zero finds nothing, because stacks are compared as text.
    QVERIFY(db.query(shoveQuery(3), {"Shove", "BTN", "12.5", "7.30"}).empty());
    // Only the button and the small blind can shove with three players, so there are two rows.
    QCOMPARE(db.query(allRangesQuery(3), {"shove", "12.5", "7.3"}).size(), 2u);
}

void TestRangeDatabase::sameRowsSameDatabase_data() {
    QTest::addColumn<Form>("form");
    QTest::newRow("chip file") << Form::Chip;
    QTest::newRow("model file") << Form::Model;
}

// The file's bytes differ (SQLCipher gives every page a random IV), its
// schema, keys and rows do not.
void TestRangeDatabase::sameRowsSameDatabase() {
    QFETCH(Form, form);
    QTemporaryDir dir;
    // Both files are written from the same rows by separate writers, so equality here means that
    // the row ids do not depend on anything outside the input.
    const Db first(writeRich(dir, form, "a.sqlite"), kTestKey);
    const Db second(writeRich(dir, form, "b.sqlite"), kTestKey);
    std::set<std::string> texts;
    for (const auto& [players, row] : richFixture()) texts.insert(RangeNotation::format(row.hands));
    // The distinct texts are counted from the fixture itself, so the number follows when the
    // fixture changes.
    QCOMPARE(first.scalar("SELECT count(*) FROM range"), std::to_string(texts.size()));
    QVERIFY(dump(first) == dump(second));
}

void TestRangeDatabase::bothFormsKeepTheRows_data() {
    // `form` is the form of the file that is finally checked. With `repacked` set, the rows first
    // go through a file of the other form.
    QTest::addColumn<Form>("form");
    QTest::addColumn<bool>("repacked");
    QTest::newRow("chip file") << Form::Chip << false;
    QTest::newRow("model file") << Form::Model << false;
    QTest::newRow("chip file read back into a model file") << Form::Model << true;
    QTest::newRow("model file read back into a chip file") << Form::Chip << true;
}

// What was added comes back, through the sample names with SQL alone and
// through the reader, in either form; and read back from one form and
// written in the other, as rangegen repack does.
void TestRangeDatabase::bothFormsKeepTheRows() {
    QFETCH(Form, form);
    QFETCH(bool, repacked);
    QTemporaryDir dir;
    // For a repacked case the first file gets the opposite form: a row asking for Model starts as
    // a Chip file, is read back and is then written as a Model file.
    std::string path = writeRich(dir, repacked ? (form == Form::Chip ? Form::Model : Form::Chip) : form, "a.sqlite");
    if (repacked) {
        // The second writer sees only what the reader returns, so anything the reader loses or
        // changes is missing from the final file and shows in the comparisons below.
        const RangeDatabaseReader reader(path, kTestKey);
        RangeDatabaseWriter writer(kTestKey, form);
        for (int n = Situations::kMinPlayers; n <= Situations::kMaxPlayers; ++n)
            for (const RangeRow& r : reader.table(n)) writer.add(n, r);
        path = dir.filePath("b.sqlite").toStdString();
        writer.write(path);
    }
    std::multiset<Shown> expected;
    std::multiset<std::string> expectedMixes;
    for (const auto& [players, row] : richFixture()) {
        expected.insert(shown(players, row));
        // MixSample holds the mixes of shoves and calls only, so the mixes of overcalls are left
        // out of this expectation. They are still compared as part of the whole rows.
        if (row.action != "Overcall" && !row.mix.empty()) expectedMixes.insert(row.mix);
    }
    // The fixture does list a class at 1.000, which the stored form spells apart.
    QVERIFY(std::count_if(expectedMixes.begin(), expectedMixes.end(),
                          [](const std::string& m) { return m.find(":1.000") != std::string::npos; }) > 0);

    const Db db(path, kTestKey);
    std::multiset<std::string> mixes;
    // Whole rows first, with each mix joined to its decision; then the MixSample texts on their
    // own.
    QVERIFY(shownRows(db, &mixes) == expected);
    QVERIFY(mixes == expectedMixes);

    // The same expectation is now met through the reader, which checks that both ways of reading
    // the file agree.
    const RangeDatabaseReader reader(path, kTestKey);
    std::multiset<Shown> read;
    for (int n = Situations::kMinPlayers; n <= Situations::kMaxPlayers; ++n)
        for (const RangeRow& r : reader.table(n)) read.insert(shown(n, r));
    QVERIFY(read == expected);
    // One situation's rows by its key: the complete one and the one with rows missing.
    QCOMPARE(reader.rows(10, "12.5", "7.3").size(), 174u);
    // 170 is the full 174 less one call and three overcalls. rows() returns what is there, even
    // when the situation is not complete.
    QCOMPARE(reader.rows(10, "12.5", "7.4").size(), 170u);
    QVERIFY(reader.situation(10, "12.5", "7.3").has_value());
    // situation() gives nothing for the incomplete stack instead of a strategy with gaps, so
    // callers have to check the optional before using it.
    QVERIFY(!reader.situation(10, "12.5", "7.4").has_value());
    // The seat that decides comes first, then the shover and the caller: BB overcalls after BTN
    // shoved and SB called. This is the last spot of the fixture, one of those cut at 7.4.
    const auto overcalls = reader.chain(10, "12.5", "Overcall", "BB", "BTN", "SB");
    QCOMPARE(overcalls.size(), 1u);  // the 7.4 situation lacks it
    // The chain gives its stacks as numbers in tenths, so "7.3" is 73.
    QCOMPARE(overcalls[0].tenths, 73);
}

// A model file answers every query of a chip file: the same names with the
// same columns.
void TestRangeDatabase::bothFormsShowTheSameColumns() {
    QTemporaryDir dir;
    const Db chip(writeRich(dir, Form::Chip, "chip.sqlite"), kTestKey);
    const Db model(writeRich(dir, Form::Model, "model.sqlite"), kTestKey);
    const auto columns = [](const Db& db, const std::string& name) {
        std::vector<std::string> out;
        for (const auto& c : db.query("PRAGMA table_info(\"" + name + "\")")) out.push_back(c[1]);
        return out;
    };
    for (int n = Situations::kMinPlayers; n <= Situations::kMaxPlayers; ++n)
        for (const char* name : {"HandedSample", "OvercallSample", "MixSample", "HandedMix"}) {
            const std::string table = name + std::to_string(n);
            // Checked first, because two missing names would both give empty lists and compare as
            // equal.
            QVERIFY2(!columns(chip, table).empty(), table.c_str());
            QVERIFY2(columns(chip, table) == columns(model, table), table.c_str());
        }
    QVERIFY(columns(chip, "range") == columns(model, "range"));
    // The chip file's own tables keep their schema and index.
    QCOMPARE(chip.scalar("SELECT sql FROM sqlite_master WHERE name = 'HandedSample9'"),
             std::string("CREATE TABLE HandedSample9 (Action TEXT, ShovePosition TEXT, CallPosition TEXT, Ante TEXT, "
                         "Blinds TEXT, Range INTEGER)"));
    QCOMPARE(chip.scalar("SELECT sql FROM sqlite_master WHERE name = 'HandedSample9_situation'"),
             RangeDatabaseWriter::indexStatement(9));
    // The same name is a real table in a chip file and may be a view over other tables in a model
    // file. Code that only reads by name does not notice the difference.
    QCOMPARE(chip.scalar("SELECT type FROM sqlite_master WHERE name = 'MixSample9'"), std::string("table"));
    QCOMPARE(model.scalar("SELECT type FROM sqlite_master WHERE name = 'HandedSample9'"), std::string("view"));
}

// With `twice` the row itself is fine and only its repetition is refused. In the other cases the
// first add already has to throw.
void TestRangeDatabase::writerRefusesWhatItCannotKeep_data() {
    QTest::addColumn<Form>("form");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("mix");
    QTest::addColumn<bool>("twice");
    QTest::addColumn<QString>("play");
    QTest::newRow("an overcall added twice") << Form::Chip << "Overcall" << "" << true << "";
    QTest::newRow("a shove added twice to a model file") << Form::Model << "Shove" << "" << true << "";
    QTest::newRow("a frequency above one") << Form::Chip << "Overcall" << "A5s:1.500" << false << "";
    QTest::newRow("four decimals") << Form::Model << "Shove" << "A5s:0.1000" << false << "";
    QTest::newRow("a frequency without its 0") << Form::Model << "Call" << "A5s:.500" << false << "";
    // The play is well formed here, and a model file accepts plays of this kind. It is the chip
    // form that has no place for them.
    QTest::newRow("a chip file's range that mixes") << Form::Chip << "Call" << "" << false << "A5s:0.500";
    // The separator between hand and frequency is a colon, so the equals sign makes this text
    // unreadable.
    QTest::newRow("a malformed play") << Form::Model << "Call" << "" << false << "A5s=0.500";
}

void TestRangeDatabase::writerRefusesWhatItCannotKeep() {
    QFETCH(Form, form);
    QFETCH(QString, action);
    QFETCH(QString, mix);
    QFETCH(bool, twice);
    QFETCH(QString, play);
    RangeDatabaseWriter writer(kTestKey, form);
    // The seats follow from the action, so that they are never the reason for the refusal: a shove
    // has no caller, and only an overcall names the big blind as overcaller.
    const RangeRow row{action.toStdString(), "BTN", action == "Shove" ? "" : "SB", "0", "10", hands("AA"),
                       action == "Overcall" ? "BB" : "", mix.toStdString(), play.toStdString()};
    // This first add is outside the expectation, so an exception here would fail the test instead
    // of passing for the refusal.
    if (twice) writer.add(3, row);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, writer.add(3, row));
    // A refused row leaves the writer as it was: one row after the repeated add, none where the
    // first add was refused.
    QCOMPARE(writer.rowCount(), twice ? 1u : 0u);
}

// Where a situation's shipped strategy mixes a few hands, a model file keeps
// them beside the range texts, which stay the pure ranges: read back, the
// situation plays them, and PlaySample names the decision.
void TestRangeDatabase::modelFilesKeepTheHandsRangesMix() {
    constexpr int n = 3;
    StrategyProfile ranges(n);
    // Each spot of each shover gets the same range, so any difference read back later comes from
    // the frequencies set below.
    for (int i = 0; i + 1 < n; ++i)
        for (const Decision& d : StrategyProfile::spotRows(n, i)) ranges.setRange(i, d, hands("88+,ATs+,AKo"));
    // The copy starts equal to the pure ranges. Only the three frequencies changed next set the
    // two profiles apart.
    StrategyProfile played = ranges;
    // ATo is outside the pure range and is now played part of the time, while AKo and 99 are
    // inside it and are played less than always. Both directions have to survive. The values fit
    // three decimals, so they can be compared exactly after reading.
    played.call(1, 2)[classIndexFromName("ATo")] = 0.57;
    played.call(1, 2)[classIndexFromName("AKo")] = 0.4;
    played.overcall(0, 1, 2)[classIndexFromName("99")] = 0.25;
    RangeDatabaseWriter writer(kTestKey, Form::Model);
    // The pure ranges and the played profile are passed side by side, so a row can keep its range
    // text from the first and take its play from the second.
    for (const RangeRow& r : SituationRows::rows(n, "0", "22.8", ranges, nullptr, &played)) writer.add(n, r);
    for (const RangeRow& r : SituationRows::overcallRows(n, "0", "22.8", ranges, nullptr, &played)) writer.add(n, r);
    QTemporaryDir dir;
    const std::string path = dir.filePath("model.sqlite").toStdString();
    writer.write(path);

    const Db db(path, kTestKey);
    const auto plays = db.query("SELECT Action, ShovePosition, CallPosition, OvercallPosition, Ante, Blinds, Play "
                                "FROM PlaySample3 ORDER BY Action");
    // Only the two decisions with a mixed hand appear; the spots played purely have no row.
    // Ordering by action puts Call before Overcall, and seats 1 and 2 of three show as SB and BB.
    const std::vector<std::vector<std::string>> expected{{"Call", "SB", "BB", "", "0", "22.8", "AKo:0.400 ATo:0.570"},
                                                         {"Overcall", "BTN", "SB", "BB", "0", "22.8", "99:0.250"}};
    QVERIFY(plays == expected);
    const auto texts = db.query("SELECT DISTINCT r.range FROM HandedSample3 s JOIN range r ON r.rowid = s.Range");
    // A single text for all shoves and calls shows that the mixed hands did not leak into the
    // stored ranges.
    QCOMPARE(texts.size(), 1u);
    QCOMPARE(texts[0][0], std::string("88+,ATs+,AKo"));

    const auto stored = RangeDatabaseReader(path, kTestKey).situation(n, "0", "22.8");
    QVERIFY(stored.has_value());
    // The profile is compared as a whole, so the spots without a stored play have to come back as
    // their pure ranges.
    QVERIFY(stored->played == played);
    QVERIFY(stored->ranges == ranges);
}

void TestRangeDatabase::failedWriteLeavesNoFile() {
    QTemporaryDir dir;
    RangeDatabaseWriter writer(kTestKey);
    writer.add(2, fixture()[0].second);
    // The directory "missing" does not exist and the writer is not expected to create it, so the
    // file cannot be opened for writing.
    const std::string missingDir = dir.filePath("missing/ranges.sqlite").toStdString();
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, writer.write(missingDir));
    QVERIFY(!std::filesystem::exists(missingDir));

    // A failed write keeps the complete file written before it.
    const std::string path = writeFixture(dir);
    // The size is remembered as a first sign of change; the query at the end then checks that the
    // old content is still readable.
    const auto before = std::filesystem::file_size(path);
    RangeDatabaseWriter broken(kTestKey);
    broken.add(2, {"Shove", "SB", "", "0", "10", hands("AA")});
    std::filesystem::create_directory(path + ".partial");  // the temporary name is taken
    // With an entry inside, the directory cannot be removed by a plain delete, so the writer
    // cannot clear the name and has to give up.
    std::filesystem::create_directory(path + ".partial/x");
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, broken.write(path));
    QCOMPARE(std::filesystem::file_size(path), before);
    // The broken writer held one row for two players only. Five rows for three players can
    // therefore come only from the earlier file.
    QCOMPARE(Db(path, kTestKey).scalar("SELECT count(*) FROM HandedSample3"), std::string("5"));
}

void TestRangeDatabase::appQueriesUseIndexes_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("file");  // 0 the committed file, else the fixture in Form(file - 1)
    // The fixture has no rows for six players, but the plans have to use keys there too, whatever
    // the number of rows.
    for (int n : {2, 6, 10}) {
        // The form is stored shifted by one because 0 already means the committed file. The test
        // subtracts the one again.
        QTest::addRow("chip fixture %d", n) << n << 1 + int(Form::Chip);
        QTest::addRow("model fixture %d", n) << n << 1 + int(Form::Model);
    }
    for (int n = Situations::kMinPlayers; n <= Situations::kMaxPlayers; ++n) QTest::addRow("committed %d", n) << n << 0;
}

void TestRangeDatabase::appQueriesUseIndexes() {
    QFETCH(int, players);
    QFETCH(int, file);
    QTemporaryDir dir;
    // The fixture is written only when a form was asked for, and the key is chosen by the same
    // condition, so file and key always belong together.
    const Db db(file == 0 ? kCommitted : writeRich(dir, Form(file - 1), "ranges.sqlite"),
                file == 0 ? configKey() : kTestKey);
    std::vector<std::string> queries{shoveQuery(players), callQuery(players), allRangesQuery(players),
                                     chainQuery("HandedSample", players)};
    // An overcall takes three players, so these two queries are left out heads-up.
    if (players >= 3) queries.insert(queries.end(), {overcallQuery(players), chainQuery("OvercallSample", players)});
    // Comparing with an empty list, rather than testing a bool, prints the plan lines at fault.
    for (const std::string& sql : queries) QCOMPARE(scans(db, sql), QStringList());
}

void TestRangeDatabase::committedDatabaseIsComplete() {
    QVERIFY2(std::filesystem::exists(kCommitted), "db/jamletssecure.sqlite is missing: run rangegen build-db");
    const Db db(kCommitted, configKey());
    std::set<std::string> stacks;
    // The expected stacks are built in steps of a tenth and as the exact texts the queries use, so
    // a stack stored as "10.0" would also be noticed.
    for (int t = Situations::kMinStackTenths; t <= Situations::kMaxStackTenths; ++t) stacks.insert(Situations::stackText(t));
    const std::set<std::string> antes(Situations::kAnteTexts.begin(), Situations::kAnteTexts.end());
    for (int n = Situations::kMinPlayers; n <= Situations::kMaxPlayers; ++n) {
        const std::string t = "HandedSample" + std::to_string(n);
        const long situations = long(antes.size()) * long(stacks.size());
        // One shove for each seat but the big blind, plus one call for each pair of shover and
        // later caller. For nine players that is 8 + 36 = 44.
        const long perSituation = (n - 1) + n * (n - 1) / 2;
        QCOMPARE(std::stol(db.scalar("SELECT count(*) FROM " + t)), situations * perSituation);
        // The distinct count has to equal the plain count above. Together they rule out a
        // duplicate that makes up for a missing row.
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
        // One group for each shover. A shove stored with different callers would split into more
        // groups.
        QCOMPARE(shoveRows.size(), seats.size() - 1);
        for (const auto& r : shoveRows) {
            // The search stops before the last seat, so a shove by the big blind counts as an
            // unknown seat and fails.
            QVERIFY(std::find(seats.begin(), seats.end() - 1, r[0]) != seats.end() - 1);
            QCOMPARE(r[1], std::string());
        }
        // The outer join keeps samples whose range id leads nowhere, and exactly those are
        // counted.
        QCOMPARE(db.scalar("SELECT count(*) FROM " + t + " s LEFT JOIN range r ON r.rowid = s.Range WHERE r.range IS NULL"),
                 std::string("0"));

        // Every overcall of every situation; a mix only where a class is mixed,
        // each for a row that exists.
        const std::string o = "OvercallSample" + std::to_string(n), m = "MixSample" + std::to_string(n);
        // The number of ways to choose shover, caller and overcaller in seat order: 0 for two
        // players, 1 for three, 120 for ten.
        const long perOvercalls = long(n) * (n - 1) * (n - 2) / 6;
        QCOMPARE(std::stol(db.scalar("SELECT count(*) FROM (SELECT DISTINCT ShovePosition, CallPosition, "
                                     "OvercallPosition, Ante, Blinds FROM " + o + " WHERE Action = 'Overcall')")),
                 situations * perOvercalls);
        // The same number without DISTINCT, so there are neither repeated overcalls nor rows with
        // some other action in the table.
        QCOMPARE(std::stol(db.scalar("SELECT count(*) FROM " + o)), situations * perOvercalls);
        // A mix belongs to a sample by row id. This counts mixes that point at no sample and mixes
        // with an empty text; a decision without mixed hands should have no row at all.
        QCOMPARE(db.scalar("SELECT count(*) FROM " + m + " x LEFT JOIN " + t +
                           " s ON s.rowid = x.Sample WHERE s.rowid IS NULL OR x.Mix = ''"),
                 std::string("0"));
        QCOMPARE(db.scalar("SELECT count(*) FROM " + o + " WHERE Mix = ''"), std::string("0"));
        QCOMPARE(db.scalar("SELECT count(*) FROM " + o + " s LEFT JOIN range r ON r.rowid = s.Range WHERE r.range IS NULL"),
                 std::string("0"));
        // A situation's overcall rows are found by their key, not by a scan.
        const auto plan = db.query("EXPLAIN QUERY PLAN SELECT Range FROM " + o + " WHERE Ante = '0' AND Blinds = '10'");
        // Guards the back() calls on the next line, which need at least one plan row.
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
        // Parsing and formatting again has to give the same text. Deduplication works on texts, so
        // two spellings of one range would be stored as two ranges.
        QCOMPARE(RangeNotation::format(h), r[0]);
        QCOMPARE(RangeNotation::percentage(h), r[1]);
        // insert() reports false in `second` when the text was already there.
        QVERIFY2(texts.insert(r[0]).second, "range texts are deduplicated");
    }
}

void TestRangeDatabase::dominanceRules_data() {
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("violations");
    QTest::newRow("sound") << "22+,A2s+,KTs+,A9o+,KJo+" << "";
    // 66 needs each higher pair. With 99 and up present, 88 and 77 are missing, and each gets an
    // entry of its own.
    QTest::newRow("a hole in the pairs") << "99+,66,ATs+,AJo+" << "66 without 88,66 without 77";
    // TT lacks the same four pairs, yet only 99 is named, so the list has one entry for each
    // missing pair and not for each pair held above the gap.
    QTest::newRow("pairs not from aces") << "TT,99,AKs" << "99 without AA,99 without KK,99 without QQ,99 without JJ";
    // KTo is accepted because KTs is in the range. AKo and QJo lack their suited hands and are
    // reported.
    QTest::newRow("offsuit without suited") << "AA,AKo,KTs,KTo,QJo" << "AKo without AKs,QJo without QJs";
}

void TestRangeDatabase::dominanceRules() {
    QFETCH(QString, range);
    QFETCH(QString, violations);
    QStringList found;
    const HandSet hands = RangeNotation::parse(range.toStdString());
    for (const std::string& v : DominanceRules::violations(hands)) found << QString::fromStdString(v);
    QCOMPARE(found.join(','), violations);
    // hold() has to agree with the list: true exactly when there is no violation.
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
        // Counting from the big blind makes seats comparable between table sizes: BB is 0, SB 1
        // and BTN 2 whether two or ten sit at the table. -1 marks a shove, which has no caller.
        const auto back = [&](const std::string& seat) {
            if (seat.empty()) return -1;
            return int(seats.end() - std::find(seats.begin(), seats.end(), seat)) - 1;
        };
        for (const auto& r : db.query("SELECT Action, ShovePosition, CallPosition, Blinds, Range FROM HandedSample" +
                                      std::to_string(n) + " WHERE Ante = '0'")) {
            const auto key = std::make_tuple(r[0], back(r[1]), back(r[2]), r[3]);
            // The smallest table that has a spot sets the reference, since the sizes are visited
            // in rising order. Later sizes are compared with it, and its player count is kept for
            // the message.
            const auto [it, fresh] = first.try_emplace(key, n, r[4]);
            if (fresh) continue;
            ++compared;
            // Comparing row ids is enough, because each range text is stored once: another id
            // means another range.
            if (it->second.second != r[4])
                differ << QString::fromStdString(r[0] + " " + r[1] + " " + r[2] + " at " + r[3] + " BB: " +
                                                 std::to_string(n) + " players differ from " +
                                                 std::to_string(it->second.first));
        }
    }
    // Without this, a table with no rows at ante "0" would pass, as nothing would differ.
    QVERIFY(compared > 0);
    // Only the first ten differences are printed, because one wrong solve could repeat over many
    // stacks and sizes.
    QCOMPARE(differ.mid(0, 10).join('\n'), QString());
}

void TestRangeDatabase::committedAnswersAppQueries() {
    const Db db(kCommitted, configKey());
    const auto shove = db.query(shoveQuery(9), {"Shove", "hj", "12.5", "10"});
    QCOMPARE(shove.size(), 1u);
    const auto byList = db.situation(9, "12.5", "10");
    // The same spot is looked up a second way, in the situation's full list, so the app's query is
    // checked against content and not just for giving one row.
    const auto hj = std::find_if(byList.begin(), byList.end(),
                                 [](const RangeRow& r) { return r.action == "Shove" && r.shovePosition == "HJ"; });
    QVERIFY(hj != byList.end());
    QCOMPARE(shove[0][0], RangeNotation::format(hj->hands));
    QCOMPARE(db.query(callQuery(9), {"call", "HJ", "12.5", "10", "bb"}).size(), 1u);
    // Seven players have 7 * 6 / 2 = 21 pairs of shover and caller.
    QCOMPARE(db.query(allRangesQuery(7), {"Call", "16.666", "7"}).size(), 21u);
    // The stack is stored as "7", so the spelling "7.0" finds nothing.
    QCOMPARE(db.query(allRangesQuery(7), {"Shove", "16.666", "7.0"}).size(), 0u);
}

void TestRangeDatabase::committedWithinTheBound_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("ante");
    // Stacks are in tenths of a big blind: 47 means 4.7 and 250 means 25.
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
    // The game is built from the same texts that key the stored rows. Heads-up there can be no
    // third player in a pot, so the triple matchups are left out.
    const PushFoldGame game(gametables::matchups(), players, Situations::anteBigBlinds(a),
                            Situations::stackBigBlinds(tenths), players >= 3 ? &gametables::triples() : nullptr);
    const RangeDatabaseReader reader(kCommitted, configKey());
    const auto stored = reader.situation(players, a, Situations::stackText(tenths));
    QVERIFY(stored.has_value());
    // `played` is measured, not `ranges`: it is what the file says to play, including any hands
    // that mix. The factor 1000 in the messages only makes the small numbers readable.
    const double shipped = game.exploitability(stored->played).seat;
    QVERIFY2(shipped <= SolverOptions{}.bound, qPrintable(QString::number(shipped * 1000)));
    const double equilibrium = game.exploitability(stored->equilibrium).seat;
    // The limit is not zero because the frequencies were rounded to three decimals when they were
    // stored.
    QVERIFY2(equilibrium <= 0.00005, qPrintable(QString::number(equilibrium * 1000)));
    // The last seat is skipped, as the big blind has no shove of his own; his calls and overcalls
    // belong to the spots of the seats that shove.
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
        // The key is the decision without its stack. The values point into `rows`, which therefore
        // has to stay unchanged while the chains are read.
        std::map<std::tuple<std::string, std::string, std::string, std::string, std::string>,
                 std::vector<std::pair<int, const RangeRow*>>> byChain;
        const std::vector<RangeRow> rows = reader.table(n);
        for (const RangeRow& r : rows)
            byChain[{r.action, r.shovePosition, r.callPosition, r.overcallPosition, r.ante}].emplace_back(
                Situations::stackTenths(r.blinds), &r);
        for (auto& [key, chain] : byChain) {
            // Sorting goes by the stack as a number of tenths. As texts, "10" would come before
            // "2" and neighbours in the list would not be neighbours in stack.
            std::sort(chain.begin(), chain.end());
            // Each chain must have all its stacks before neighbours are compared; across a gap,
            // "one stack before" would mean something else.
            QCOMPARE(int(chain.size()), Situations::kStacks);
            ++chains;
            for (int h = 0; h < kClasses; ++h)
                for (std::size_t s = 1; s + 1 < chain.size(); ++s) {
                    const bool before = chain[s - 1].second->hands[h], here = chain[s].second->hands[h];
                    // A hand that is in at 9.9, out at 10 and in again at 10.1 is reported at 10.
                    // A hand that changes sides once and stays there is not.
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

// Each payout model's file holds a row for every row of chip EV's, and its
// ranges obey the dominance rules. Under every model busting costs more
// than doubling gains, so with three players left the big blind calls no
// hand that chip EV folds: his calls of each shove, at every ante and
// stack, lie inside chip EV's. And with two left tournament equity is
// linear in chips: the heads-up rows are chip EV's.
void TestRangeDatabase::payoutCallsInsideChipEvs_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("final table") << "db/jamletssecure-final.sqlite";
    QTest::newRow("money bubble") << "db/jamletssecure-bubble.sqlite";
    QTest::newRow("satellite") << "db/jamletssecure-satellite.sqlite";
}

void TestRangeDatabase::payoutCallsInsideChipEvs() {
    QFETCH(QString, file);
    const RangeDatabaseReader chip(kCommitted, configKey());
    const RangeDatabaseReader model(projectFile(file.toStdString()), configKey());
    // Each row's hands played at all: its range's, and those its play mixes.
    const auto byKey = [](const std::vector<RangeRow>& rows) {
        // The key names the whole decision, with the overcaller last, so rows of the two files can
        // be matched whatever their order.
        std::map<std::tuple<std::string, std::string, std::string, std::string, std::string, std::string>, HandSet> out;
        for (const RangeRow& r : rows) {
            const ClassVector played = MixNotation::frequencies(r.play, r.hands);
            HandSet hands;
            // Any frequency above zero counts, so a hand played 5% of the time is in the set,
            // while a hand of the range that its play lists at zero is not.
            for (int h = 0; h < kClasses; ++h) hands[h] = played[h] > 0;
            out[{r.action, r.shovePosition, r.callPosition, r.ante, r.blinds, r.overcallPosition}] = hands;
        }
        return out;
    };
    QStringList missing, broken;
    for (int n = Situations::kMinPlayers; n <= Situations::kMaxPlayers; ++n) {
        const auto chipRows = byKey(chip.table(n)), modelRows = byKey(model.table(n));
        // Equal sizes together with no missing key mean that both files hold exactly the same
        // decisions.
        QCOMPARE(modelRows.size(), chipRows.size());
        for (const auto& [key, hands] : chipRows)
            if (!modelRows.count(key))
                missing << QString::fromStdString(std::to_string(n) + " players, " + std::get<0>(key) + " " +
                                                  std::get<1>(key) + " " + std::get<2>(key) + " " + std::get<5>(key) +
                                                  ", ante " + std::get<3>(key) + ", " + std::get<4>(key) + " BB");
        // The dominance rules are checked twice: here on the sets of hands played at all, and
        // below on the frequencies of the rows that mix.
        for (const auto& [key, hands] : modelRows)
            for (const std::string& v : DominanceRules::violations(hands))
                broken << QString::fromStdString(std::to_string(n) + " players, " + std::get<4>(key) + " BB: " + v);
        // The table is read again because byKey kept only the sets of hands and dropped the plays.
        for (const RangeRow& r : model.table(n))
            if (!r.play.empty() && !DominanceRules::hold(MixNotation::frequencies(r.play, r.hands)))
                broken << QString::fromStdString(std::to_string(n) + " players, " + r.blinds + " BB: " + r.play);
    }
    QCOMPARE(missing.join('\n'), QString());
    QCOMPARE(broken.join('\n'), QString());

    const auto chipThree = byKey(chip.table(3)), modelThree = byKey(model.table(3));
    long calls = 0;
    QStringList wider;
    for (const auto& [key, hands] : modelThree) {
        // Only the big blind's calls are compared. With three players left, nobody acts behind
        // him.
        if (std::get<0>(key) != "Call" || std::get<2>(key) != "BB") continue;
        ++calls;
        // at() throws for an unknown key, but the comparisons above have already ended the test if
        // the two files differ in their decisions.
        const HandSet& chipHands = chipThree.at(key);
        // The hands the model calls and chip EV does not. Calling fewer hands is allowed, so the
        // reverse difference is not looked at.
        if ((hands & ~chipHands).any())
            wider << QString::fromStdString(std::get<1>(key) + ", ante " + std::get<3>(key) + ", " + std::get<4>(key) +
                                            " BB: " + RangeNotation::format(hands & ~chipHands));
    }
    // Two shovers, the button and the small blind, at each stack and ante. This shows that the
    // loop really saw all the calls.
    QCOMPARE(calls, 2L * Situations::kStacks * long(Situations::kAnteTexts.size()));
    QCOMPARE(wider.join('\n'), QString());
    // The maps are compared whole, so each heads-up shove and call has to have the same hands in
    // both files.
    QVERIFY(byKey(model.table(2)) == byKey(chip.table(2)));
}

// Where no pure ranges come within twice the bound under payouts, the
// shipped strategy mixes a few hands: read back with them, the worst
// situations of the pure ranges' grain are within it.
void TestRangeDatabase::committedModelsWithinTheCap_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("ante");
    QTest::addColumn<int>("tenths");
    QTest::newRow("bubble, 3 players 22.9 BB") << "db/jamletssecure-bubble.sqlite" << 3 << "0" << 229;
    QTest::newRow("bubble, 5 players 23.5 BB") << "db/jamletssecure-bubble.sqlite" << 5 << "0" << 235;
    QTest::newRow("satellite, 3 players 21.9 BB") << "db/jamletssecure-satellite.sqlite" << 3 << "25" << 219;
    QTest::newRow("satellite, 9 players 18.6 BB") << "db/jamletssecure-satellite.sqlite" << 9 << "16.666" << 186;
}

void TestRangeDatabase::committedModelsWithinTheCap() {
    QFETCH(QString, file);
    QFETCH(int, players);
    QFETCH(QString, ante);
    QFETCH(int, tenths);
    const std::string a = ante.toStdString();
    // The payout model is read off the file name. The table above has only bubble and satellite
    // files, so whatever is not a bubble is taken as a satellite; a row for another file needs a
    // case here.
    const PayoutModel model = file.contains("bubble") ? PayoutModel::Bubble : PayoutModel::Satellite;
    // Not const, because the fold values are set further down. The triples are always passed, as
    // each row has at least three players.
    PushFoldGame game(gametables::matchups(), players, Situations::anteBigBlinds(a), Situations::stackBigBlinds(tenths),
                      &gametables::triples(), model);
    const RangeDatabaseReader reader(projectFile(file.toStdString()), configKey());
    const auto stored = reader.situation(players, a, Situations::stackText(tenths));
    QVERIFY(stored.has_value());
    // The two must differ, or this stack would have no mixed hands and the case would test
    // nothing.
    QVERIFY(!(stored->played == stored->ranges));
    // A folded shover is worth what the later spots give him, as the build found them.
    game.setFoldValues(game.foldValues(stored->equilibrium));
    // Twice the bound that the solver's default options give, so the cap moves when that bound is
    // changed.
    const double cap = 2 * SolverOptions{}.bound;
    // Both are measured after the fold values are set, on the same game, so the two numbers can be
    // compared.
    const double pure = game.exploitability(stored->ranges).seat, played = game.exploitability(stored->played).seat;
    // The pure ranges have to miss the cap. If they came within it, the situation would no longer
    // need its mixed hands and would be a poor example.
    QVERIFY2(pure > cap, qPrintable(QString::number(pure * 1000)));
    QVERIFY2(played <= cap, qPrintable(QString::number(played * 1000)));
}

// This main creates no application object, as nothing here needs an event loop. The moc output is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_APPLESS_MAIN(TestRangeDatabase)
#include "tst_rangedatabase.moc"

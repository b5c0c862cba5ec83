/*
 * Writes encrypted range databases for tests by two routes, and can damage one table of a finished
 * file. create() issues SQL through Connection: the range texts go into one table, and the samples
 * of each table size point at them by rowid. createWithMargins() builds strategy profiles, with
 * marginEquilibrium() and marginPlays() both starting from marginRanges(), and hands the resulting
 * rows to the engine's writer. rangeOf() answers from the same row list that create() takes, so a
 * test can compare what the app finds with what was written.
 */
#include "FixtureDatabase.h"

#include "HandClass.h"
#include "RangeDatabaseWriter.h"
#include "RangeNotation.h"
#include "SituationRows.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <stdexcept>

namespace {

// Owns one sqlite3 handle and turns a failed call into an exception with sqlite's message. It
// cannot be copied, since two owners would close the same handle twice. Closing with a transaction
// still open rolls it back, so a throw midway through create() commits none of its tables.
class Connection
{
public:
    explicit Connection(const QString &path)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) != SQLITE_OK)
            fail("open " + path.toStdString());
    }
    ~Connection() { sqlite3_close(m_db); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    sqlite3 *handle() const { return m_db; }
    void exec(const QString &sql)
    {
        if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(sql.toStdString());
    }
    // Binds `texts` to ?1 onwards and `id` to the parameter after them, so the SQL must number its
    // id last: two texts put it at ?3, five at ?6.
    void insert(const QString &sql, const QStringList &texts, qint64 id)
    {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
            fail(sql.toStdString());
        for (int i = 0; i < texts.size(); ++i) {
            const QByteArray text = texts[i].toUtf8();
            // SQLITE_TRANSIENT makes sqlite copy the bytes, as `text` is gone before the step
            // runs.
            sqlite3_bind_text(statement, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        sqlite3_bind_int64(statement, int(texts.size()) + 1, id);
        const int rc = sqlite3_step(statement);
        // Finalised before the check, because fail() throws and would leave the statement open.
        sqlite3_finalize(statement);
        if (rc != SQLITE_DONE)
            fail(sql.toStdString());
    }
    [[noreturn]] void fail(const std::string &what) const
    {
        // The handle is null when sqlite could not allocate it, and then there is no message to
        // ask for.
        throw std::runtime_error("fixture database: " + what + ": " + (m_db ? sqlite3_errmsg(m_db) : "no memory"));
    }

private:
    sqlite3 *m_db = nullptr;
};

// Gives the seats that can shove, in order of action and without the big blind, so players - 1
// names for 2 to 10 players. Above six players the later UTG+ seats drop out first: seven give p =
// 3, so UTG and then LJ to SB. From six down the list is cut at the front: five give HJ, CO, BTN,
// SB, and two give SB alone.
QStringList seatsInPlay(int players)
{
    static const QStringList all{"UTG", "UTG+1", "UTG+2", "UTG+3", "LJ", "HJ", "CO", "BTN", "SB"};
    const int p = 10 - players;
    if (p < 4)
        return all.mid(0, 4 - p) + all.mid(4);
    return all.mid(all.size() - (9 - p));
}

// A distinct, well-formed range text per table size and seat.
QString generatedRange(int players, int seatIndex)
{
    // The seat picks the pair and the table size the kicker, so no two combinations share a text.
    // HJ at nine players is index 4 and gives 66+,A9s+,KQo. Nine entries in each list cover nine
    // seats and the sizes 2 to 10.
    static const QStringList pairs{"TT", "99", "88", "77", "66", "55", "44", "33", "22"};
    static const QStringList kickers{"T", "9", "8", "7", "6", "5", "4", "3", "2"};
    return pairs[seatIndex] + "+,A" + kickers[10 - players] + "s+,KQo";
}

}  // namespace

QByteArray FixtureDatabase::defaultKey()
{
    return QByteArrayLiteral("FixtureKey-0123!");
}

QList<FixtureDatabase::Row> FixtureDatabase::defaultRows()
{
    QList<Row> rows;
    for (int players = 2; players <= 10; ++players) {
        const QStringList seats = seatsInPlay(players);
        for (int i = 0; i < seats.size(); ++i)
            rows.append({players, "Shove", seats[i], "", "0", "10", generatedRange(players, i),
                         QString::number(10 + players + i) + ".5%"});
    }

    rows.append({9, "Shove", "HJ", "", "12.5", "10", "22+,A2s+,K9s+,Q9s+,J9s+,T9s,98s,A8o+,KTo+,QJo", "23.4%"});

    const QList<QPair<QString, QString>> walk{{"HJ", "10"},   {"LJ", "9.9"},  {"UTG+2", "9.8"}, {"UTG+1", "9.7"},
                                              {"UTG", "9.6"}, {"SB", "8.4"},  {"BTN", "7.8"},   {"CO", "7.7"},
                                              {"HJ", "7.6"},  {"LJ", "12.3"}, {"BTN", "9.4"},   {"SB", "8.9"},
                                              {"SB", "11.3"}};
    const QString ranks = QStringLiteral("23456789TJQKA");
    for (int i = 0; i < walk.size(); ++i) {
        // The pair rises with the step, which gives each situation a range of its own: step 0 has
        // 22+ at 20.0%, step 12 has AA+ at 32.0%. `walk` has as many entries as there are ranks,
        // so a longer one would index past the end of `ranks`.
        const QString pair = QString(2, ranks[i]);
        rows.append({9, "Shove", walk[i].first, "", "10", walk[i].second, pair + "+,A2s+,KTo+",
                     QString::number(20 + i) + ".0%"});
    }

    rows.append({9, "shove", "btn", "", "10", "10", "33+,A4s+,K8o+", "30.1%"});
    rows.append({9, "Call", "CO", "BB", "12.5", "10", "55+,A9s+,AJo+", "9.7%"});
    rows.append({9, "Shove", "CO", "", "25", "10", "", "", true});

    rows.append({5, "Shove", "HJ", "", "16.666", "7", "66+,A7s+,ATo+", "12.1%"});
    rows.append({5, "Shove", "CO", "", "16.666", "7", "55+,A5s+,A9o+", "15.6%"});
    rows.append({5, "Shove", "BTN", "", "16.666", "7", "33+,A2s+,A7o+", "24.4%"});
    rows.append({5, "Shove", "SB", "", "16.666", "7", "22+,A2s+,K2s+,A2o+", "41.9%"});
    rows.append({5, "Call", "CO", "BTN", "16.666", "7", "77+,ATs+,AQo+", "6.2%"});
    rows.append({5, "Shove", "HJ", "", "16.666", "7.5", "77+,A8s+,AJo+", "10.9%"});
    return rows;
}

// The first match wins. Action and seats compare without regard to case, but ante and blinds
// compare as text, so "10.0" does not find "10". An empty caller accepts any row, including a
// call. A row without a range and no row at all both give an empty string.
QString FixtureDatabase::rangeOf(const QList<Row> &rows, int players, const QString &action, const QString &seat,
                                 const QString &ante, const QString &blinds, const QString &caller)
{
    for (const Row &row : rows)
        if (row.players == players && row.action.compare(action, Qt::CaseInsensitive) == 0
            && row.shovePosition.compare(seat, Qt::CaseInsensitive) == 0 && row.ante == ante && row.blinds == blinds
            && (caller.isEmpty() || row.callPosition.compare(caller, Qt::CaseInsensitive) == 0))
            return row.withoutRange ? QString() : row.range;
    return {};
}

void FixtureDatabase::create(const QString &path, const QByteArray &key, const QList<Row> &rows)
{
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    Connection db(path);
    // The key must be set before anything reads or writes a page, and the cipher settings before
    // the first page is written, since they decide how pages are laid out and encrypted.
    if (sqlite3_key(db.handle(), key.constData(), int(key.size())) != SQLITE_OK)
        db.fail("key");
    db.exec("PRAGMA cipher_compatibility = 3");
    db.exec("PRAGMA cipher_page_size = 1024");
    db.exec("PRAGMA auto_vacuum = NONE");
    db.exec("BEGIN");
    db.exec("CREATE TABLE \"range\" (\"range\" TEXT, percentage TEXT)");

    // Keyed by range text: rows with equal texts share one range row, which keeps the percentage
    // of the first of them.
    QHash<QString, qint64> rangeIds;
    // Real ids count up from 1, so with fewer than a million distinct ranges this one matches no
    // range row.
    const qint64 missingRange = 1'000'000;
    for (const Row &row : rows) {
        if (row.withoutRange || rangeIds.contains(row.range))
            continue;
        const qint64 id = rangeIds.size() + 1;
        rangeIds.insert(row.range, id);
        db.insert("INSERT INTO \"range\" (\"range\", percentage, rowid) VALUES (?1, ?2, ?3)",
                  {row.range, row.percentage}, id);
    }
    // A table is created for each size even when no row uses it. A row with a player count outside
    // 2 to 10 would store its range but no sample.
    for (int players = 2; players <= 10; ++players) {
        const QString table = QStringLiteral("HandedSample%1").arg(players);
        db.exec("CREATE TABLE " + table +
                " (Action TEXT, ShovePosition TEXT, CallPosition TEXT, Ante TEXT, Blinds TEXT, Range INTEGER)");
        for (const Row &row : rows)
            if (row.players == players)
                db.insert("INSERT INTO " + table +
                              " (Action, ShovePosition, CallPosition, Ante, Blinds, Range)"
                              " VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                          {row.action, row.shovePosition, row.callPosition, row.ante, row.blinds},
                          row.withoutRange ? missingRange : rangeIds.value(row.range));
        // The index holds lower-cased action and seats, so a query has to apply lower() to those
        // columns to use it; the stored "shove" and "Shove" then compare equal.
        db.exec("CREATE INDEX " + table + "_situation ON " + table +
                "(lower(Action), Ante, Blinds, lower(ShovePosition), lower(CallPosition))");
    }
    db.exec("COMMIT");
}

engine::StrategyProfile FixtureDatabase::marginRanges(const QString &ante)
{
    using engine::Decision;
    // Players are numbered in order of action: 0 is BTN, 1 is SB, 2 is BB. In a decision the first
    // number is who acts, and the second is an earlier caller or -1 for none, so {2, 1} is BB
    // acting after SB called.
    engine::StrategyProfile ranges(3);
    const auto set = [&](int shover, Decision d, const char *text) {
        ranges.setRange(shover, d, engine::RangeNotation::parse(text));
    };
    set(0, {0, -1}, "22+,A2s+,K9s+,A8o+,KTo+");
    set(0, {1, -1}, "55+,A9s+,ATo+");
    set(0, {2, -1}, "66+,ATs+,AJo+");
    if (ante == QLatin1String("0"))
        set(0, {2, 1}, "TT+,AKs");
    set(1, {1, -1}, "22+,A2s+,K5s+,A2o+,K9o+");
    set(1, {2, -1}, "44+,A8s+,A9o+");
    return ranges;
}

// K9s lies inside its pure range and is lowered; the other three sit just below theirs and are
// raised from outside: A8s under A9s+, K4s under K5s+ and A7s under A8s+.
engine::StrategyProfile FixtureDatabase::marginEquilibrium(const QString &ante)
{
    engine::StrategyProfile equilibrium = marginRanges(ante);
    equilibrium.push(0)[engine::classIndexFromName("K9s")] = 0.402;
    equilibrium.call(0, 1)[engine::classIndexFromName("A8s")] = 0.125;
    equilibrium.push(1)[engine::classIndexFromName("K4s")] = 0.5;
    equilibrium.call(1, 2)[engine::classIndexFromName("A7s")] = 0.3;
    return equilibrium;
}

// A8o is the one class here taken from inside its range. The overcall is mixed just at ante "0",
// the ante at which marginRanges() sets an overcall range.
engine::StrategyProfile FixtureDatabase::marginPlays(const QString &ante)
{
    engine::StrategyProfile played = marginRanges(ante);
    played.push(0)[engine::classIndexFromName("K8s")] = 0.57;
    played.push(0)[engine::classIndexFromName("A8o")] = 0.4;
    played.push(1)[engine::classIndexFromName("K4s")] = 0.5;
    played.call(1, 2)[engine::classIndexFromName("A7s")] = 0.3;
    if (ante == QLatin1String("0"))
        played.overcall(0, 1, 2)[engine::classIndexFromName("AQs")] = 0.62;
    return played;
}

void FixtureDatabase::createWithMargins(const QString &path, const QByteArray &key, bool modelFile, bool withPlays)
{
    engine::RangeDatabaseWriter writer(key.toStdString(), modelFile ? engine::RangeDatabaseWriter::Form::Model
                                                                    : engine::RangeDatabaseWriter::Form::Chip);
    const auto addSituation = [&](const QString &ante, const QString &stack) {
        const engine::StrategyProfile ranges = marginRanges(ante);
        const engine::StrategyProfile equilibrium = marginEquilibrium(ante);
        const engine::StrategyProfile played = marginPlays(ante);
        // Points at the local `played`, which has to stay alive until both loops below are done.
        const engine::StrategyProfile *plays = withPlays ? &played : nullptr;
        const std::string a = ante.toStdString(), b = stack.toStdString();
        for (const engine::RangeRow &row : engine::SituationRows::rows(3, a, b, ranges, &equilibrium, plays))
            writer.add(3, row);
        for (const engine::RangeRow &row : engine::SituationRows::overcallRows(3, a, b, ranges, &equilibrium, plays))
            writer.add(3, row);
    };
    // Counting whole tenths keeps rounding errors from adding up over the 51 stacks. The text has
    // no trailing zero: 50 gives "5", 55 gives "5.5" and 100 gives "10".
    for (int tenths = 50; tenths <= 100; ++tenths)
        addSituation(QStringLiteral("0"), QString::number(tenths / 10.0));
    addSituation(QStringLiteral("10"), QStringLiteral("10"));
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    writer.write(QFile::encodeName(path).toStdString());
}

void FixtureDatabase::damageTable(const QString &path, const QByteArray &key, const QString &table)
{
    constexpr qint64 pageSize = 1024;
    qint64 rootPage = 0;
    {
        // This scope closes the connection before the file is opened for raw writing.
        Connection db(path);
        if (sqlite3_key(db.handle(), key.constData(), int(key.size())) != SQLITE_OK)
            db.fail("key");
        db.exec("PRAGMA cipher_page_size = 1024");
        sqlite3_stmt *statement = nullptr;
        const QByteArray name = table.toUtf8();
        if (sqlite3_prepare_v2(db.handle(), "SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = ?1",
                               -1, &statement, nullptr)
            != SQLITE_OK)
            db.fail("find " + table.toStdString());
        sqlite3_bind_text(statement, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        // With no such table the page stays 0, which the check after the query turns into an
        // exception.
        if (sqlite3_step(statement) == SQLITE_ROW)
            rootPage = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
        // The schema lives on page 1: damaging it would fail the open instead.
        if (rootPage < 2)
            db.fail("no table " + table.toStdString() + " past the schema page");
    }
    // Pages count from 1: page 3 starts at byte 2048, and the file must hold at least 3072 bytes
    // for that page to be complete.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || file.size() < rootPage * pageSize
        || !file.seek((rootPage - 1) * pageSize))
        throw std::runtime_error("fixture database: cannot reach page " + std::to_string(rootPage) + " of "
                                 + path.toStdString());
    // The pattern is fixed, so each run writes the same bytes, starting 7, 138, 18. They replace
    // encrypted content, so the page no longer passes SQLCipher's integrity check when it is read.
    QByteArray noise(pageSize, '\0');
    for (qint64 i = 0; i < pageSize; ++i)
        noise[i] = char((i * 131 + 7) % 251);
    if (file.write(noise) != pageSize)
        throw std::runtime_error("fixture database: cannot write " + path.toStdString());
}

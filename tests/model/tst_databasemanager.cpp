/*
 * Runs DatabaseManager against small database files built once in a temporary folder, and checks
 * the rows, refusals and signals that come back. A test puts table, seat, ante and stack into the
 * LocalDataManager singleton, sends a request with a Responder, and lets the event loop run until
 * the answer arrives as a result signal. One request runs at a time: asking before the database is
 * open, or while another request runs, throws DatabaseError. Mucklet and Jamlet requests also move
 * the walk kept in LocalDataManager, so some tests check that state along with the rows.
 */
#include "FixtureDatabase.h"
#include "TestEnvironment.h"
#include "model/Responder.h"
#include "model/managers/DatabaseManager.h"
#include "model/managers/LocalDataManager.h"

#include <sqlite3.h>

#include <QtTest>

#include <functional>
#include <optional>

namespace {

using Request = std::function<void(DatabaseManager &, Responder *)>;

// Every kind of request, for the checks that hold for all of them.
const QList<Request> &allRequests()
{
    // Built on the first call and kept for the run, so the returned reference stays valid.
    // getAllRanges is given its whole situation here, while the other four read theirs from
    // LocalDataManager.
    static const QList<Request> requests{
        [](DatabaseManager &db, Responder *r) { db.calculateShove(r); },
        [](DatabaseManager &db, Responder *r) { db.calculateCaller(r); },
        [](DatabaseManager &db, Responder *r) { db.calculateMucklet(r); },
        [](DatabaseManager &db, Responder *r) { db.calculateJamlet(r, true); },
        [](DatabaseManager &db, Responder *r) { db.getAllRanges(r, 9, QStringLiteral("Shove"), 12.5, 10); },
    };
    return requests;
}

// Runs the event loop until opening has ended either way, for at most 20 seconds. True can also
// mean a failed open, so callers must look at ready() and openError() afterwards.
bool openFinished(DatabaseManager &db)
{
    return QTest::qWaitFor([&] { return db.ready() || !db.openError().isEmpty(); }, 20000);
}

// The rows one request delivers, or nothing when no answer came.
std::optional<RangeRows> ask(const Request &request)
{
    Responder responder;
    // The spy must be in place before the request goes out. wait() counts signals that arrive
    // after it starts, so the answer has to come through the event loop and not from inside the
    // request call.
    QSignalSpy spy(&responder, &Responder::result);
    request(DatabaseManager::getInstance(), &responder);
    // A timeout and a second answer both count as failure. An empty list of rows is still an
    // answer, which callers can tell from nullopt.
    if (!spy.wait(20000) || spy.size() != 1)
        return std::nullopt;
    return spy.first().first().value<RangeRows>();
}

// Sets up the hand that the requests read from the singleton, and returns it for further changes.
// shovePositionsFor takes the number of players missing from a table of ten: nine players ask for
// 1, while eleven give -1 and none give 10, the cases without a table.
LocalDataManager &situation(int players, const QString &seat, const QString &ante, const QString &stack)
{
    LocalDataManager &state = LocalDataManager::getInstance();
    state.setTotalPlayers(players);
    state.setPlayerPositions(state.shovePositionsFor(10 - players));
    state.setPlayerPosition(seat);
    state.setAnteSize(ante);
    state.setBigblind(stack);
    state.setAction(QStringLiteral("Shove"));
    return state;
}

// Creates a database through the sqlite3 C calls, encrypted when key is not empty. It returns void
// because a failing QCOMPARE leaves the function with a plain return.
void writeRawDatabase(const QString &path, const QByteArray &key, const char *sql)
{
    // CREATE TABLE fails on a table that already exists, so the file has to start from nothing.
    QFile::remove(path);
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    // The key has to be set before the first statement touches the file. Cipher settings, where a
    // file needs them, therefore stand at the start of the SQL text.
    if (!key.isEmpty())
        QCOMPARE(sqlite3_key(db, key.constData(), int(key.size())), SQLITE_OK);
    // The result is kept and checked after the close, since a failing QCOMPARE would return before
    // it.
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    QCOMPARE(rc, SQLITE_OK);
}

// Fills a file with noise that is the same in each run: byte 0 is 13, byte 1 is (7919 + 13) % 251
// = 151. A plain SQLite file starts with the letter S, code 83, so this cannot pass for one.
void writeBytes(const QString &path, qsizetype size)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7919 + 13) % 251);
    file.write(bytes);
}

}  // namespace

// A slot ending in _data fills the table for the test of the same name, which QTest runs once per
// row. init and cleanup run around each row, so a row does not build on the manager opened by the
// one before.
class TestDatabaseManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shove_data();
    void shove();
    void caller_data();
    void caller();
    void walkRequests_data();
    void walkRequests();
    void allRanges_data();
    void allRanges();
    void busyRefusesAndIdleFollowsTheAnswer();
    void requestFromInsideAnAnswerGoesThrough();
    void notReadyRefuses();
    void openFailures_data();
    void openFailures();
    void laterOpenIsIgnored();
    void deletedResponderGetsNothing();
    void destroyWhileOpeningOrBusy();

private:
    void openFixture();
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

// Writes the files the tests share. plain.sqlite has range tables but no encryption,
// noranges.sqlite has the right key but no range tables, and the .bin files are noise. The name
// absent.sqlite, used further down, must stay without a file.
void TestDatabaseManager::initTestCase()
{
    QVERIFY(m_dir.isValid());
    FixtureDatabase::create(path("fixture.sqlite"));
    writeRawDatabase(path("plain.sqlite"), {},
                     "CREATE TABLE range (range TEXT, percentage TEXT);"
                     "CREATE TABLE HandedSample9 (Action TEXT, ShovePosition TEXT, CallPosition TEXT, Ante TEXT,"
                     " Blinds TEXT, Range INTEGER);");
    writeRawDatabase(path("noranges.sqlite"), FixtureDatabase::defaultKey(),
                     "PRAGMA cipher_compatibility = 3; PRAGMA cipher_page_size = 1024;"
                     "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('x');");
    writeBytes(path("garbage.bin"), 8192);
    // 100 bytes is less than the smallest SQLite page of 512, so this file is expected to fail
    // with another message than the 8192 bytes above.
    writeBytes(path("short.bin"), 100);
    QVERIFY(QDir().mkpath(path("folder.sqlite")));
}

// The reset has to leave a manager that has not been opened, which notReadyRefuses and the open
// tests rely on.
void TestDatabaseManager::init()
{
    TestEnvironment::resetApp();
    TestEnvironment::failOnWarnings();
}

void TestDatabaseManager::cleanup()
{
    TestEnvironment::resetApp();
}

// Opens the good fixture and waits for it; tests that need rows call this first. Opening must
// announce itself with exactly one opened signal.
void TestDatabaseManager::openFixture()
{
    DatabaseManager &db = DatabaseManager::getInstance();
    int readyEvents = 0;
    connect(&db, &DatabaseManager::opened, this, [&] { ++readyEvents; });
    db.initialiseDB(path("fixture.sqlite"), FixtureDatabase::defaultKey());
    QVERIFY(openFinished(db));
    // Compared before ready(), so that a failed open shows its error text in the test output.
    QCOMPARE(db.openError(), QString());
    QVERIFY(db.ready());
    QCOMPARE(readyEvents, 1);
}

// No row and a row with empty texts are different outcomes: 0 means that no sample row matched,
// while 1 with an empty range means that a sample row was found but no range row belongs to it.
void TestDatabaseManager::shove_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("seat");
    QTest::addColumn<QString>("ante");
    QTest::addColumn<QString>("stack");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("percentage");

    const QString hijack = QStringLiteral("22+,A2s+,K9s+,Q9s+,J9s+,T9s,98s,A8o+,KTo+,QJo");
    QTest::newRow("nine players, HJ, 12.5, 10") << 9 << "HJ" << "12.5" << "10" << 1 << hijack << "23.4%";
    QTest::newRow("seat asked in lower case") << 9 << "hj" << "12.5" << "10" << 1 << hijack << "23.4%";
    QTest::newRow("seat and action stored in lower case") << 9 << "BTN" << "10" << "10" << 1 << "33+,A4s+,K8o+"
                                                          << "30.1%";
    QTest::newRow("other table size") << 4 << "CO" << "0" << "10" << 1 << "TT+,A4s+,KQo" << "14.5%";
    // Ante and stack are matched as text: 10.0 does not find a row stored as 10, nor 12.50 one
    // stored as 12.5.
    QTest::newRow("stack text must match exactly") << 9 << "HJ" << "12.5" << "10.0" << 0 << "" << "";
    QTest::newRow("ante text must match exactly") << 9 << "HJ" << "12.50" << "10" << 0 << "" << "";
    // At this ante and stack CO is the shover of a call row, the one caller_data expects. A shove
    // request must not pick it up.
    QTest::newRow("call rows are not shove rows") << 9 << "CO" << "12.5" << "10" << 0 << "" << "";
    QTest::newRow("no such situation") << 9 << "HJ" << "16.666" << "10" << 0 << "" << "";
    QTest::newRow("sample row without range row") << 9 << "CO" << "25" << "10" << 1 << "" << "";
    // Eleven players and no players must give an empty answer, not an exception or silence.
    QTest::newRow("eleven players: no table") << 11 << "HJ" << "12.5" << "10" << 0 << "" << "";
    QTest::newRow("no players: no table") << 0 << "HJ" << "12.5" << "10" << 0 << "" << "";
}

void TestDatabaseManager::shove()
{
    QFETCH(int, players);
    QFETCH(QString, seat);
    QFETCH(QString, ante);
    QFETCH(QString, stack);
    QFETCH(int, rows);
    QFETCH(QString, range);
    QFETCH(QString, percentage);

    openFixture();
    // The action is set to Call although shoves are asked for: calculateShove must look for shove
    // rows whatever action the state holds.
    situation(players, seat, ante, stack).setAction(QStringLiteral("Call"));
    const std::optional<RangeRows> answer = ask([](DatabaseManager &db, Responder *r) { db.calculateShove(r); });
    QVERIFY(answer);
    QCOMPARE(answer->size(), rows);
    if (rows == 0)
        return;
    // QVariantMap returns its keys sorted, so the list below is alphabetical and says nothing
    // about column order.
    const QVariantMap row = answer->first();
    // A file without plays mixes nothing.
    QCOMPARE(row.keys(), (QStringList{"percentage", "play", "range"}));
    QCOMPARE(row.value("play").toString(), QString());
    // A range that was not found must still arrive as an empty text, not as an invalid QVariant.
    QCOMPARE(row.value("range").typeId(), QMetaType::QString);
    QCOMPARE(row.value("range").toString(), range);
    QCOMPARE(row.value("percentage").toString(), percentage);
}

void TestDatabaseManager::caller_data()
{
    QTest::addColumn<QString>("shover");
    QTest::addColumn<QString>("caller");
    QTest::addColumn<QString>("range");

    QTest::newRow("CO shoves, BB calls") << "CO" << "BB" << "55+,A9s+,AJo+";
    QTest::newRow("seats in lower case") << "co" << "bb" << "55+,A9s+,AJo+";
    QTest::newRow("other caller") << "CO" << "SB" << "";
    QTest::newRow("other shover") << "HJ" << "BB" << "";
}

void TestDatabaseManager::caller()
{
    QFETCH(QString, shover);
    QFETCH(QString, caller);
    QFETCH(QString, range);

    openFixture();
    situation(9, shover, "12.5", "10").setCallPosition(caller);
    const std::optional<RangeRows> answer = ask([](DatabaseManager &db, Responder *r) { db.calculateCaller(r); });
    QVERIFY(answer);
    // An empty range in the data stands for no row at all, not for a row with an empty text.
    QCOMPARE(answer->size(), range.isEmpty() ? 0 : 1);
    if (!range.isEmpty())
        QCOMPARE(answer->first().value("range").toString(), range);
}

void TestDatabaseManager::walkRequests_data()
{
    QTest::addColumn<bool>("jamlet");
    QTest::addColumn<bool>("value");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("seat");
    QTest::addColumn<QString>("stack");

    // Ante 10 is a tenth of a big blind, so folding costs 10 - 0.1 = 9.9.
    QTest::newRow("Mucklet: stack after the seat moves") << false << false << "HJ" << "LJ" << "9.9";
    // The folded hand was in SB and had posted half a blind: 10 - 0.1 - 0.5 = 9.4.
    QTest::newRow("Mucklet onto the button pays its small blind") << false << false << "SB" << "BTN" << "9.4";
    // With value true the hand just played was the big blind: 10 - 0.1 - 1 = 8.9, and the next
    // seat is SB although the state holds HJ.
    QTest::newRow("Mucklet from the big blind: stack first") << false << true << "HJ" << "SB" << "8.9";
    // An uncontested win adds the eight other antes and both blinds: 10 + 0.8 + 1.5 = 12.3.
    QTest::newRow("Jamlet") << true << false << "HJ" << "LJ" << "12.3";
    // The big blind is the player's own here, so the win is the antes and the small blind: 10 +
    // 0.8 + 0.5 = 11.3.
    QTest::newRow("Jamlet from the big blind") << true << true << "HJ" << "SB" << "11.3";
}

// The request itself takes the walk step and then asks for the range at the new seat and stack.
// The expected range is looked up in the fixture's rows at that seat and stack, so both the step
// and the query are checked.
void TestDatabaseManager::walkRequests()
{
    QFETCH(bool, jamlet);
    QFETCH(bool, value);
    QFETCH(QString, from);
    QFETCH(QString, seat);
    QFETCH(QString, stack);

    openFixture();
    LocalDataManager &state = situation(9, from, "10", "10");
    const std::optional<RangeRows> answer = ask([&](DatabaseManager &db, Responder *r) {
        if (jamlet)
            db.calculateJamlet(r, value);
        else
            db.calculateMucklet(r, value);
    });
    QVERIFY(answer);
    QCOMPARE(state.lastShovePosition(), seat);
    const QString expected = FixtureDatabase::rangeOf(FixtureDatabase::defaultRows(), 9, "Shove", seat, "10", stack);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(answer->size(), 1);
    QCOMPARE(answer->first().value("range").toString(), expected);
}

// An expected line joins seven columns with single spaces, and an empty column leaves its space
// behind. Shove rows have no caller, hence the double space after the seat; the row without a
// range ends in two spaces.
void TestDatabaseManager::allRanges_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("action");
    QTest::addColumn<double>("ante");
    QTest::addColumn<double>("stack");
    QTest::addColumn<QStringList>("rows");

    // Ante and stack go in as numbers but have to match stored text: 7.0 must become 7, and
    // further down 16.67 does not find 16.666.
    QTest::newRow("five players, 16.666, 7")
        << 5 << "Shove" << 16.666 << 7.0
        << QStringList{"Shove BTN  16.666 7 33+,A2s+,A7o+ 24.4%", "Shove CO  16.666 7 55+,A5s+,A9o+ 15.6%",
                       "Shove HJ  16.666 7 66+,A7s+,ATo+ 12.1%", "Shove SB  16.666 7 22+,A2s+,K2s+,A2o+ 41.9%"};
    QTest::newRow("action in any case") << 5 << "cALL" << 16.666 << 7.0
                                        << QStringList{"Call CO BTN 16.666 7 77+,ATs+,AQo+ 6.2%"};
    QTest::newRow("stack with a decimal") << 5 << "Shove" << 16.666 << 7.5
                                          << QStringList{"Shove HJ  16.666 7.5 77+,A8s+,AJo+ 10.9%"};
    QTest::newRow("sample row without range row") << 9 << "Shove" << 25.0 << 10.0
                                                  << QStringList{"Shove CO  25 10  "};
    QTest::newRow("ante is compared as written") << 5 << "Shove" << 16.67 << 7.0 << QStringList{};
    QTest::newRow("eleven players: no table") << 11 << "Shove" << 16.666 << 7.0 << QStringList{};
}

void TestDatabaseManager::allRanges()
{
    QFETCH(int, players);
    QFETCH(QString, action);
    QFETCH(double, ante);
    QFETCH(double, stack);
    QFETCH(QStringList, rows);

    openFixture();
    const std::optional<RangeRows> answer =
        ask([&](DatabaseManager &db, Responder *r) { db.getAllRanges(r, players, action, ante, stack); });
    QVERIFY(answer);
    QStringList got;
    const QStringList columns{"Action", "ShovePosition", "CallPosition", "Ante", "Blinds", "Range", "percentage"};
    for (const QVariantMap &row : *answer) {
        // Compared as sets, so column order does not matter but a missing or extra column fails.
        QSet<QString> expected(columns.cbegin(), columns.cend());
        expected.insert("play");
        QCOMPARE(QSet<QString>(row.keyBegin(), row.keyEnd()), expected);
        QCOMPARE(row.value("play").toString(), QString());
        QStringList values;
        for (const QString &column : columns)
            values.append(row.value(column).toString());
        got.append(values.join(QLatin1Char(' ')));
    }
    // The order in which rows arrive is not checked; the expected lists are written in sorted
    // order.
    got.sort();
    QCOMPARE(got, rows);
}

// Checks how a request ends: busy() is already false when the answer is delivered, and becameIdle
// follows the answer. Requests made while one is running must throw before they change the walk.
void TestDatabaseManager::busyRefusesAndIdleFollowsTheAnswer()
{
    openFixture();
    DatabaseManager &db = DatabaseManager::getInstance();
    LocalDataManager &state = situation(9, "HJ", "10", "10");

    QStringList log;
    Responder first;
    Responder refused;
    Responder afterIdle;
    connect(&first, &Responder::result, this,
            [&](const RangeRows &rows) { log << QStringLiteral("first %1 busy=%2").arg(rows.size()).arg(db.busy()); });
    connect(&refused, &Responder::result, this, [&] { log << QStringLiteral("refused answered"); });
    connect(&afterIdle, &Responder::result, this,
            [&](const RangeRows &rows) { log << QStringLiteral("afterIdle %1").arg(rows.size()); });
    // Just the first idle signal sends a follow-up request. Without the count each idle would
    // start another one and the log would keep growing.
    int idleCount = 0;
    connect(&db, &DatabaseManager::becameIdle, this, [&] {
        log << QStringLiteral("idle busy=%1").arg(db.busy());
        // A request held back while busy can go as soon as IDLE arrives.
        if (++idleCount == 1)
            db.calculateMucklet(&afterIdle);
    });

    // The answer needs the event loop, which does not run before QTRY_COMPARE, so the manager
    // stays busy throughout the refusals below.
    db.calculateShove(&first);
    QVERIFY(db.busy());
    for (const Request &request : allRequests())
        QVERIFY_THROWS_EXCEPTION(DatabaseError, request(db, &refused));
    // A refused walk request leaves the walk where it was.
    QCOMPARE(state.lastShovePosition(), QString());
    // -1 is what lastBigBlind holds before a step has been taken.
    QCOMPARE(state.lastBigBlind(), -1.0);

    QTRY_COMPARE(log.size(), 4);
    QCOMPARE(log, (QStringList{"first 1 busy=0", "idle busy=0", "afterIdle 1", "idle busy=0"}));
    QVERIFY(!db.busy());
    QCOMPARE(state.lastShovePosition(), QStringLiteral("LJ"));
}

// The quiz draws again from inside an empty answer's handler, and the call
// result asks for the shover's range from inside the caller's.
void TestDatabaseManager::requestFromInsideAnAnswerGoesThrough()
{
    openFixture();
    DatabaseManager &db = DatabaseManager::getInstance();
    LocalDataManager &state = situation(9, "HJ", "10", "10");

    QStringList log;
    Responder first;
    Responder second;
    Responder overlapping;
    // The manager takes requests again by the time this handler runs, so the new one starts at
    // once and busy() is true before the handler returns.
    connect(&first, &Responder::result, this, [&](const RangeRows &rows) {
        log << QStringLiteral("first %1").arg(rows.size());
        db.calculateMucklet(&second);
        log << QStringLiteral("asked busy=%1").arg(db.busy());
        // While the handler's own request runs, a further one is an overlap.
        try {
            // The exception is caught inside the handler because Qt does not support exceptions
            // that leave a slot.
            db.calculateShove(&overlapping);
            log << QStringLiteral("overlap taken");
        } catch (const DatabaseError &) {
            log << QStringLiteral("overlap refused");
        }
    });
    connect(&second, &Responder::result, this, [&](const RangeRows &rows) {
        log << QStringLiteral("second %1 %2").arg(rows.size()).arg(rows.value(0).value("range").toString());
    });
    connect(&overlapping, &Responder::result, this, [&] { log << QStringLiteral("overlap answered"); });
    connect(&db, &DatabaseManager::becameIdle, this, [&] { log << QStringLiteral("idle"); });

    db.calculateShove(&first);
    QTRY_VERIFY(log.contains("idle"));
    // The extra wait gives a second idle signal, or an answer to the refused request, time to show
    // up in the log.
    QTest::qWait(50);
    const QString lojack = FixtureDatabase::rangeOf(FixtureDatabase::defaultRows(), 9, "Shove", "LJ", "10", "9.9");
    QVERIFY(!lojack.isEmpty());
    // Two answers but a single idle: after the first answer the manager is busy with the handler's
    // request, so becameIdle comes when the second is done.
    QCOMPARE(log, (QStringList{"first 1", "asked busy=1", "overlap refused", "second 1 " + lojack, "idle"}));
    QCOMPARE(state.lastShovePosition(), QStringLiteral("LJ"));
    QVERIFY(!db.busy());
}

// Covers both states before the database is ready: no open requested yet, and an open still under
// way.
void TestDatabaseManager::notReadyRefuses()
{
    DatabaseManager &db = DatabaseManager::getInstance();
    situation(9, "HJ", "10", "10");
    Responder responder;
    for (const Request &request : allRequests())
        QVERIFY_THROWS_EXCEPTION(DatabaseError, request(db, &responder));

    db.initialiseDB(path("fixture.sqlite"), FixtureDatabase::defaultKey());
    // Opening completes through the event loop, which has not run since the call above.
    QVERIFY(!db.ready());
    for (const Request &request : allRequests())
        QVERIFY_THROWS_EXCEPTION(DatabaseError, request(db, &responder));
    // The refused Mucklet and Jamlet requests must not have taken a step.
    QCOMPARE(LocalDataManager::getInstance().lastBigBlind(), -1.0);

    QVERIFY(openFinished(db));
    QVERIFY(db.ready());
    QVERIFY(ask(allRequests().first()));
}

// The last column is a part of the error text, not the whole. A wrong key and full pages of noise
// share one text, since encrypted pages read with another key look like noise too.
void TestDatabaseManager::openFailures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("problem");

    const QByteArray key = FixtureDatabase::defaultKey();
    QTest::newRow("missing file") << "absent.sqlite" << key << "is missing";
    QTest::newRow("wrong key") << "fixture.sqlite" << QByteArray("0123456789abcdef") << "configured key";
    QTest::newRow("no key configured") << "fixture.sqlite" << QByteArray() << "no database key";
    QTest::newRow("pages of noise") << "garbage.bin" << key << "configured key";
    QTest::newRow("a few bytes of noise") << "short.bin" << key << "is not a database";
    QTest::newRow("plain SQLite file") << "plain.sqlite" << key << "not encrypted";
    QTest::newRow("encrypted, but no ranges") << "noranges.sqlite" << key << "holds no ranges";
    QTest::newRow("a folder") << "folder.sqlite" << key << "not a readable file";
}

// A failed open must be reported once through openFailed, stay readable in openError(), and leave
// the manager refusing requests.
void TestDatabaseManager::openFailures()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, key);
    QFETCH(QString, problem);

    DatabaseManager &db = DatabaseManager::getInstance();
    int readyEvents = 0;
    QStringList failures;
    connect(&db, &DatabaseManager::opened, this, [&] { ++readyEvents; });
    // The parameter hides the test column of the same name: inside the lambda, problem is the full
    // error text.
    connect(&db, &DatabaseManager::openFailed, this, [&](const QString &problem) { failures << problem; });
    db.initialiseDB(path(file), key);
    QTRY_COMPARE(failures.size(), 1);

    QVERIFY2(failures.first().contains(problem), qPrintable(failures.first()));
    QCOMPARE(db.openError(), failures.first());
    // The key must not appear in the message. An empty key is skipped because every string
    // contains the empty one.
    if (!key.isEmpty())
        QVERIFY(!failures.first().contains(QString::fromUtf8(key)));
    QVERIFY(!db.ready());
    QCOMPARE(readyEvents, 0);
    Responder responder;
    QVERIFY_THROWS_EXCEPTION(DatabaseError, db.calculateShove(&responder));
}

// The first call decides. If the second were followed, the missing file would lead to an error
// instead of a ready manager.
void TestDatabaseManager::laterOpenIsIgnored()
{
    DatabaseManager &db = DatabaseManager::getInstance();
    db.initialiseDB(path("fixture.sqlite"), FixtureDatabase::defaultKey());
    db.initialiseDB(path("absent.sqlite"), FixtureDatabase::defaultKey());
    db.initialiseDB();
    QVERIFY(openFinished(db));
    QVERIFY(db.ready());
    QCOMPARE(db.openError(), QString());
}

// The responder dies between request and answer. The request must still run to its end, or the
// manager would stay busy and refuse the next one.
void TestDatabaseManager::deletedResponderGetsNothing()
{
    openFixture();
    DatabaseManager &db = DatabaseManager::getInstance();
    situation(9, "HJ", "12.5", "10");
    int idleEvents = 0;
    connect(&db, &DatabaseManager::becameIdle, this, [&] { ++idleEvents; });

    auto gone = std::make_unique<Responder>();
    db.calculateShove(gone.get());
    gone.reset();
    QTRY_COMPARE(idleEvents, 1);
    QVERIFY(!db.busy());

    const std::optional<RangeRows> answer = ask([](DatabaseManager &d, Responder *r) { d.calculateShove(r); });
    QVERIFY(answer);
    QCOMPARE(answer->size(), 1);
}

// Destroys the manager during an open and during a request. Afterwards getInstance must hand out
// one that can be opened and asked as usual.
void TestDatabaseManager::destroyWhileOpeningOrBusy()
{
    for (int i = 0; i < 3; ++i) {
        DatabaseManager::getInstance().initialiseDB(path("fixture.sqlite"), FixtureDatabase::defaultKey());
        DatabaseManager::destroyInstance();
    }

    openFixture();
    situation(9, "HJ", "12.5", "10");
    Responder responder;
    QSignalSpy spy(&responder, &Responder::result);
    DatabaseManager::getInstance().calculateShove(&responder);
    DatabaseManager::destroyInstance();
    // An answer already queued for the responder would be delivered here, so the count of 0 covers
    // that case too.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(spy.size(), 0);

    openFixture();
    QVERIFY(ask([](DatabaseManager &db, Responder *r) { db.calculateShove(r); }));
}

// Supplies a QCoreApplication without a display; the waits above need its event loop.
QTEST_GUILESS_MAIN(TestDatabaseManager)
#include "tst_databasemanager.moc"

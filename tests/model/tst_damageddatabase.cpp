/*
 * Builds one fixture database, writes damaged copies of it and checks what DatabaseManager then
 * answers for four fixed situations. For damage done before the open, outcomeOf() resets the app,
 * opens a copy and collects one askShove() answer per situation, to be compared with the ranges
 * taken from the fixture's rows. For damage done later, one manager stays open while its file
 * changes. The last test takes a page found by pageFailingOnly() and follows the failure through
 * the real screens. initTestCase() has to load the fixture bytes first, because the tests build
 * their files from them.
 */
#include "AppHarness.h"
#include "FixtureDatabase.h"
#include "Pointer.h"
#include "TestEnvironment.h"
#include "model/Responder.h"
#include "model/managers/DatabaseManager.h"
#include "model/managers/LocalDataManager.h"
#include "view/components/CalculationView.h"
#include "view/components/ShoveView.h"
#include "view/components/ToggleButton.h"

#include <QtTest>

#include <sys/stat.h>

#include <functional>
#include <optional>

// The range database damaged on disk or changed under the running app: every
// case ends in a message, or an answer that is right or says the file could
// not be read, and never in a crash, a hang, a wrong range or "no range".
namespace {

// Damage is aimed by page: page n begins at byte n * 1024. initTestCase() checks that the fixture
// divides evenly by this, and the offsets in withPageDamaged() must stay below it.
constexpr qint64 kPageSize = 1024;

// The inputs of one shove query and the range expected as its answer.
struct Situation
{
    QString name;
    int players;
    QString seat;
    QString ante;
    QString stack;
    QString range;  // as the fixture holds it

    // The names in situations() differ from each other, so comparing them is enough for indexOf()
    // in pageFailingOnly().
    bool operator==(const Situation &other) const { return name == other.name; }
};

// Situations in different tables of the fixture, so that one bad page rarely
// holds them all.
const QList<Situation> &situations()
{
    // Built once, on first use, so references to its elements stay valid for the whole run.
    static const QList<Situation> all = [] {
        const QList<FixtureDatabase::Row> rows = FixtureDatabase::defaultRows();
        QList<Situation> list{{"nine players, HJ, 12.5", 9, "HJ", "12.5", "10", {}},
                              {"two players, SB", 2, "SB", "0", "10", {}},
                              {"five players, BTN, 16.666", 5, "BTN", "16.666", "7", {}},
                              {"six players, CO", 6, "CO", "0", "10", {}}};
        // The ranges are left empty above and looked up here, so the expectations follow the
        // fixture's rows. initTestCase() fails if one of them stays empty.
        for (Situation &s : list)
            s.range = FixtureDatabase::rangeOf(rows, s.players, "Shove", s.seat, s.ante, s.stack);
        return list;
    }();
    return all;
}

// An open can end in two ways, ready or with an error text, and either one ends the wait. False
// means that neither came within 20 seconds.
bool openFinished(DatabaseManager &db)
{
    return QTest::qWaitFor([&] { return db.ready() || !db.openError().isEmpty(); }, 20000);
}

// What a query answers when it cannot read the file.
const QString kFailed = QStringLiteral("(could not be read)");

// The range the database answers for the situation: empty when it answered
// no row, kFailed when it could not read it, nothing when no answer came.
std::optional<QString> askShove(const Situation &s)
{
    LocalDataManager &state = LocalDataManager::getInstance();
    state.setTotalPlayers(s.players);
    // The list of positions follows from the player count, so both are set before the seat. It is
    // asked for by 10 minus the players: nine players give 1, two players give 8.
    state.setPlayerPositions(state.shovePositionsFor(10 - s.players));
    state.setPlayerPosition(s.seat);
    state.setAnteSize(s.ante);
    state.setBigblind(s.stack);
    Responder responder;
    // Both spies listen before the query is sent, so an early answer is not lost.
    QSignalSpy rows(&responder, &Responder::result);
    QSignalSpy failed(&responder, &Responder::failed);
    DatabaseManager::getInstance().calculateShove(&responder);
    if (!QTest::qWaitFor([&] { return rows.size() + failed.size() > 0; }, 20000))
        return std::nullopt;
    // One more turn of the event loop lets a second signal arrive. A query that answers twice, or
    // with both signals, counts as not answered properly and gives nullopt.
    QTest::qWait(0);
    if (rows.size() + failed.size() != 1)
        return std::nullopt;
    if (!failed.isEmpty())
        return kFailed;
    // Only the first row counts. No rows at all become an empty string, which matches neither
    // kFailed nor an expected range, so a wrong "no such range" shows up in the tests.
    const RangeRows answer = rows.first().first().value<RangeRows>();
    return answer.isEmpty() ? QString() : answer.first().value(QStringLiteral("range")).toString();
}

// Gives an empty array when the file cannot be opened; the size check in initTestCase() catches
// that for the fixture.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A short write counts as a failure too. Truncating first keeps the tail of a longer earlier file
// from surviving behind the new bytes.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Flips a few bytes spread over the page (its data, not only its start).
QByteArray withPageDamaged(QByteArray bytes, qint64 page)
{
    // XOR with a mask that is not zero changes the byte whatever it held. For page 3 the bytes
    // 3089, 3472 and 3973 change. The array is taken by value, so m_fixture itself stays whole.
    for (const qint64 offset : {qint64(17), qint64(400), qint64(901)})
        bytes[page * kPageSize + offset] = char(bytes[page * kPageSize + offset] ^ 0x5a);
    return bytes;
}

// What one damaged copy of the database gives for every situation, in turn.
struct Outcome
{
    // Empty when the open succeeded.
    QString openError;
    // In the order of situations(), or empty when the database never became ready.
    QList<std::optional<QString>> answers;
};

// The reset comes first because DatabaseManager is a singleton: without it the next file would
// meet the manager that still holds the previous one. It also means that this must not be called
// while a test needs the state of a running app.
Outcome outcomeOf(const QString &path)
{
    TestEnvironment::resetApp();
    Outcome outcome;
    DatabaseManager &db = DatabaseManager::getInstance();
    db.initialiseDB(path, FixtureDatabase::defaultKey());
    if (!openFinished(db)) {
        outcome.openError = QStringLiteral("(the open never finished)");
        return outcome;
    }
    outcome.openError = db.openError();
    if (db.ready())
        for (const Situation &s : situations())
            outcome.answers.append(askShove(s));
    return outcome;
}

}  // namespace

// The app is reset around each test and each data row, while the temporary folder and the fixture
// bytes last for the whole run.
class TestDamagedDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void damagedFileIsRefusedAtOpen_data();
    void damagedFileIsRefusedAtOpen();
    void aBadPageFailsOnlyTheQueriesThatReadIt();
    void fileChangedUnderTheRunningApp_data();
    void fileChangedUnderTheRunningApp();
    void resultScreenSaysTheFileCannotBeReadAndTheNextCalculationWorks();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // The first page whose damage fails `broken` and leaves `intact` answering.
    std::optional<qint64> pageFailingOnly(const Situation &broken, const Situation &intact);

    // Deletes itself with every copy in it when the test object goes.
    QTemporaryDir m_dir;
    // The whole fixture file as bytes. Tests write altered copies of it and leave this one as it
    // is.
    QByteArray m_fixture;
};

void TestDamagedDatabase::initTestCase()
{
    QVERIFY(m_dir.isValid());
    FixtureDatabase::create(path("fixture.sqlite"));
    m_fixture = readAll(path("fixture.sqlite"));
    // The page loops start at 1 and need several pages to find both kinds of damage, so at least 8
    // * 1024 = 8192 bytes are required, with no partial page at the end.
    QVERIFY(m_fixture.size() >= 8 * kPageSize);
    QCOMPARE(m_fixture.size() % kPageSize, 0);
    for (const Situation &s : situations())
        QVERIFY2(!s.range.isEmpty(), qPrintable(s.name));
}

// failOnWarning() holds for one test function, so it is asked for again before each of them.
void TestDamagedDatabase::init()
{
    TestEnvironment::resetApp();
    TestEnvironment::failOnWarnings();
}

void TestDamagedDatabase::cleanup()
{
    TestEnvironment::resetApp();
}

void TestDamagedDatabase::damagedFileIsRefusedAtOpen_data()
{
    QTest::addColumn<QString>("damage");
    // A piece of text the open error must contain. An empty one marks the case that may fail
    // either at the open or at the queries.
    QTest::addColumn<QString>("problem");

    QTest::newRow("replaced by an empty file") << "empty" << "is not a database";
    // Half the fixture plus 100 bytes never ends on a page border: a file of 8192 bytes would be
    // cut to 4196, which is four pages and 100 bytes.
    QTest::newRow("cut inside a page") << "cut inside" << "is not a database";
    QTest::newRow("cut to its first page") << "first page" << "";
    QTest::newRow("first page damaged") << "page 0" << "configured key";
    // Opening a pipe for reading can block until a writer comes, so this row also covers an open
    // that would hang.
    QTest::newRow("a named pipe in its place") << "pipe" << "not a readable file";
    QTest::newRow("a link to nowhere") << "dangling link" << "is missing";
}

void TestDamagedDatabase::damagedFileIsRefusedAtOpen()
{
    QFETCH(QString, damage);
    QFETCH(QString, problem);

    const QString file = path("damaged-" + damage + ".sqlite");
    // mkfifo() and QFile::link() fail on a name that is taken, so whatever stands there goes
    // first.
    QFile::remove(file);
    if (damage == "empty")
        QVERIFY(writeAll(file, {}));
    else if (damage == "cut inside")
        QVERIFY(writeAll(file, m_fixture.left(m_fixture.size() / 2 + 100)));
    else if (damage == "first page")
        QVERIFY(writeAll(file, m_fixture.left(kPageSize)));
    else if (damage == "page 0")
        QVERIFY(writeAll(file, withPageDamaged(m_fixture, 0)));
    else if (damage == "pipe")
        QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    else if (damage == "dangling link")
        QVERIFY(QFile::link(path("nowhere.sqlite"), file));

    const Outcome outcome = outcomeOf(file);
    if (problem.isEmpty()) {
        // The tables are gone with the pages: refused at open, or every query
        // says it could not read them.
        QVERIFY2(!outcome.openError.isEmpty() || std::all_of(outcome.answers.begin(), outcome.answers.end(),
                                                             [](const auto &a) { return a == kFailed; }),
                 qPrintable(outcome.openError));
        return;
    }
    QVERIFY2(outcome.openError.contains(problem), qPrintable(outcome.openError));
    // The message may speak of the key but must not print it.
    QVERIFY(!outcome.openError.contains(QString::fromUtf8(FixtureDatabase::defaultKey())));
}

// Damages each page but the first, one per copy, and sorts the outcomes into a refused open or a
// full set of answers. Page 0 is left to damagedFileIsRefusedAtOpen().
void TestDamagedDatabase::aBadPageFailsOnlyTheQueriesThatReadIt()
{
    int refusedAtOpen = 0;
    int pagesWithAFailedQuery = 0;
    int failuresFollowedByAnAnswer = 0;
    const qint64 pages = m_fixture.size() / kPageSize;
    for (qint64 page = 1; page < pages; ++page) {
        const QString file = path(QStringLiteral("page-%1.sqlite").arg(page));
        QVERIFY(writeAll(file, withPageDamaged(m_fixture, page)));
        const Outcome outcome = outcomeOf(file);
        if (!outcome.openError.isEmpty()) {
            ++refusedAtOpen;
            continue;
        }
        // An open without an error must have become ready as well, or this list would be empty.
        QCOMPARE(outcome.answers.size(), situations().size());
        // Turns true at the first failed query of this page and stays so. Right answers after it
        // show that the manager recovers: failed, right, right, right adds 3 to
        // failuresFollowedByAnAnswer.
        bool failed = false;
        for (qsizetype i = 0; i < outcome.answers.size(); ++i) {
            const std::optional<QString> &answer = outcome.answers[i];
            const QString where = QStringLiteral("page %1, %2").arg(page).arg(situations()[i].name);
            // An answer always comes: the right range, or a failure to read
            // it, never "no such range".
            QVERIFY2(answer.has_value(), qPrintable(where));
            QVERIFY2(*answer == kFailed || *answer == situations()[i].range, qPrintable(where + ": " + *answer));
            if (*answer == kFailed)
                failed = true;
            else if (failed)
                ++failuresFollowedByAnAnswer;
        }
        pagesWithAFailedQuery += failed ? 1 : 0;
    }
    // An info message, so failOnWarnings() does not trip on it. Page 0 is not in the total.
    qInfo("%lld pages damaged one at a time: %d refused at open, %d failed a query, %d answered after a failure",
          pages - 1, refusedAtOpen, pagesWithAFailedQuery, failuresFollowedByAnAnswer);
    // Pages of the schema fail the open, pages of one table its queries only.
    QVERIFY(refusedAtOpen >= 1);
    // These two keep the loop from passing on damage that no query ever touches, or after which
    // nothing more is asked successfully.
    QVERIFY(pagesWithAFailedQuery >= 1);
    QVERIFY(failuresFollowedByAnAnswer >= 1);
}

void TestDamagedDatabase::fileChangedUnderTheRunningApp_data()
{
    QTest::addColumn<QString>("change");
    // True when the queries must go on giving the right ranges after the change, false when each
    // must give kFailed until the file is restored.
    QTest::addColumn<bool>("answersAfter");

    // The open file stays readable: a removed or renamed-over file is only a name.
    QTest::newRow("removed") << "removed" << true;
    QTest::newRow("replaced by another file") << "renamed over" << true;
    QTest::newRow("overwritten with noise") << "noise" << false;
    QTest::newRow("cut to nothing") << "emptied" << false;
}

void TestDamagedDatabase::fileChangedUnderTheRunningApp()
{
    QFETCH(QString, change);
    QFETCH(bool, answersAfter);

    const QString file = path("running.sqlite");
    QVERIFY(writeAll(file, m_fixture));
    DatabaseManager &db = DatabaseManager::getInstance();
    db.initialiseDB(file, FixtureDatabase::defaultKey());
    QVERIFY(openFinished(db));
    QVERIFY(db.ready());
    // One right answer before the change, so that a later failure can only come from the change.
    const Situation &first = situations().first();
    QCOMPARE(askShove(first), std::optional<QString>(first.range));

    if (change == "removed") {
        QVERIFY(QFile::remove(file));
    } else if (change == "renamed over") {
        const QString other = path("other.sqlite");
        FixtureDatabase::create(other, FixtureDatabase::defaultKey(), {});
        // QFile::rename() does not overwrite an existing file, while the POSIX call puts the new
        // file under the old name in one step. The manager's open file is still the old one, so
        // the old ranges are expected.
        QCOMPARE(::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()), 0);
    } else {
        // The same file, its bytes changed where the app reads them.
        QFile inPlace(file);
        // ReadWrite neither truncates nor replaces the file, so the bytes change in the very file
        // the manager has open. Leaving this block closes it and flushes the write before the
        // first query.
        QVERIFY(inPlace.open(QIODevice::ReadWrite));
        if (change == "noise")
            QCOMPARE(inPlace.write(QByteArray(m_fixture.size(), '\x5a')), m_fixture.size());
        else
            QVERIFY(inPlace.resize(0));
    }

    for (const Situation &s : situations()) {
        const std::optional<QString> answer = askShove(s);
        QVERIFY2(answer.has_value(), qPrintable(s.name));
        QCOMPARE(*answer, answersAfter ? s.range : kFailed);
    }
    if (answersAfter)
        return;
    // Once the file is whole again the next query answers again.
    QFile restore(file);
    QVERIFY(restore.open(QIODevice::ReadWrite));
    // Written from the start over noise of equal length or over an empty file, this gives exactly
    // the fixture again. The close() after it flushes the bytes before the query; the manager is
    // not reopened.
    QCOMPARE(restore.write(m_fixture), m_fixture.size());
    restore.close();
    QCOMPARE(askShove(first), std::optional<QString>(first.range));
}

// Tries the pages in order from 1 and resets the app for each. The fitting copy stays on disk as
// page-N.sqlite, where the caller picks it up. Gives nullopt when no page fits or a copy cannot be
// written.
std::optional<qint64> TestDamagedDatabase::pageFailingOnly(const Situation &broken, const Situation &intact)
{
    const qsizetype b = situations().indexOf(broken), i = situations().indexOf(intact);
    for (qint64 page = 1; page < m_fixture.size() / kPageSize; ++page) {
        const QString file = path(QStringLiteral("page-%1.sqlite").arg(page));
        if (!writeAll(file, withPageDamaged(m_fixture, page)))
            return std::nullopt;
        const Outcome outcome = outcomeOf(file);
        // value() gives an empty optional for an index outside the list, which equals neither
        // kFailed nor a range, so a missing answer never counts as a match.
        if (outcome.openError.isEmpty() && outcome.answers.value(b) == kFailed
            && outcome.answers.value(i) == intact.range)
            return page;
    }
    return std::nullopt;
}

void TestDamagedDatabase::resultScreenSaysTheFileCannotBeReadAndTheNextCalculationWorks()
{
    const Situation &broken = situations()[0];  // nine players, HJ, 12.5, 10 BB
    const Situation &intact = situations()[3];  // six players, CO, no ante, 10 BB
    const std::optional<qint64> page = pageFailingOnly(broken, intact);
    QVERIFY2(page, "no page of the fixture holds the one situation and not the other");
    // The search left a manager open on the last copy it tried; the app has to start without it.
    TestEnvironment::resetApp();

    AppHarness app;
    AppHarness::Options options;
    options.databaseFile = path(QStringLiteral("page-%1.sqlite").arg(*page));
    QVERIFY(app.start(options));
    // Taps a situation into the shove screen, calculates and returns the result screen once it
    // shows a range or a failure, or nullptr if a step does not come about. The stack is not
    // tapped, so this suits only situations whose stack the screen already has.
    auto calculate = [&](const Situation &s) -> CalculationView * {
        auto *shove = app.screen<ShoveView>();
        if (!shove)
            return nullptr;
        // The player count goes first, since the positions on offer depend on it.
        for (const auto &[group, data] : {std::pair{shove->players(), QString::number(s.players)},
                                          std::pair{shove->positions(), s.seat},
                                          std::pair{shove->antesizegroup(), s.ante}}) {
            for (ToggleButton *button : group->findChildren<ToggleButton *>())
                if (button->isVisible() && (button->record().data.toString() == data || button->label() == data)) {
                    // The tap can rebuild the row and delete the buttons in this list, so the loop
                    // must end right after it.
                    Pointer::click(button);
                    break;
                }
        }
        Pointer::click(shove->calculate());
        if (!app.waitForScreen(QStringLiteral("CalculationViewMediator")))
            return nullptr;
        auto *result = app.screen<CalculationView>();
        // Reads result without a check of its own; the return below tests the pointer before it
        // runs this.
        const auto settled = [result] {
            return result->info().startsWith(QStringLiteral("You can")) || !result->failure().isEmpty();
        };
        return result && QTest::qWaitFor(settled, 10000) ? result : nullptr;
    };

    CalculationView *failed = calculate(broken);
    QVERIFY(failed);
    QCOMPARE(failed->failure(), DatabaseManager::UNREADABLE);
    QCOMPARE(failed->failureAdvice(), DatabaseManager::REPAIR);
    QVERIFY(!failed->shoveResultView()->isVisible());
    // No walk on a file that cannot be read: Mucklet and Jamlet are off, and
    // a tap on them moves nothing.
    LocalDataManager &state = LocalDataManager::getInstance();
    for (ToggleButton *walk : {failed->fold(), failed->shove()}) {
        QVERIFY(!walk->isEnabled());
        Pointer::click(walk);
    }
    // No query is running, and the empty position and the -1 show that the taps recorded no step
    // of a walk.
    QVERIFY(!DatabaseManager::getInstance().busy());
    QCOMPARE(state.lastShovePosition(), QString());
    QCOMPARE(state.lastBigBlind(), -1.0);
    Pointer::click(failed->back());
    QVERIFY(app.waitForScreen(QStringLiteral("ShoveViewMediator")));

    // Asked in the same run with the same damaged file still open: the earlier failure must not
    // stick to the manager or the screen.
    CalculationView *answered = calculate(intact);
    QVERIFY(answered);
    QVERIFY2(answered->info().startsWith(QStringLiteral("You can shove")), qPrintable(answered->info()));
    QCOMPARE(LocalDataManager::getInstance().totalPlayers(), intact.players);
}

QTEST_MAIN(TestDamagedDatabase)
#include "tst_damageddatabase.moc"

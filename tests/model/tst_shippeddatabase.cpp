/*
 * Opens the database through DatabaseManager without naming a path or key, then asks for the shove
 * ranges of one spot per data row. Both steps are asynchronous: the test waits until the manager
 * is ready or holds an error text, and only then sends the query and waits for the Responder's
 * signal. Each seat that can shove must come back with a range that isn't empty.
 */
#include "TestEnvironment.h"
#include "model/Responder.h"
#include "model/managers/DatabaseManager.h"

#include <QtTest>

// The database the app ships, in share/jamlet/ of this build folder, opened
// as the app opens it: the reader's SQLCipher 3 settings and the shipped key.
class TestShippedDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestEnvironment::resetApp();
        TestEnvironment::failOnWarnings();
    }
    void cleanup() { TestEnvironment::resetApp(); }

    void opensAndAnswersEverySeat_data();
    void opensAndAnswersEverySeat();
};

void TestShippedDatabase::opensAndAnswersEverySeat_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<double>("ante");
    QTest::addColumn<double>("stack");

    QTest::newRow("heads-up, no ante, 1 BB") << 2 << 0.0 << 1.0;
    QTest::newRow("9 players, ante 12.5 %, 10 BB") << 9 << 12.5 << 10.0;
    QTest::newRow("10 players, ante 25 %, 25 BB") << 10 << 25.0 << 25.0;
}

void TestShippedDatabase::opensAndAnswersEverySeat()
{
    QFETCH(int, players);
    QFETCH(double, ante);
    QFETCH(double, stack);

    DatabaseManager &db = DatabaseManager::getInstance();
    db.initialiseDB();
    // An open error ends the wait as well, so a failed open is reported at once with its text
    // rather than after 20 seconds.
    QVERIFY(QTest::qWaitFor([&] { return db.ready() || !db.openError().isEmpty(); }, 20000));
    QVERIFY2(db.ready(), qPrintable(db.openError()));

    Responder responder;
    // The spy has to be connected before the query goes out, or an answer could be missed.
    QSignalSpy answers(&responder, &Responder::result);
    db.getAllRanges(&responder, players, QStringLiteral("Shove"), ante, stack);
    QVERIFY(answers.wait(20000));
    const RangeRows rows = answers.first().first().value<RangeRows>();
    // Every seat but the big blind may shove.
    QCOMPARE(rows.size(), players - 1);
    for (const QVariantMap &row : rows)
        QVERIFY2(!row.value(QStringLiteral("Range")).toString().isEmpty(),
                 qPrintable(row.value(QStringLiteral("ShovePosition")).toString()));
}

QTEST_GUILESS_MAIN(TestShippedDatabase)
#include "tst_shippeddatabase.moc"

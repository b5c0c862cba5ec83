// The lenses' numbers of an overcall: the Big Blind's overcall of the
// Button's shove and the Small Blind's call, asked of the manager as the
// result screen asks, against the engine's own margins and the fixture's
// overcall rows along the stacks.
#include "FixtureDatabase.h"
#include "TestEnvironment.h"
#include "model/DecisionSpot.h"
#include "model/DecisionValues.h"
#include "model/Responder.h"
#include "model/StackThresholds.h"
#include "model/managers/DatabaseManager.h"

#include "DecisionMargins.h"
#include "EquityTable.h"
#include "EquityTable3.h"
#include "HandClass.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Three players, no ante and 7.5 blinds: the Big Blind decides after the Button's shove and the
// Small Blind's call. The last two seats are ordered, so swapping them names another decision.
const DecisionSpot kOvercall{3, "0", "7.5", "BB", "BTN", "SB"};

// Takes the manager's method as a pointer, so the margins and the stack chain are asked in the
// same way. Without an answer in 60 seconds the rows come back empty.
RangeRows ask(void (DatabaseManager::*request)(Responder *, const DecisionSpot &), const DecisionSpot &spot)
{
    Responder responder;
    QSignalSpy answers(&responder, &Responder::result);
    (DatabaseManager::getInstance().*request)(&responder, spot);
    // wait() counts only signals that arrive after it starts, so the answer has to come through
    // the event loop and not from inside the request.
    if (!answers.wait(60000))
        return {};
    return answers.first().first().value<RangeRows>();
}

}  // namespace

class TestOvercallLenses : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestEnvironment::failOnWarnings();
        QVERIFY(m_dir.isValid());
        const QString path = m_dir.filePath("overcalls.sqlite");
        FixtureDatabase::createWithMargins(path, FixtureDatabase::defaultKey());
        DatabaseManager &db = DatabaseManager::getInstance();
        db.initialiseDB(path, FixtureDatabase::defaultKey());
        // Opening goes on after initialiseDB returns, so nothing may be asked before ready() turns
        // true.
        QVERIFY(QTest::qWaitFor([&] { return db.ready(); }, 20000));
        QVERIFY(db.hasMargins() && db.hasOvercallRanges());
    }

    void overcallMarginsAreTheEnginesOwn()
    {
        const std::optional<DecisionValues> values =
            DecisionValues::fromRows(ask(&DatabaseManager::calculateMargins, kOvercall));
        QVERIFY(values);
        const engine::DecisionMargins margins(engine::EquityTable::load(engine::EquityTable::defaultPath()),
                                              engine::EquityTable3::load(engine::EquityTable3::defaultPath()));
        const engine::StrategyProfile equilibrium = FixtureDatabase::marginEquilibrium(QStringLiteral("0"));
        const engine::Decision bigBlind{2, 1};
        // The players, ante and blinds repeat kOvercall's 3, "0" and "7.5" as numbers; change them
        // together.
        const engine::ClassMargins expected = margins.margins(3, 0, 7.5, equilibrium, 0, bigBlind);
        // AA, TT and AKs lie in the fixture's range, 99 and AQs just outside its edges, and 72o
        // far from it.
        for (const char *name : {"AA", "TT", "AKs", "99", "AQs", "72o"}) {
            const int h = engine::classIndexFromName(name);
            QVERIFY2(qAbs(values->margin(h) - expected.margin[h]) < 1e-9, name);
            QCOMPARE(values->frequency(h), equilibrium.at(0, bigBlind)[h]);
            QCOMPARE(values->reached(h), expected.reached(h));
        }
        // The fixture's overcall range: TT+ and AKs in, the rest out.
        QVERIFY(values->margin(engine::classIndexFromName("AA")) > 0);
        QVERIFY(values->margin(engine::classIndexFromName("72o")) < 0);
    }

    void overcallChainIsTheOvercallersOverEveryStack()
    {
        const std::optional<StackThresholds> thresholds =
            StackThresholds::fromRows(ask(&DatabaseManager::calculateStackChain, kOvercall));
        QVERIFY(thresholds);
        QCOMPARE(thresholds->bottom(), QString("5"));
        QCOMPARE(thresholds->top(), QString("10"));
        // The spot names 7.5 blinds, yet the chain spans the stacks from 5 to 10. AA is in at each
        // of them, which gives one unbroken interval, while 99, just below TT, gets none.
        const QList<StackThresholds::Interval> &aces = thresholds->intervals(engine::classIndexFromName("AA"));
        QCOMPARE(aces.size(), 1);
        QCOMPARE(aces.first().from, QString("5"));
        QCOMPARE(aces.first().to, QString("10"));
        QVERIFY(thresholds->intervals(engine::classIndexFromName("99")).isEmpty());

        // Another order of the same seats is another decision, which the file lacks.
        QVERIFY(!StackThresholds::fromRows(
            ask(&DatabaseManager::calculateStackChain, {3, "0", "7.5", "BB", "SB", "BTN"})));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestOvercallLenses)
#include "tst_overcalllenses.moc"

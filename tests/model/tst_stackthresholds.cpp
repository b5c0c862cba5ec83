/*
 * Builds a small database with known ranges and checks from which stack to which a hand is played
 * in one decision. The helper chain() sends a DecisionSpot to DatabaseManager, waits for the
 * Responder's signal and turns the rows into StackThresholds, which hold each hand's stretches of
 * neighbouring stacks. LensTexts then makes a cell text from the chosen stretch and a tip from all
 * of them. The database is opened once and shared by the tests, which only read it.
 */
#include "FixtureDatabase.h"
#include "TestEnvironment.h"
#include "model/DecisionSpot.h"
#include "model/Responder.h"
#include "model/StackThresholds.h"
#include "model/managers/DatabaseManager.h"
#include "utils/LensTexts.h"

#include "HandClass.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A Cut Off's shove at five players and no ante, built stack by stack:
// AA always in, J8o in up to 13.3, 72o never, 65s in at the short and the
// deep stacks, K2s only from 13.4 to 20. Other decisions share the table.
QList<FixtureDatabase::Row> chainRows()
{
    QList<FixtureDatabase::Row> rows;
    const QList<std::pair<QString, QString>> shove{
        {"1", "AA,J8o,65s"},  {"5", "AA,J8o,65s"}, {"10", "AA,J8o"}, {"13.3", "AA,J8o"},
        {"13.4", "AA,K2s"}, {"20", "AA,K2s,65s"}, {"25", "AA,65s"},
    };
    for (const auto &[stack, range] : shove)
        rows.append({5, "Shove", "CO", "", "0", stack, range, "1%"});
    // Among the shoves, 72o is put only in neighbouring decisions: another seat and another ante.
    // Were either row taken into the Cut Off's chain, 72o would no longer be never in.
    rows.append({5, "Shove", "BTN", "", "0", "10", "22+,72o", "9%"});
    rows.append({5, "Shove", "CO", "", "10", "10", "72o", "1%"});
    rows.append({5, "Call", "CO", "BB", "0", "10", "QQ+", "1%"});
    rows.append({5, "Call", "CO", "BB", "0", "12", "KK+,72o", "1%"});
    // At 11 BB this lies between the two big blind rows, so taking it in would start 72o at 11
    // instead of 12.
    rows.append({5, "Call", "CO", "SB", "0", "11", "72o", "1%"});
    return rows;
}

int hand(const char *name)
{
    return engine::classIndexFromName(name);
}

}  // namespace

class TestStackThresholds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestEnvironment::failOnWarnings();
        QVERIFY(m_dir.isValid());
        const QString path = m_dir.filePath("chain.sqlite");
        FixtureDatabase::create(path, FixtureDatabase::defaultKey(), chainRows());
        DatabaseManager &db = DatabaseManager::getInstance();
        db.initialiseDB(path, FixtureDatabase::defaultKey());
        QVERIFY(QTest::qWaitFor([&] { return db.ready(); }, 20000));
    }

    void shoveThresholds_data()
    {
        QTest::addColumn<QString>("hand");
        QTest::addColumn<QString>("current");  // the page's stack
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("twice");
        QTest::addColumn<QString>("tip");
        QTest::newRow("always in") << "AA" << "10" << "25+" << false
                                   << "AA: shove at every stack from 1 to 25 BB here.";
        QTest::newRow("in up to a stack") << "J8o" << "10" << "13.3" << false << "J8o: shove from 1 to 13.3 BB here.";
        QTest::newRow("out at this stack, in below it")
            << "J8o" << "20" << "13.3" << false << "J8o: shove from 1 to 13.3 BB here.";
        QTest::newRow("never in") << "72o" << "10" << "\u2013" << false
                                  << "72o: never a shove here, at any stack from 1 to 25 BB.";
        QTest::newRow("two stretches, the deep one holding the stack")
            << "65s" << "20" << "25+" << true << "65s: shove from 1 to 5 BB and from 20 to 25 BB here.";
        // 65s is out at 10 BB. The stretch ending at 5 is 5 BB away and the one starting at 20 is
        // 10 away, so the cell shows 5.
        QTest::newRow("two stretches, the nearer one") << "65s" << "10" << "5" << true
                                                        << "65s: shove from 1 to 5 BB and from 20 to 25 BB here.";
        QTest::newRow("in between two stacks") << "K2s" << "13.3" << "20" << false
                                               << "K2s: shove from 13.4 to 20 BB here.";
    }
    void shoveThresholds()
    {
        QFETCH(QString, hand);
        QFETCH(QString, current);
        QFETCH(QString, cell);
        QFETCH(bool, twice);
        QFETCH(QString, tip);
        // The empty last field makes this the Cut Off's own shove, not a call.
        const std::optional<StackThresholds> thresholds = chain({5, "0", current, "CO", {}});
        QVERIFY(thresholds);
        // The fetched variable hides the function of the same name, hence the leading colons.
        const int h = ::hand(hand.toLatin1());
        const StackThresholds::Interval *chosen = thresholds->chosen(h, StackThresholds::tenthsOf(current));
        // A hand that is never in has no chosen stretch and passes null, which prints as a dash.
        // AA's stretch ends at 25, the top stack, and reads 25+; J8o's ends at 13.3 and reads just
        // that.
        QCOMPARE(LensTexts::upToCell(chosen ? &chosen->to : nullptr, chosen && thresholds->reachesTop(*chosen),
                                     thresholds->top()),
                 cell);
        QCOMPARE(thresholds->intervals(h).size() > 1, twice);
        QList<LensTexts::Stretch> stretches;
        for (const StackThresholds::Interval &interval : thresholds->intervals(h))
            stretches.append({interval.from, interval.to});
        QCOMPARE(LensTexts::upToTip(hand, LensTexts::Act::Shove, stretches, thresholds->bottom(), thresholds->top()),
                 tip);
    }

    // A call's chain is the caller's, against that shover, and nobody else's.
    void callChainIsTheCallersAgainstThatShover()
    {
        // A spot names the acting seat before the shover, while the fixture rows put the shover
        // first.
        const std::optional<StackThresholds> thresholds = chain({5, "0", "10", "BB", "CO"});
        QVERIFY(thresholds);
        QCOMPARE(thresholds->bottom(), QString("10"));
        QCOMPARE(thresholds->top(), QString("12"));
        QCOMPARE(thresholds->intervals(hand("QQ")).size(), 1);
        QCOMPARE(thresholds->intervals(hand("QQ")).first().to, QString("10"));
        QCOMPARE(thresholds->intervals(hand("72o")).first().from, QString("12"));
    }

    void aDecisionWithoutRowsHasNoThresholds()
    {
        QVERIFY(!chain({5, "12.5", "10", "CO", {}}));
        QVERIFY(!chain({5, "0", "10", "HJ", "CO"}));
    }

private:
    // Gives nullopt also when no answer comes within 20 seconds, so callers check the result
    // before reading through it.
    static std::optional<StackThresholds> chain(const DecisionSpot &spot)
    {
        Responder responder;
        QSignalSpy answers(&responder, &Responder::result);
        DatabaseManager::getInstance().calculateStackChain(&responder, spot);
        if (!answers.wait(20000))
            return std::nullopt;
        return StackThresholds::fromRows(answers.first().first().value<RangeRows>());
    }

    // Keeps the database file on disk for as long as the test object lives; the directory is
    // removed with it.
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestStackThresholds)
#include "tst_stackthresholds.moc"

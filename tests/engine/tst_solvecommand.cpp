// `rangegen solve --spots` as a user runs it: where a situation's gains sit,
// spot by spot, for ranges read from a small database written here and for
// a cold solve. Each spot's line must agree with the situation's own worst
// spot, and name a decision of that spot.
#include <QtTest>

#include "RangegenProcess.h"

using rangegenprocess::Run;

class TestSolveCommand : public QObject {
    Q_OBJECT

    Run rangegen(const QStringList& args) const {
        return rangegenprocess::run(QStringList{"solve", "--config", config_} + args, 120000);
    }

private slots:
    void initTestCase();
    void spotsAgreeWithTheWorstSpot_data();
    void spotsAgreeWithTheWorstSpot();

private:
    QTemporaryDir dir_;
    QString db_, config_;
};

// The three-player situation of the command tests (ante 12.5 %, 7.3 BB).
void TestSolveCommand::initTestCase() {
    db_ = dir_.filePath("ranges.sqlite");
    config_ = dir_.filePath("jamlet.ini");
    const rangegenprocess::ThreePlayerDatabase written(db_, config_);
}

void TestSolveCommand::spotsAgreeWithTheWorstSpot_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    const QStringList situation{"--players", "3", "--ante", "12.5", "--stack", "7.3", "--spots"};
    QTest::newRow("the database's ranges") << situation + QStringList{"--db", db_} << 0;
    QTest::newRow("the database's ranges on the bubble") << situation + QStringList{"--db", db_, "--payouts", "bubble"}
                                                         << 0;
    QTest::newRow("a cold solve") << situation + QStringList{"--cold"} << 0;
    // The button's fold is worth what the small blind's spot gives him.
    QTest::newRow("a cold solve on the bubble") << situation + QStringList{"--cold", "--payouts", "bubble"} << 0;
}

void TestSolveCommand::spotsAgreeWithTheWorstSpot() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    const Run run = rangegen(args);
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.errors));

    // The shipped ranges' worst spot: the only one read from a database, the
    // pure ranges' of a cold solve.
    const QRegularExpression summary(R"(^exploitability: .*worst spot (\d+\.\d{4}) mBB\)(; pure ranges .*worst spot (\d+\.\d{4}) mBB\))?)");
    const QRegularExpression spot(
        R"(^  (\S+)\s+reach (\d\.\d{3})  equilibrium (\d+\.\d{4}) \(([^)]+)\)\s+shipped (\d+\.\d{4}) \(([^)]+)\))");
    double worst = -1, listed = -1;
    QStringList spots;
    for (const QString& l : run.lines) {
        if (const QRegularExpressionMatch m = summary.match(l); m.hasMatch())
            worst = (m.captured(3).isEmpty() ? m.captured(1) : m.captured(3)).toDouble();
        const QRegularExpressionMatch m = spot.match(l);
        if (!m.hasMatch()) continue;
        const QString shover = m.captured(1);
        spots << shover;
        listed = qMax(listed, m.captured(5).toDouble());
        for (const QString& decision : {m.captured(4), m.captured(6)})
            QVERIFY2(decision == "Shove " + shover || decision.contains(" vs " + shover), qPrintable(l));
        if (spots.size() == 1) QCOMPARE(m.captured(2), QString("1.000"));
    }
    QCOMPARE(spots, (QStringList{"BTN", "SB"}));
    QVERIFY2(worst >= 0, qPrintable(run.lines.join('\n')));
    QVERIFY2(qAbs(listed - worst) <= 0.0001, qPrintable(QString("listed %1, worst spot %2").arg(listed).arg(worst)));
}

QTEST_GUILESS_MAIN(TestSolveCommand)
#include "tst_solvecommand.moc"

// `rangegen solve --spots` as a user runs it: where a situation's gains sit,
// spot by spot, for ranges read from a small database written here and for
// a cold solve. Each spot's line must agree with the situation's own worst
// spot, and name a decision of that spot.
#include <QtTest>

#include <fstream>

#include "RangeDatabaseWriter.h"
#include "RangeNotation.h"
#include "SituationRows.h"

using namespace engine;

namespace {

const std::string kKey = "0123456789abcdef";

struct Run {
    int exitCode = -1;
    QStringList lines;
    QString errors;
};

}  // namespace

class TestSolveCommand : public QObject {
    Q_OBJECT

    Run rangegen(const QStringList& args) const {
        QProcess process;
        process.start(QCoreApplication::applicationDirPath() + "/rangegen",
                      QStringList{"solve", "--config", config_} + args);
        Run run;
        if (!process.waitForFinished(120000)) return run;
        run.exitCode = process.exitCode();
        run.lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        run.errors = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

private slots:
    void initTestCase();
    void spotsAgreeWithTheWorstSpot_data();
    void spotsAgreeWithTheWorstSpot();

private:
    QTemporaryDir dir_;
    QString db_, config_;
};

// Three players, ante 12.5 %, 7.3 BB: pure ranges, and an equilibrium that
// mixes a class of the shove and of a call.
void TestSolveCommand::initTestCase() {
    StrategyProfile ranges(3);
    const auto set = [&](int shover, Decision d, const char* text) { ranges.setRange(shover, d, RangeNotation::parse(text)); };
    set(0, {0, -1}, "22+,A2s+,K9s+,A8o+,KTo+");
    set(0, {1, -1}, "55+,A9s+,ATo+");
    set(0, {2, -1}, "66+,ATs+,AJo+");
    set(0, {2, 1}, "TT+,AKs");
    set(1, {1, -1}, "22+,A2s+,K5s+,A2o+,K9o+");
    set(1, {2, -1}, "44+,A8s+,A9o+");
    StrategyProfile equilibrium = ranges;
    equilibrium.push(0)[classIndexFromName("K9s")] = 0.402;
    equilibrium.call(0, 1)[classIndexFromName("A8s")] = 0.125;

    RangeDatabaseWriter w(kKey);
    for (const RangeRow& r : SituationRows::rows(3, "12.5", "7.3", ranges, &equilibrium)) w.add(3, r);
    for (const RangeRow& r : SituationRows::overcallRows(3, "12.5", "7.3", ranges, &equilibrium)) w.add(3, r);
    db_ = dir_.filePath("ranges.sqlite");
    w.write(db_.toStdString());
    config_ = dir_.filePath("jamlet.ini");
    std::ofstream(config_.toStdString()) << "[database]\nkey=" << kKey << "\n";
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

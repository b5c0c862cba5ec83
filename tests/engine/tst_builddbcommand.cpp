// `rangegen build-db --payouts` as the build runs it, on the heads-up part of
// the grid: with two players left tournament equity is chips, so a bubble or
// satellite build solves to the chip build's rows, and writes the chip
// database's; `--payouts all` builds the four files; what a model build
// ships holds with every three-way split valued exactly, though it solves
// by share; an unknown model is refused.
#include <QtTest>

#include <algorithm>

#include "GameTables.h"
#include "PushFoldGame.h"
#include "RangeDatabaseReader.h"
#include "RangeNotation.h"
#include "RangegenProcess.h"
#include "Situations.h"
#include "Solver.h"

using namespace engine;
using rangegenprocess::kKey;

namespace {

// Every heads-up row, in one order.
std::vector<RangeRow> headsUpRows(const QString& path) {
    std::vector<RangeRow> rows = RangeDatabaseReader(path.toStdString(), kKey).table(2);
    const auto key = [](const RangeRow& r) {
        return std::tie(r.blinds, r.action, r.shovePosition, r.callPosition, r.overcallPosition);
    };
    std::sort(rows.begin(), rows.end(), [&](const RangeRow& a, const RangeRow& b) { return key(a) < key(b); });
    return rows;
}

}  // namespace

class TestBuildDbCommand : public QObject {
    Q_OBJECT

    int build(const QStringList& args, QString* errors = nullptr, QString* report = nullptr,
              const QStringList& grid = {"--players", "2", "--ante", "0"}) const {
        const rangegenprocess::Run run = rangegenprocess::run(
            QStringList{"build-db"} + grid + QStringList{"--threads", "2", "--config", config_} + args, 600000);
        if (errors) *errors = run.errors;
        if (report) *report = run.lines.join('\n');
        return run.exitCode;
    }

private slots:
    void initTestCase();
    void headsUpRowsAreChipEvs_data();
    void headsUpRowsAreChipEvs();
    void allBuildsEveryModelBesideChipEv();
    void shipsWhatHoldsWithSplitsValuedExactly();
    void refusesAnUnknownModel();

private:
    QTemporaryDir dir_;
    QString config_, chip_;
};

void TestBuildDbCommand::initTestCase() {
    config_ = dir_.filePath("jamlet.ini");
    rangegenprocess::writeConfig(config_);
    chip_ = dir_.filePath("chip.sqlite");
    QCOMPARE(build({"--out", chip_}), 0);
}

void TestBuildDbCommand::headsUpRowsAreChipEvs_data() {
    QTest::addColumn<QString>("model");
    QTest::newRow("bubble") << "bubble";
    QTest::newRow("satellite") << "satellite";
}

void TestBuildDbCommand::headsUpRowsAreChipEvs() {
    QFETCH(QString, model);
    const QString out = dir_.filePath(model + ".sqlite");
    QString report;
    QCOMPARE(build({"--payouts", model, "--out", out, "--chip-db", chip_}, nullptr, &report), 0);
    QVERIFY2(report.contains("the model's own solve gave 0 of them another range"), qPrintable(report));
    const std::vector<RangeRow> chips = headsUpRows(chip_), got = headsUpRows(out);
    QCOMPARE(got.size(), chips.size());
    QVERIFY(!got.empty());
    for (std::size_t k = 0; k < got.size(); ++k)
        QVERIFY2(got[k] == chips[k], qPrintable(QString::fromStdString(got[k].blinds + " " + got[k].action + " " +
                                                                        RangeNotation::format(got[k].hands))));
}

// One command builds the four files the app looks for, each model's beside
// the chip file it took its heads-up rows from.
void TestBuildDbCommand::allBuildsEveryModelBesideChipEv() {
    const QString chip = dir_.filePath("all/jamletssecure.sqlite");
    QVERIFY(QDir().mkpath(dir_.filePath("all")));
    QString errors;
    QCOMPARE(build({"--payouts", "all", "--out", chip}, &errors), 0);
    const std::vector<RangeRow> chips = headsUpRows(chip);
    QVERIFY(!chips.empty());
    QVERIFY(chips == headsUpRows(chip_));
    for (const char* model : {"final", "bubble", "satellite"}) {
        const QString file = dir_.filePath(QStringLiteral("all/jamletssecure-%1.sqlite").arg(QLatin1String(model)));
        QVERIFY2(QFile::exists(file), qPrintable(file + "\n" + errors));
        QVERIFY2(headsUpRows(file) == chips, model);
    }
    QCOMPARE(build({"--payouts", "all", "--out", dir_.filePath("refused.sqlite"), "--chip-db", chip_}, &errors), 1);
    QVERIFY2(errors.contains("no --chip-db"), qPrintable(errors));
}

// Three players in a satellite at ante 10 %: at 4.5 BB the ranges the build
// chooses, solving with the splits valued by share, are past twice the
// bound once every split is valued exactly; the build mixes them again so,
// and what it ships there is within the cap.
void TestBuildDbCommand::shipsWhatHoldsWithSplitsValuedExactly() {
    const QString out = dir_.filePath("satellite-3.sqlite");
    QString report;
    QCOMPARE(build({"--payouts", "satellite", "--out", out}, nullptr, &report, {"--players", "3", "--ante", "10"}), 0);
    QVERIFY2(report.contains(QRegularExpression("shipped ranges mixed again [1-9]")), qPrintable(report));

    const std::optional<StoredSituation> stored =
        RangeDatabaseReader(out.toStdString(), kKey).situation(3, "10", "4.5");
    QVERIFY(stored.has_value());
    const auto exploitability = [&](PushFoldGame::SplitValues splits, const StrategyProfile& shipped) {
        PushFoldGame game(gametables::matchups(), 3, Situations::anteBigBlinds("10"), 4.5, &gametables::triples(),
                          PayoutModel::Satellite);
        game.setSplitValues(splits);
        game.setFoldValues(game.foldValues(stored->equilibrium));
        return game.exploitability(shipped).seat;
    };
    const double cap = 2 * SolverOptions{}.bound;
    QVERIFY(!(stored->played == stored->ranges));
    const double exact = exploitability(PushFoldGame::SplitValues::Exact, stored->played);
    QVERIFY2(exact <= cap, qPrintable(QString::number(exact * 1000, 'f', 4)));
    // The pure ranges alone are past it so.
    QVERIFY(exploitability(PushFoldGame::SplitValues::Exact, stored->ranges) > cap);
}

void TestBuildDbCommand::refusesAnUnknownModel() {
    QString errors;
    QCOMPARE(build({"--payouts", "icm", "--out", dir_.filePath("icm.sqlite")}, &errors), 1);
    QVERIFY2(errors.contains("--payouts is chip, final, bubble or satellite"), qPrintable(errors));
    QVERIFY(!QFile::exists(dir_.filePath("icm.sqlite")));
}

QTEST_GUILESS_MAIN(TestBuildDbCommand)
#include "tst_builddbcommand.moc"

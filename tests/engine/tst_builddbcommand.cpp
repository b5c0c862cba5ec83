// `rangegen build-db --payouts` as the build runs it, on the heads-up part of
// the grid: with two players left tournament equity is chips, so a bubble or
// satellite build solves to the chip build's rows, and writes the chip
// database's; `--payouts all` builds the four files; an unknown model is
// refused.
#include <QtTest>

#include <algorithm>

#include "RangeDatabaseReader.h"
#include "RangeNotation.h"
#include "RangegenProcess.h"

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

    int build(const QStringList& args, QString* errors = nullptr, QString* report = nullptr) const {
        const rangegenprocess::Run run = rangegenprocess::run(
            QStringList{"build-db", "--players", "2", "--ante", "0", "--threads", "2", "--config", config_} + args,
            300000);
        if (errors) *errors = run.errors;
        if (report) *report = run.lines.join('\n');
        return run.exitCode;
    }

private slots:
    void initTestCase();
    void headsUpRowsAreChipEvs_data();
    void headsUpRowsAreChipEvs();
    void allBuildsEveryModelBesideChipEv();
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

void TestBuildDbCommand::refusesAnUnknownModel() {
    QString errors;
    QCOMPARE(build({"--payouts", "icm", "--out", dir_.filePath("icm.sqlite")}, &errors), 1);
    QVERIFY2(errors.contains("--payouts is chip, final, bubble or satellite"), qPrintable(errors));
    QVERIFY(!QFile::exists(dir_.filePath("icm.sqlite")));
}

QTEST_GUILESS_MAIN(TestBuildDbCommand)
#include "tst_builddbcommand.moc"

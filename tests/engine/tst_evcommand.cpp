// `rangegen ev` as a user runs it, on a small database written here: each
// class's margin and equilibrium frequency in grid order for the decision
// its seat codes name, in chip EV and under payouts, and the questions it
// refuses.
#include <QtTest>

#include <memory>

#include "DecisionMargins.h"
#include "EquityTable.h"
#include "EquityTable3.h"
#include "RangegenProcess.h"

using namespace engine;
using rangegenprocess::Run;

// QTest keeps data columns as QVariant, so a Decision can be passed through addColumn and QFETCH
// only once it is declared as a metatype, at global scope and ahead of its first use.
Q_DECLARE_METATYPE(engine::Decision)

class TestEvCommand : public QObject {
    Q_OBJECT

    Run rangegen(const QStringList& args) const {
        // The subcommand and both paths go first, so a case lists only its own question. The paths
        // are empty until initTestCase has filled them in.
        return rangegenprocess::run(QStringList{"ev", "--db", db_, "--config", config_} + args, 60000);
    }

private slots:
    void initTestCase();
    void printsEveryClassInGridOrder_data();
    void printsEveryClassInGridOrder();
    void refusesWhatItCannotAnswer_data();
    void refusesWhatItCannotAnswer();

private:
    // Declared before fixture_ so that it is destroyed after it: members go in reverse order, and
    // the directory must outlast the fixture that was given paths inside it.
    QTemporaryDir dir_;
    QString db_, config_;
    // Held by pointer because its constructor takes the two paths, which are known only in
    // initTestCase.
    std::unique_ptr<rangegenprocess::ThreePlayerDatabase> fixture_;
};

void TestEvCommand::initTestCase() {
    db_ = dir_.filePath("ranges.sqlite");
    config_ = dir_.filePath("jamlet.ini");
    fixture_ = std::make_unique<rangegenprocess::ThreePlayerDatabase>(db_, config_);
}

// Seats count from the button: BTN 0, SB 1, BB 2. A Decision is the acting seat, then the caller
// ahead of it, or -1 for none, so "--seat BB --shover BTN --caller SB" must come out as shover 0
// and Decision{2, 1}.
void TestEvCommand::printsEveryClassInGridOrder_data() {
    QTest::addColumn<QStringList>("seats");
    QTest::addColumn<int>("shover");
    QTest::addColumn<Decision>("decision");
    QTest::addColumn<QString>("payouts");
    QTest::newRow("the button's shove") << QStringList{"--seat", "BTN"} << 0 << Decision{0, -1} << "";
    // Lower-case codes here, upper-case in the other rows: both spellings must be accepted.
    QTest::newRow("the big blind's call of the small blind") << QStringList{"--seat", "bb", "--shover", "sb"} << 1
                                                             << Decision{2, -1} << "";
    QTest::newRow("the big blind's overcall") << QStringList{"--seat", "BB", "--shover", "BTN", "--caller", "SB"} << 0
                                              << Decision{2, 1} << "";
    // The shove folds into the small blind's spot, whose value the margins take from the database.
    QTest::newRow("the button's shove on the bubble") << QStringList{"--seat", "BTN"} << 0 << Decision{0, -1}
                                                      << "bubble";
    QTest::newRow("the big blind's overcall in a satellite")
        << QStringList{"--seat", "BB", "--shover", "BTN", "--caller", "SB"} << 0 << Decision{2, 1} << "satellite";
}

void TestEvCommand::printsEveryClassInGridOrder() {
    QFETCH(QStringList, seats);
    QFETCH(int, shover);
    QFETCH(Decision, decision);
    QFETCH(QString, payouts);
    // Without payouts the option is left out altogether, which also checks that chip EV is the
    // default.
    const QStringList model = payouts.isEmpty() ? QStringList{} : QStringList{"--payouts", payouts};
    const Run run = rangegen(QStringList{"--players", "3", "--ante", "12.5", "--stack", "7.3"} + seats + model);
    QCOMPARE(run.exitCode, 0);
    // A heading (and under payouts a line that says so), then a class a line.
    const int headings = payouts.isEmpty() ? 1 : 2;
    // Checked before any line is indexed; a failed QCOMPARE returns from the test, so the loop
    // below cannot run past the end.
    QCOMPARE(run.lines.size(), headings + kClasses);
    if (!payouts.isEmpty()) QVERIFY2(run.lines[0].contains(payouts), qPrintable(run.lines[0]));

    const DecisionMargins margins(EquityTable::load(EquityTable::defaultPath()),
                                  EquityTable3::load(EquityTable3::defaultPath()));
    const std::optional<PayoutModel> asked =
        payouts.isEmpty() ? std::nullopt : payoutModelFromName(payouts.toStdString());
    // The command takes the ante in percent, this call as a fraction: 12.5 there is 0.125 here.
    const ClassMargins expected = margins.margins(3, 0.125, 7.3, fixture_->equilibrium, shover, decision, asked);
    if (asked) {
        // Tournament equity changes the margins: the check reads the model, not chips again.
        const ClassMargins chips = margins.margins(3, 0.125, 7.3, fixture_->equilibrium, shover, decision);
        // The gap of 0.01 is twenty times the tolerance used below, so a command that printed chip
        // margins under payouts would fail at AKo.
        QVERIFY(qAbs(chips.margin[classIndexFromName("AKo")] - expected.margin[classIndexFromName("AKo")]) > 0.01);
    }
    // Anchored at both ends, so an extra column fails. The margin must carry its sign, even a
    // plus, and the frequency must not: "AKo +0.123 1.000" matches.
    const QRegularExpression line(R"(^(\S+)\s+([+-]\d+\.\d{3})\s+(\d\.\d{3})$)");
    for (int h = 0; h < kClasses; ++h) {
        const QRegularExpressionMatch m = line.match(run.lines[headings + h]);
        QVERIFY2(m.hasMatch(), qPrintable(run.lines[headings + h]));
        QCOMPARE(m.captured(1).toStdString(), HandClass::fromIndex(h).name());
        // Half a unit of the third decimal, the most that rounding can take away: 0.1234 prints as
        // 0.123, which is 0.0004 off.
        QVERIFY(qAbs(m.captured(2).toDouble() - expected.margin[h]) <= 0.0005);
        QVERIFY(qAbs(m.captured(3).toDouble() - fixture_->equilibrium.at(shover, decision)[h]) <= 0.0005);
    }
}

void TestEvCommand::refusesWhatItCannotAnswer_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("error");
    const QStringList situation{"--players", "3", "--ante", "12.5", "--stack", "7.3"};
    QTest::newRow("no seat") << situation << "--seat";
    QTest::newRow("a seat the table lacks") << situation + QStringList{"--seat", "CO"} << "no seat CO";
    QTest::newRow("the big blind's shove") << situation + QStringList{"--seat", "BB"} << "big blind";
    QTest::newRow("a call of a later seat") << situation + QStringList{"--seat", "BTN", "--shover", "SB"}
                                            << "does not act after";
    QTest::newRow("a caller behind the seat") << situation + QStringList{"--seat", "SB", "--shover", "BTN", "--caller", "BB"}
                                              << "is not between";
    // 7.35 is refused for its value alone, while the 7.4 of the last row gets past the grid check
    // and fails only because no such situation is stored.
    QTest::newRow("a stack off the grid") << QStringList{"--players", "3", "--ante", "12.5", "--stack", "7.35", "--seat", "BTN"}
                                          << "grid";
    QTest::newRow("payouts it does not know") << situation + QStringList{"--seat", "BTN", "--payouts", "icm"}
                                              << "--payouts is chip, final, bubble or satellite";
    QTest::newRow("a situation the database lacks")
        << QStringList{"--players", "3", "--ante", "12.5", "--stack", "7.4", "--seat", "BTN"} << "no situation";
}

void TestEvCommand::refusesWhatItCannotAnswer() {
    QFETCH(QStringList, args);
    QFETCH(QString, error);
    const Run run = rangegen(args);
    QCOMPARE(run.exitCode, 1);
    // A refusal prints no lines of output, not even a heading; the reason is looked for in the
    // error text alone.
    QVERIFY(run.lines.isEmpty());
    QVERIFY2(run.errors.contains(error), qPrintable(run.errors));
}

QTEST_GUILESS_MAIN(TestEvCommand)
#include "tst_evcommand.moc"

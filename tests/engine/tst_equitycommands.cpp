/*
 * Runs rangegen with `equity3` and `equity` arguments and checks its exit code, its output lines
 * and its error text. A good run has its printed percentages parsed and compared with counts read
 * from the same default table through EquityTable3. A refused run must give the right exit code
 * and message and no output lines. Each test takes its rows from the function of the same name
 * ending in _data.
 */
#include "EquityTable3.h"
#include "HandClass.h"

#include <QtTest>

#include "RangegenProcess.h"

using rangegenprocess::Run;

// The equity commands of rangegen as a user runs them, on the committed tables.
class TestEquityCommands : public QObject {
    Q_OBJECT

    static Run rangegen(const QStringList& args) { return rangegenprocess::run(args, 30000); }

private slots:
    // One line a hand, in the order given: its name, its share of the pot
    // and the pots it wins alone, in percent, three decimals; then the pots
    // split by each pair and by all three, which with the pots won alone
    // make every board.
    void showsATripleInTheOrderGiven_data() {
        QTest::addColumn<QStringList>("hands");
        QTest::newRow("strongest last") << QStringList{"QQ", "KK", "AA"};
        // The expected name comes from the class index, so 9To must print under the same name as
        // T9o.
        QTest::newRow("a class twice, names in either rank order") << QStringList{"T9o", "AKs", "9To"};
        // Three equal classes share alike, and 33.333 printed three times adds up to 99.999, not
        // 100.
        QTest::newRow("a split pot shares") << QStringList{"AKo", "AKo", "AKo"};
    }

    void showsATripleInTheOrderGiven() {
        QFETCH(QStringList, hands);
        const Run run = rangegen(QStringList{"equity3", "--show"} + hands);
        QCOMPARE(run.exitCode, 0);
        // Three hand lines come first, then four split lines, which are read from index 3 on.
        QCOMPARE(run.lines.size(), 7);
        const engine::EquityTable3 table = engine::EquityTable3::load(engine::EquityTable3::defaultPath());
        std::array<int, 3> classes{};
        for (int i = 0; i < 3; ++i) classes[i] = engine::classIndexFromName(hands[i].toStdString());
        // Asked in the order of the arguments, so index i here means the hand on output line i.
        const engine::ThreeWayCounts counts = table.counts(classes[0], classes[1], classes[2]);
        const auto name = [&](int i) { return QString::fromStdString(engine::HandClass::fromIndex(classes[i]).name()); };
        const QRegularExpression line(R"(^(\S+)\s+(\d+\.\d{3})%  alone\s+(\d+\.\d{3})%$)");
        double shares = 0, boards = 0;
        for (int i = 0; i < 3; ++i) {
            const QRegularExpressionMatch m = line.match(run.lines[i]);
            QVERIFY2(m.hasMatch(), qPrintable(run.lines[i]));
            QCOMPARE(m.captured(1), name(i));
            // Half a unit of the third decimal is the most that correct rounding can move a
            // printed value.
            QVERIFY(qAbs(m.captured(2).toDouble() - 100 * counts.equity(i)) <= 0.0005);
            QVERIFY(qAbs(m.captured(3).toDouble() - 100 * counts.winChance(i)) <= 0.0005);
            shares += m.captured(2).toDouble();
            boards += m.captured(3).toDouble();
        }
        // Three rounded shares can be off by 3 x 0.0005 = 0.0015 together.
        QVERIFY(qAbs(shares - 100) <= 0.002);
        // The labels and `expected` run through the pairs in one order. With a class given twice,
        // labels can coincide, and only the position tells such lines apart.
        const QStringList splits{"split " + name(0) + " " + name(1), "split " + name(0) + " " + name(2),
                                 "split " + name(1) + " " + name(2), "split by all three"};
        const double expected[] = {counts.splitChance(0, 1), counts.splitChance(0, 2), counts.splitChance(1, 2),
                                   counts.threeWaySplitChance()};
        for (int k = 0; k < 4; ++k) {
            const QRegularExpressionMatch m =
                QRegularExpression("^" + QRegularExpression::escape(splits[k]) + R"(\s+(\d+\.\d{3})%$)")
                    .match(run.lines[3 + k]);
            QVERIFY2(m.hasMatch(), qPrintable(run.lines[3 + k]));
            QVERIFY(qAbs(m.captured(1).toDouble() - 100 * expected[k]) <= 0.0005);
            boards += m.captured(1).toDouble();
        }
        // Seven rounded numbers went into this sum, so it can be off by 7 x 0.0005 = 0.0035.
        QVERIFY(qAbs(boards - 100) <= 0.004);
    }

    void refusesWhatItCannotShow_data() {
        // Exit code 2 stands for arguments that are wrong in themselves, 1 for well-formed
        // requests that cannot be met.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("two hands") << QStringList{"equity3", "--show", "AA", "KK"} << 2 << "--show takes 3 hands";
        QTest::newRow("not a class") << QStringList{"equity3", "--show", "AA", "KK", "AX"} << 2 << "not a hand class: AX";
        // Two hands of AA use all four aces, which leaves none for AKo.
        QTest::newRow("cannot be dealt together") << QStringList{"equity3", "--show", "AA", "AA", "AKo"} << 1
                                                  << "cannot be dealt together";
        QTest::newRow("no such table") << QStringList{"equity3", "--show", "AA", "KK", "QQ", "--table", "/nonexistent/e3.bin"}
                                       << 1 << "cannot open";
        QTest::newRow("heads-up needs two") << QStringList{"equity", "--show", "AA"} << 2 << "--show takes 2 hands";
    }

    void refusesWhatItCannotShow() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const Run run = rangegen(args);
        QCOMPARE(run.exitCode, exitCode);
        // The failure must come before any result line is printed, so a caller never reads half an
        // answer.
        QVERIFY(run.lines.isEmpty());
        QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
    }
};

QTEST_GUILESS_MAIN(TestEquityCommands)
#include "tst_equitycommands.moc"

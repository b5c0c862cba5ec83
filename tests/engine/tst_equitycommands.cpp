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
    // One line a hand, in the order given: its name and its share of the
    // pot in percent, three decimals.
    void showsATripleInTheOrderGiven_data() {
        QTest::addColumn<QStringList>("hands");
        QTest::newRow("strongest last") << QStringList{"QQ", "KK", "AA"};
        QTest::newRow("a class twice, names in either rank order") << QStringList{"T9o", "AKs", "9To"};
        QTest::newRow("a split pot shares") << QStringList{"AKo", "AKo", "AKo"};
    }

    void showsATripleInTheOrderGiven() {
        QFETCH(QStringList, hands);
        const Run run = rangegen(QStringList{"equity3", "--show"} + hands);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines.size(), 3);
        const engine::EquityTable3 table = engine::EquityTable3::load(engine::EquityTable3::defaultPath());
        std::array<int, 3> classes{};
        for (int i = 0; i < 3; ++i) classes[i] = engine::classIndexFromName(hands[i].toStdString());
        const auto shares = table.equities(classes[0], classes[1], classes[2]);
        const QRegularExpression line(R"(^(\S+)\s+(\d+\.\d{3})%$)");
        double total = 0;
        for (int i = 0; i < 3; ++i) {
            const QRegularExpressionMatch m = line.match(run.lines[i]);
            QVERIFY2(m.hasMatch(), qPrintable(run.lines[i]));
            QCOMPARE(m.captured(1).toStdString(), engine::HandClass::fromIndex(classes[i]).name());
            QVERIFY(qAbs(m.captured(2).toDouble() - 100 * shares[i]) <= 0.0005);
            total += m.captured(2).toDouble();
        }
        QVERIFY(qAbs(total - 100) <= 0.002);
    }

    void refusesWhatItCannotShow_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("two hands") << QStringList{"equity3", "--show", "AA", "KK"} << 2 << "--show takes 3 hands";
        QTest::newRow("not a class") << QStringList{"equity3", "--show", "AA", "KK", "AX"} << 2 << "not a hand class: AX";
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
        QVERIFY(run.lines.isEmpty());
        QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
    }
};

QTEST_GUILESS_MAIN(TestEquityCommands)
#include "tst_equitycommands.moc"

// Range texts as the app reads them: text -> set -> text round trips, the
// compact form of unordered input, percentages and malformed tokens.
#include <QtTest>

#include <random>

#include "RangeNotation.h"

using engine::HandSet;
using engine::RangeNotation;

// Checks that parsing and formatting undo each other, on fixed texts and on random sets, and that
// equivalent spellings end in one compact text. Combo counts and percentages check the parsed set
// itself, which a text comparison alone would not. Qt Test runs each _data slot before the slot of
// the same name and calls that slot once per row, so the names must stay paired and the QFETCH
// names must match the columns.
class TestRangeNotation : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void compactForm_data();
    void compactForm();
    void randomSetsRoundTrip();
    void percentage_data();
    void percentage();
    void malformed_data();
    void malformed();
};

void TestRangeNotation::roundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("combos");
    // Combos are 6 per pair, 4 per suited and 12 per offsuit class: 78 + 4 * 23 + 12 * 10 = 290.
    QTest::newRow("chart") << "22+,A2s+,K9s+,Q9s+,J9s+,T9s,98s,A8o+,KTo+,QJo" << 6 * 13 + 4 * (12 + 4 + 3 + 2 + 1 + 1) + 12 * (6 + 3 + 1);
    QTest::newRow("db example") << "22+,A2s+,K9s+,A8o+,KTo+" << 78 + 48 + 16 + 72 + 36;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("aces alone") << "AA" << 6;
    QTest::newRow("pairs with gaps") << "QQ+,88,77,22" << 36;
    QTest::newRow("top suited alone") << "AKs" << 4;
    // A5s and A4s stay listed singly because a plus run must reach the top kicker: 3 * 4 + 2 * 4 +
    // 12 = 32.
    QTest::newRow("broken ace run") << "AJs+,A5s,A4s,KQo" << 12 + 8 + 12;
    QTest::newRow("lone hands") << "T9s,76s,32o" << 20;
    QTest::newRow("every hand")
        << "22+,A2s+,K2s+,Q2s+,J2s+,T2s+,92s+,82s+,72s+,62s+,52s+,42s+,32s,A2o+,K2o+,Q2o+,J2o+,T2o+,92o+,82o+,72o+,"
           "62o+,52o+,42o+,32o"
        << 1326;
}

// Each text must already be in compact form and order, since the formatted set is compared with
// the input itself.
void TestRangeNotation::roundTrip() {
    QFETCH(QString, text);
    QFETCH(int, combos);
    const HandSet hands = RangeNotation::parse(text.toStdString());
    QCOMPARE(RangeNotation::combos(hands), combos);
    QCOMPARE(QString::fromStdString(RangeNotation::format(hands)), text);
}

void TestRangeNotation::compactForm_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("compact");
    QTest::newRow("pair run to AA") << "KK,AA,QQ" << "QQ+";
    // A plus would add AA, so a run that stops at KK is spelled out.
    QTest::newRow("pair run not reaching AA") << "KK,QQ" << "KK,QQ";
    QTest::newRow("kicker run") << "AQs,AKs,AJs" << "AJs+";
    QTest::newRow("kicker run missing the top") << "AQs,AJs" << "AQs,AJs";
    QTest::newRow("either rank order") << "KAo,TJs" << "JTs,AKo";
    QTest::newRow("plus tokens overlap") << "A9s+,ATs+,A2s" << "A9s+,A2s";
    QTest::newRow("offsuit before suited is reordered") << "K9o+,55,A2s+" << "55,A2s+,K9o+";
    // Nothing ranks above AA or KQo in its run, so the plus is accepted and then dropped.
    QTest::newRow("plus on a lone top hand") << "AA+,KQo+" << "AA,KQo";
}

void TestRangeNotation::compactForm() {
    QFETCH(QString, input);
    QFETCH(QString, compact);
    QCOMPARE(QString::fromStdString(RangeNotation::format(RangeNotation::parse(input.toStdString()))), compact);
}

// The fixed seed makes a failing trial repeatable.
void TestRangeNotation::randomSetsRoundTrip() {
    std::mt19937 rng(20261222);
    for (int trial = 0; trial < 2000; ++trial) {
        HandSet hands;
        // Runs from 0 to 1 in ninths, so the empty set and the full set are both covered.
        const double density = (trial % 10) / 9.0;
        std::bernoulli_distribution in(density);
        for (int h = 0; h < engine::kClasses; ++h) hands[h] = in(rng);
        const std::string text = RangeNotation::format(hands);
        // The parser rejects blanks and dashes, so the formatter must not write them.
        QVERIFY(text.find(' ') == std::string::npos);
        QVERIFY(text.find('-') == std::string::npos);
        QCOMPARE(RangeNotation::parse(text), hands);
    }
}

void TestRangeNotation::percentage_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("percentage");
    QTest::newRow("none") << "" << "0.0%";
    QTest::newRow("aces") << "AA" << "0.5%";
    QTest::newRow("all pairs") << "22+" << "5.9%";
    // 78 + 4 * 48 + 12 * 42 = 774, and 774 / 1326 = 58.37 %, rounded to one decimal.
    QTest::newRow("774 combos") << "22+,A2s+,K2s+,Q2s+,J2s+,T5s+,98s,A2o+,K2o+,Q2o+,J5o+,T8o+,98o" << "58.4%";
    QTest::newRow("everything")
        << "22+,A2s+,K2s+,Q2s+,J2s+,T2s+,92s+,82s+,72s+,62s+,52s+,42s+,32s,A2o+,K2o+,Q2o+,J2o+,T2o+,92o+,82o+,72o+,"
           "62o+,52o+,42o+,32o"
        << "100.0%";
}

void TestRangeNotation::percentage() {
    QFETCH(QString, text);
    QFETCH(QString, percentage);
    QCOMPARE(QString::fromStdString(RangeNotation::percentage(RangeNotation::parse(text.toStdString()))), percentage);
}

void TestRangeNotation::malformed_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("unknown suit letter") << "AKx";
    QTest::newRow("one card") << "A";
    // An entirely empty text is a valid empty range, but an empty token beside a comma is an
    // error.
    QTest::newRow("empty token") << "AA,,KK";
    QTest::newRow("trailing comma") << "AA,";
    QTest::newRow("blank") << "AA, KK";
    QTest::newRow("pair with suit") << "AAs";
    QTest::newRow("no suit letter") << "AK";
    QTest::newRow("dash range") << "A2s-A5s";
}

void TestRangeNotation::malformed() {
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, RangeNotation::parse(text.toStdString()));
}

QTEST_APPLESS_MAIN(TestRangeNotation)
#include "tst_rangenotation.moc"

// The engine's reader of the range database: a situation's shipped ranges
// (overcalls included) and its equilibrium read back from a file the writer
// wrote, the rows of one decision along the stacks, missing rows as empty
// answers, and the mix texts the equilibrium is kept in.
#include <QtTest>

#include <filesystem>

#include "MixNotation.h"
#include "RangeDatabaseReader.h"
#include "RangeDatabaseWriter.h"
#include "RangeNotation.h"
#include "SituationRows.h"

using namespace engine;

namespace {

const std::string kKey = "0123456789abcdef";

int cls(const char* name) { return classIndexFromName(name); }

// A three-player situation: every decision's pure range from a text, and an
// equilibrium that mixes a few classes on either side of its range.
struct Situation {
    StrategyProfile ranges{3}, equilibrium{3};
};

Situation threePlayers(const char* wide) {
    Situation s;
    const auto set = [&](int shover, Decision d, const char* text) {
        s.ranges.setRange(shover, d, RangeNotation::parse(text));
        s.equilibrium.at(shover, d) = s.ranges.at(shover, d);
    };
    set(0, {0, -1}, wide);
    set(0, {1, -1}, "55+,A9s+,ATo+");
    set(0, {2, -1}, "66+,ATs+,AJo+");
    set(0, {2, 1}, "TT+,AKs");
    set(1, {1, -1}, wide);
    set(1, {2, -1}, "44+,A8s+,A9o+");
    s.equilibrium.push(0)[cls("K9s")] = 0.402;   // in the range
    s.equilibrium.call(0, 1)[cls("A8s")] = 0.125;  // out of it
    s.equilibrium.overcall(0, 1, 2)[cls("99")] = 0.0004;  // rounds to 0, as its range has it
    s.equilibrium.overcall(0, 1, 2)[cls("AKo")] = 0.9994;
    return s;
}

void add(RangeDatabaseWriter& w, int players, const std::string& blinds, const StrategyProfile& ranges,
         const StrategyProfile& equilibrium) {
    for (const RangeRow& r : SituationRows::rows(players, "12.5", blinds, ranges, &equilibrium)) w.add(players, r);
    for (const RangeRow& r : SituationRows::overcallRows(players, "12.5", blinds, ranges, &equilibrium))
        w.add(players, r);
}

}  // namespace

class TestRangeDatabaseReader : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsBackTheSituation();
    void readsAChainByStack();
    void missingRowsAreEmptyAnswers();
    void unreadableFilesThrow();
    void mixTexts_data();
    void mixTexts();
    void mixKeepsClassesTheRangeLeaves();

private:
    QTemporaryDir dir_;
    std::string path_;
    Situation low_ = threePlayers("22+,A2s+,K9s+,A8o+,KTo+");
    Situation high_ = threePlayers("33+,A2s+,KTs+,A9o+,KJo+");
};

void TestRangeDatabaseReader::initTestCase() {
    RangeDatabaseWriter w(kKey);
    // The higher stack first: a chain comes back by stack, not as written.
    add(w, 3, "7.4", high_.ranges, high_.equilibrium);
    add(w, 3, "7.3", low_.ranges, low_.equilibrium);
    StrategyProfile headsUp(2);
    headsUp.setPushRange(0, RangeNotation::parse("22+,A2s+,K2s+"));
    headsUp.setCallRange(0, 1, RangeNotation::parse("22+,A2s+"));
    add(w, 2, "10", headsUp, headsUp);
    // A situation whose overcall rows are missing.
    for (const RangeRow& r : SituationRows::rows(3, "12.5", "9", low_.ranges, &low_.equilibrium)) w.add(3, r);
    path_ = dir_.filePath("ranges.sqlite").toStdString();
    w.write(path_);
}

void TestRangeDatabaseReader::readsBackTheSituation() {
    const RangeDatabaseReader reader(path_, kKey);
    const auto s = reader.situation(3, "12.5", "7.3");
    QVERIFY(s.has_value());
    QVERIFY(s->ranges == low_.ranges);
    const std::vector<std::pair<int, Decision>> decisions{{0, {0, -1}}, {0, {1, -1}}, {0, {2, -1}},
                                                          {0, {2, 1}},  {1, {1, -1}}, {1, {2, -1}}};
    for (const auto& [shover, d] : decisions)
        for (int h = 0; h < kClasses; ++h) {
            const double stored = s->equilibrium.at(shover, d)[h], solved = low_.equilibrium.at(shover, d)[h];
            // Three decimals are kept; a class that rounds to 0 or 1 plays as its range does.
            QVERIFY2(std::abs(stored - solved) <= 0.0005,
                     qPrintable(QString::fromStdString(HandClass::fromIndex(h).name())));
        }
    QCOMPARE(s->equilibrium.push(0)[cls("K9s")], 0.402);
    QCOMPARE(s->equilibrium.call(0, 1)[cls("A8s")], 0.125);
    QCOMPARE(s->equilibrium.overcall(0, 1, 2)[cls("99")], 0.0);
    QCOMPARE(s->equilibrium.overcall(0, 1, 2)[cls("AKo")], 0.999);

    const auto headsUp = reader.situation(2, "12.5", "10");
    QVERIFY(headsUp.has_value());
    QCOMPARE(RangeNotation::format(headsUp->ranges.callRange(0, 1)), std::string("22+,A2s+"));
}

void TestRangeDatabaseReader::readsAChainByStack() {
    const RangeDatabaseReader reader(path_, kKey);
    const auto shoves = reader.chain(3, "12.5", "Shove", "SB", "SB");
    QCOMPARE(shoves.size(), 3u);
    QCOMPARE(shoves[0].tenths, 73);
    QCOMPARE(shoves[1].tenths, 74);
    QCOMPARE(shoves[2].tenths, 90);
    QVERIFY(shoves[0].hands == low_.ranges.pushRange(1));
    QVERIFY(shoves[1].hands == high_.ranges.pushRange(1));

    // Seat codes in any case, as the app's queries compare them.
    const auto calls = reader.chain(3, "12.5", "call", "sb", "btn");
    QCOMPARE(calls.size(), 3u);
    QCOMPARE(calls[0].frequencies[cls("A8s")], 0.125);
    QCOMPARE(calls[0].frequencies[cls("A9s")], 1.0);
    QCOMPARE(calls[0].frequencies[cls("A7s")], 0.0);

    const auto overcalls = reader.chain(3, "12.5", "Overcall", "BB", "BTN", "SB");
    QCOMPARE(overcalls.size(), 2u);  // none at 9 BB
    QCOMPARE(RangeNotation::format(overcalls[1].hands), std::string("TT+,AKs"));
    QCOMPARE(overcalls[1].frequencies[cls("AKo")], 0.999);
}

void TestRangeDatabaseReader::missingRowsAreEmptyAnswers() {
    const RangeDatabaseReader reader(path_, kKey);
    QVERIFY(!reader.situation(3, "12.5", "7.5").has_value());
    QVERIFY(!reader.situation(3, "10", "7.3").has_value());
    QVERIFY(!reader.situation(3, "12.5", "9").has_value());  // its overcall rows are missing
    QVERIFY(reader.rows(4, "12.5", "7.3").empty());
    QVERIFY(reader.chain(3, "12.5", "Call", "BB", "CO").empty());
    QVERIFY(reader.chain(3, "12.5", "Overcall", "SB", "BTN", "BB").empty());
    // Three situations of two shoves and three calls, two of them with their overcall.
    QCOMPARE(reader.table(3).size(), 3 * 5 + 2 * 1u);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, reader.rows(11, "12.5", "7.3"));
}

void TestRangeDatabaseReader::unreadableFilesThrow() {
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, RangeDatabaseReader(path_, "fedcba9876543210"));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, RangeDatabaseReader(dir_.filePath("none.sqlite").toStdString(), kKey));
    QVERIFY(!std::filesystem::exists(dir_.filePath("none.sqlite").toStdString()));
}

void TestRangeDatabaseReader::mixTexts_data() {
    QTest::addColumn<QString>("mix");
    QTest::addColumn<QString>("formatted");
    QTest::addColumn<bool>("valid");
    QTest::newRow("grid order") << "K9o:0.125 A5s:0.402" << "A5s:0.402 K9o:0.125" << true;
    QTest::newRow("rounds to 0 or 1") << "AA:0.9996 72o:0.0004 KK:0.9994" << "KK:0.999" << true;
    QTest::newRow("empty") << "" << "" << true;
    QTest::newRow("no class") << "A5:0.4" << "" << false;
    QTest::newRow("no colon") << "A5s0.4" << "" << false;
    QTest::newRow("above one") << "A5s:1.5" << "" << false;
    QTest::newRow("trailing text") << "A5s:0.4x" << "" << false;
}

void TestRangeDatabaseReader::mixTexts() {
    QFETCH(QString, mix);
    QFETCH(QString, formatted);
    QFETCH(bool, valid);
    if (!valid) {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, MixNotation::frequencies(mix.toStdString(), {}));
        return;
    }
    const ClassVector f = MixNotation::frequencies(mix.toStdString(), RangeNotation::parse("QQ"));
    QCOMPARE(QString::fromStdString(MixNotation::format(f)), formatted);
    QCOMPARE(f[cls("QQ")], 1.0);
    QCOMPARE(f[cls("JJ")], 0.0);
}

// A shipped range may leave the equilibrium's side of a class (the pure
// search found a better pure hand): the mix keeps such a class at its
// rounded frequency, so that it reads back as the equilibrium plays it.
void TestRangeDatabaseReader::mixKeepsClassesTheRangeLeaves() {
    const HandSet range = RangeNotation::parse("JJ+");
    ClassVector f{};
    f[cls("AA")] = f[cls("KK")] = f[cls("QQ")] = 1.0;
    f[cls("JJ")] = 0.0002;  // in the range, never played
    f[cls("A9s")] = 0.9996;  // out of it, always played
    f[cls("72o")] = 0.0004;
    f[cls("KQs")] = 0.25;
    const std::string mix = MixNotation::format(f, range);
    QCOMPARE(QString::fromStdString(mix), QString("A9s:1.000 KQs:0.250 JJ:0.000"));
    const ClassVector back = MixNotation::frequencies(mix, range);
    for (int h = 0; h < kClasses; ++h) QVERIFY(std::abs(back[h] - f[h]) <= 0.0005);
}

QTEST_APPLESS_MAIN(TestRangeDatabaseReader)
#include "tst_rangedatabasereader.moc"

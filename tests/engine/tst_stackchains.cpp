// The shipping rule along the stacks on small chains whose equilibrium
// frequencies are fixed by hand: clear hands stay as the equilibrium plays
// them, mixed hands take one side between clear stacks and change side once
// where the stack-by-stack choice wavers, a hand whose choice cannot matter
// follows its neighbours, the dominance rules hold; and the counts of
// blinks and changes the build reports.
#include <QtTest>

#include "RangeNotation.h"
#include "StackChains.h"

using namespace engine;

namespace {

const int kHand = classIndexFromName("K9s");

// One hand along the stacks, written one character a stack: the
// equilibrium's frequency as a digit in tenths ('9' 0.9, 'c' 0.97, 'C' 1,
// '0' 0), and sides as '1' / '0'. The other hands are out everywhere.
struct Chain {
    std::vector<HandSet> chosen, matters;
    std::vector<ClassVector> mixed;
    std::vector<double> clear;
};

Chain chain(const QString& freq, const QString& chosen, const QString& matters = {}) {
    Chain c;
    for (int s = 0; s < freq.size(); ++s) {
        ClassVector f{};
        const QChar q = freq[s];
        f[kHand] = q == 'c' ? 0.97 : q == 'C' ? 1.0 : q.digitValue() / 10.0;
        HandSet side, m;
        side[kHand] = chosen[s] == '1';
        m.set();
        if (!matters.isEmpty()) m[kHand] = matters[s] == '1';
        c.chosen.push_back(side);
        c.mixed.push_back(f);
        c.matters.push_back(m);
        c.clear.push_back(0.95);
    }
    return c;
}

QString sides(const std::vector<HandSet>& ranges) {
    QString out;
    for (const HandSet& r : ranges) out += r[kHand] ? '1' : '0';
    return out;
}

}  // namespace

class TestStackChains : public QObject {
    Q_OBJECT

private slots:
    void steady_data();
    void steady();
    void steadyKeepsTheDominanceRules();
    void mendPutsBackSingleStacks_data();
    void mendPutsBackSingleStacks();
    void counts();
};

void TestStackChains::steady_data() {
    QTest::addColumn<QString>("freq");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("matters");
    QTest::addColumn<QString>("shipped");
    QTest::newRow("mixed between two clear stacks") << "CC5CC" << "11011" << "" << "11111";
    QTest::newRow("mixed between clear out stacks") << "00500" << "00100" << "" << "00000";
    // Each change of side is worth three stacks off the chosen side.
    QTest::newRow("a wavering choice changes once") << "CC75656300" << "1110101000" << "" << "1111111000";
    QTest::newRow("a long run off the chosen side") << "CC5555555CC" << "11000000011" << "" << "11000000011";
    QTest::newRow("a clear hand at 0.97 chosen out") << "556c655" << "0000000" << "" << "1111111";
    QTest::newRow("clear stacks change, mixed ones follow") << "CC8300038CC" << "11010001011" << ""
                                                             << "11110001111";
    QTest::newRow("cannot matter: follows the neighbours") << "CC00CC" << "110011" << "110011" << "111111";
}

void TestStackChains::steady() {
    QFETCH(QString, freq);
    QFETCH(QString, chosen);
    QFETCH(QString, matters);
    QFETCH(QString, shipped);
    const Chain c = chain(freq, chosen, matters);
    QCOMPARE(sides(StackChains::steady(c.chosen, c.mixed, c.clear, c.matters)), shipped);
}

// Pairs chosen stack by stack as 77 without 88 obey the rules once shipped;
// a clear 88 pulls 77's gap shut rather than dropping itself.
void TestStackChains::steadyKeepsTheDominanceRules() {
    const int p88 = classIndexFromName("88"), p77 = classIndexFromName("77");
    std::vector<HandSet> chosen(3);
    std::vector<ClassVector> mixed(3);
    std::vector<HandSet> matters(3);
    for (int s = 0; s < 3; ++s) {
        chosen[s] = RangeNotation::parse("99+,77");
        matters[s].set();
        for (int h = 0; h < kClasses; ++h) mixed[s][h] = chosen[s][h] ? 1.0 : 0.0;
        mixed[s][p88] = 0.45;
        mixed[s][p77] = 0.55;
    }
    const auto out = StackChains::steady(chosen, mixed, std::vector<double>(3, 0.95), matters);
    for (const HandSet& r : out) {
        QCOMPARE(r[p88], r[p77]);
        QVERIFY(r[classIndexFromName("99")]);
    }
}

void TestStackChains::mendPutsBackSingleStacks_data() {
    QTest::addColumn<bool>("clearToo");
    QTest::addColumn<QString>("mended");
    QTest::addColumn<QString>("changed");
    // The blink at the third stack is mixed and is put back; the one at the
    // eighth is a clear hand of the equilibrium and stays, unless clear
    // hands are mended too.
    QTest::newRow("mixed hands") << false << "111110010" << "001000000";
    QTest::newRow("clear hands too") << true << "111110000" << "001000010";
}

void TestStackChains::mendPutsBackSingleStacks() {
    QFETCH(bool, clearToo);
    QFETCH(QString, mended);
    QFETCH(QString, changed);
    Chain c = chain("CC5CC00c0", "110110010");
    const std::vector<bool> moved = StackChains::mend(c.chosen, c.mixed, c.clear, c.matters, clearToo);
    QCOMPARE(sides(c.chosen), mended);
    QString stacks;
    for (bool m : moved) stacks += m ? '1' : '0';
    QCOMPARE(stacks, changed);
}

void TestStackChains::counts() {
    const Chain c = chain("CC5CC0c0055", "11011010011");
    const ChainCounts n = StackChains::count(c.chosen, c.mixed, c.clear);
    QCOMPARE(n.hands, long(kClasses));
    QCOMPARE(n.blinks, 3L);        // at the third, sixth and seventh stacks
    QCOMPARE(n.forcedBlinks, 2L);  // the sixth and seventh, where the three stacks around are all clear
    QCOMPARE(StackChains::changes(c.chosen, kHand), 6);
    QCOMPARE(n.changingOften, 1L);
    QCOMPARE(n.mostChanges, 6);
    QCOMPARE(n.mostChangesHand, kHand);
    QCOMPARE(n.clearOverridden, 0L);

    Chain overridden = chain("CC0", "100");
    QCOMPARE(StackChains::count(overridden.chosen, overridden.mixed, overridden.clear).clearOverridden, 1L);
}

QTEST_APPLESS_MAIN(TestStackChains)
#include "tst_stackchains.moc"

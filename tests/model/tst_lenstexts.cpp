/*
 * Checks the texts LensTexts builds for a hand: a tip on what acting is worth against folding, a
 * tip on the stacks at which the hand is played, and the short cell text for those stacks. A test
 * row is one set of inputs with the exact wording expected.
 */
#include "utils/LensTexts.h"

#include <QtTest>

using Act = LensTexts::Act;
// QTest's data columns take types known to Qt's meta type system, so both types are declared for
// addColumn and QFETCH.
Q_DECLARE_METATYPE(Act)
Q_DECLARE_METATYPE(QList<LensTexts::Stretch>)

class TestLensTexts : public QObject
{
    Q_OBJECT

private slots:
    // The margin is the worth of acting minus that of folding. A negative one is worded as what
    // folding keeps, so the printed amount has no sign: -0.1234 becomes 0.12.
    void marginTips_data()
    {
        QTest::addColumn<QString>("hand");
        QTest::addColumn<Act>("act");
        QTest::addColumn<double>("margin");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<bool>("mixed");
        QTest::addColumn<bool>("reached");
        QTest::addColumn<QString>("tip");
        QTest::newRow("a shove that wins") << "A9o" << Act::Shove << 0.3149 << 1.0 << false << true
                                           << "A9o: shoving wins 0.31 BB more than folding.";
        QTest::newRow("a shove that loses") << "K9o" << Act::Shove << -0.1234 << 0.0 << false << true
                                            << "K9o: folding keeps 0.12 BB more than shoving.";
        QTest::newRow("a call that wins") << "JJ" << Act::Call << 1.5 << 1.0 << false << true
                                          << "JJ: calling wins 1.50 BB more than folding.";
        QTest::newRow("a call that loses") << "A2o" << Act::Call << -2.004 << 0.0 << false << true
                                           << "A2o: folding keeps 2.00 BB more than calling.";
        // With mixed set, the frequency is quoted as a whole percentage, 0.402 as 40 and 0.875 as
        // 88, and the small margin is left out.
        QTest::newRow("a mixed shove") << "A5s" << Act::Shove << -0.004 << 0.402 << true << true
                                       << "A5s: a mix, shoved 40 % of the time; shoving and folding are worth the same.";
        QTest::newRow("a mixed call") << "QTs" << Act::Call << 0.001 << 0.875 << true << true
                                      << "QTs: a mix, called 88 % of the time; calling and folding are worth the same.";
        // reached is false, so the zero margin must not be worded as a result.
        QTest::newRow("never met") << "72o" << Act::Call << 0.0 << 0.0 << false << false
                                   << "72o: this spot never comes up with it against these ranges.";
    }
    void marginTips()
    {
        QFETCH(QString, hand);
        QFETCH(Act, act);
        QFETCH(double, margin);
        QFETCH(double, frequency);
        QFETCH(bool, mixed);
        QFETCH(bool, reached);
        QFETCH(QString, tip);
        QCOMPARE(LensTexts::marginTip(hand, act, margin, frequency, mixed, reached), tip);
    }

    // A stretch is a first and a last stack, both as text. The tested range runs from 1 to 25, and
    // a stretch covering all of it gets its own wording.
    void upToTips_data()
    {
        QTest::addColumn<Act>("act");
        QTest::addColumn<QList<LensTexts::Stretch>>("stretches");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("cell");  // for the first stretch
        using S = QList<LensTexts::Stretch>;
        QTest::newRow("in up to a stack") << Act::Shove << S{{"1", "13.3"}} << "J8o: shove from 1 to 13.3 BB here."
                                          << "13.3";
        QTest::newRow("a call") << Act::Call << S{{"1", "7"}} << "J8o: call from 1 to 7 BB here." << "7";
        QTest::newRow("at every stack") << Act::Shove << S{{"1", "25"}}
                                        << "J8o: shove at every stack from 1 to 25 BB here." << "25+";
        QTest::newRow("from a stack on") << Act::Shove << S{{"12.5", "25"}} << "J8o: shove from 12.5 to 25 BB here."
                                         << "25+";
        // The tip names both stretches, but the cell shows where the first one ends, 4.5.
        QTest::newRow("two stretches") << Act::Shove << S{{"1", "4.5"}, {"8", "25"}}
                                       << "J8o: shove from 1 to 4.5 BB and from 8 to 25 BB here." << "4.5";
        QTest::newRow("never") << Act::Call << S{} << "J8o: never a call here, at any stack from 1 to 25 BB."
                               << "\u2013";
    }
    void upToTips()
    {
        QFETCH(Act, act);
        QFETCH(QList<LensTexts::Stretch>, stretches);
        QFETCH(QString, tip);
        QFETCH(QString, cell);
        QCOMPARE(LensTexts::upToTip("J8o", act, stretches, "1", "25"), tip);
        // A null pointer stands for a hand without stretches and gives a dash. A stretch ending at
        // the largest stack, 25, gives 25+, since the range stops there.
        const QString *to = stretches.isEmpty() ? nullptr : &stretches.first().second;
        QCOMPARE(LensTexts::upToCell(to, to && *to == "25", "25"), cell);
    }
};

QTEST_APPLESS_MAIN(TestLensTexts)
#include "tst_lenstexts.moc"

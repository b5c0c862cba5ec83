// The quiz's words on what answers were worth: the reveal's line for each
// kind of answer, and the run's sum with its costliest answer.
#include "model/training/DecisionWorth.h"

#include <QtTest>

// In these tests a margin is what shoving or calling is worth above folding, in big blinds.
// Folding a positive margin or acting on a negative one gives up its size; the other two cases
// cost nothing.
class TestDecisionWorth : public QObject
{
    Q_OBJECT

private slots:
    // The sign of the margin and the answer taken choose the sentence, and the amount is printed
    // without sign to two decimals: 0.314 becomes 0.31. The kind decides between shoving and
    // calling.
    void lineSaysWhatTheAnswerWasWorth_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("hand");
        QTest::addColumn<bool>("acted");
        QTest::addColumn<double>("margin");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<QString>("line");
        QTest::newRow("a fold of a shove") << "Shove" << "KTs" << false << 0.42 << 1.0
                                           << "Folding KTs gave up 0.42 BB against these ranges.";
        QTest::newRow("a shove of a shove") << "Shove" << "A9o" << true << 0.314 << 1.0
                                            << "Shoving A9o was worth 0.31 BB more than folding.";
        QTest::newRow("a shove of a fold") << "Shove" << "K9o" << true << -0.12 << 0.0
                                           << "Shoving K9o gave up 0.12 BB against these ranges.";
        QTest::newRow("a fold of a fold, in a call") << "Call" << "K9o" << false << -0.12 << 0.0
                                                     << "Folding K9o was worth 0.12 BB more than calling.";
        QTest::newRow("a call given up") << "Call" << "AJo" << true << -0.841 << 0.0
                                         << "Calling AJo gave up 0.84 BB against these ranges.";
        // A frequency between 0 and 1 marks a mix, which has one text for both answers. -0.001
        // rounds to zero and must not keep its minus sign.
        QTest::newRow("a mix, never -0.00") << "Shove" << "A5s" << true << -0.001 << 0.402
                                            << "A5s is a mix here: either answer loses almost nothing (0.00 BB).";
    }
    void lineSaysWhatTheAnswerWasWorth()
    {
        QFETCH(QString, kind);
        QFETCH(QString, hand);
        QFETCH(bool, acted);
        QFETCH(double, margin);
        QFETCH(double, frequency);
        QFETCH(QString, line);
        QCOMPARE(DecisionWorth::line(kind, hand, acted, margin, frequency), line);
    }

    // An answer lists kind, hand, whether the player acted, and margin. total may be larger than
    // the number of answers, since hands without margins are not added; the text then says 3 of 4
    // hands.
    void summaryAddsWhatWasGivenUp_data()
    {
        QTest::addColumn<QList<QVariantList>>("answers");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("summary");
        QTest::newRow("no margins at all") << QList<QVariantList>{} << 10 << "";
        // Both answers were right: A9o was shoved at a positive margin and 72o folded at a
        // negative one, so the sum is 0.
        QTest::newRow("nothing given up")
            << QList<QVariantList>{{"Shove", "A9o", true, 0.31}, {"Shove", "72o", false, -1.5}} << 2
            << "EV given up: 0.00 BB in 2 hands; no answer cost anything.";
        // 0.42 and 0.84 were folded away and 0.01 was lost by shoving, 1.27 in all. The costliest
        // is named by the answer taken, so a call spot reads as folding AJo.
        QTest::newRow("the costliest of three, one hand without margins")
            << QList<QVariantList>{{"Shove", "KTs", false, 0.42}, {"Call", "AJo", false, 0.84},
                                   {"Shove", "K9o", true, -0.01}}
            << 4 << "EV given up: 1.27 BB in 3 of 4 hands; costliest: folding AJo, 0.84 BB";
        QTest::newRow("a single hand") << QList<QVariantList>{{"Call", "QJo", true, -0.2}} << 1
                                       << "EV given up: 0.20 BB in 1 hand; costliest: calling QJo, 0.20 BB";
    }
    void summaryAddsWhatWasGivenUp()
    {
        QFETCH(QList<QVariantList>, answers);
        QFETCH(int, total);
        QFETCH(QString, summary);
        DecisionWorth worth;
        for (const QVariantList &a : answers)
            worth.add(a[0].toString(), a[1].toString(), a[2].toBool(), a[3].toDouble());
        QCOMPARE(worth.summary(total), summary);
    }
};

QTEST_GUILESS_MAIN(TestDecisionWorth)
#include "tst_decisionworth.moc"

// The play texts a payout model's file keeps beside a range, as the app reads
// them: which hands are mixed and how often, and the words a result uses for
// them. A text that cannot be read mixes nothing rather than part of itself.
#include "model/ShippedPlay.h"

#include "HandClass.h"

#include <QtTest>

class TestShippedPlay : public QObject
{
    Q_OBJECT

private slots:
    void readsThePlay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("hands");
        QTest::addColumn<QList<double>>("frequencies");
        QTest::addColumn<QString>("tail");
        QTest::newRow("a pure range") << "" << QStringList{} << QList<double>{} << "";
        QTest::newRow("one hand") << "ATo:0.570" << QStringList{"ATo"} << QList<double>{0.57}
                                  << ", and ATo 57\u00a0% of the time";
        QTest::newRow("two hands, in grid order") << "KQs:0.620 ATo:0.120" << QStringList{"KQs", "ATo"}
                                                  << QList<double>{0.62, 0.12}
                                                  << ", and KQs 62\u00a0% and ATo 12\u00a0% of the time";
        QTest::newRow("three hands") << "T5o:0.590 T4o:0.610 32o:0.005" << QStringList{"T5o", "T4o", "32o"}
                                     << QList<double>{0.59, 0.61, 0.005}
                                     << ", and T5o 59\u00a0%, T4o 61\u00a0% and 32o 1\u00a0% of the time";
        QTest::newRow("a frequency past 1") << "ATo:1.500" << QStringList{} << QList<double>{} << "";
        QTest::newRow("no such hand") << "ATx:0.500" << QStringList{} << QList<double>{} << "";
        QTest::newRow("no frequency") << "ATo" << QStringList{} << QList<double>{} << "";
        QTest::newRow("one bad entry spoils the text") << "KQs:0.620 ATo:abc" << QStringList{} << QList<double>{}
                                                       << "";
    }
    void readsThePlay()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, hands);
        QFETCH(QList<double>, frequencies);
        QFETCH(QString, tail);
        const ShippedPlay play = ShippedPlay::fromText(text);
        QCOMPARE(play.isEmpty(), hands.isEmpty());
        QCOMPARE(play.mixes().size(), hands.size());
        for (qsizetype i = 0; i < hands.size(); ++i) {
            const int hand = engine::classIndexFromName(hands[i].toStdString());
            QCOMPARE(play.mixes()[i].name, hands[i]);
            QCOMPARE(play.mixes()[i].hand, hand);
            QCOMPARE(play.frequency(hand), std::optional<double>(frequencies[i]));
        }
        // A hand not listed plays as the range text does.
        QCOMPARE(play.frequency(engine::classIndexFromName("AA")), std::nullopt);
        QCOMPARE(play.sentenceTail(), tail);
    }
};

QTEST_MAIN(TestShippedPlay)
#include "tst_shippedplay.moc"

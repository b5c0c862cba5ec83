// Payout models and the Malmuth-Harville tournament equity of stack vectors
// worked by hand: the ladders by table size, the names a --payouts flag
// takes, three- and four-player tables, and the players who bust together.
#include <QtTest>

#include <vector>

#include "Payouts.h"
#include "TournamentEquity.h"

using namespace engine;

Q_DECLARE_METATYPE(engine::PayoutModel)

namespace {

std::vector<double> equities(PayoutModel model, const QList<double>& stacks) {
    const TournamentEquity icm(Payouts(model, int(stacks.size())));
    const std::vector<double> in(stacks.begin(), stacks.end());
    std::vector<double> out(in.size());
    icm.equities(in, out);
    return out;
}

}  // namespace

class TestTournamentEquity : public QObject {
    Q_OBJECT

private slots:
    void prizesByPlace_data() {
        QTest::addColumn<PayoutModel>("model");
        QTest::addColumn<int>("players");
        QTest::addColumn<QList<double>>("prizes");
        QTest::newRow("chip: the winner takes the pool") << PayoutModel::Chip << 4 << QList<double>{1, 0, 0, 0};
        QTest::newRow("final table of two") << PayoutModel::FinalTable << 2 << QList<double>{.25, .17};
        QTest::newRow("final table of three, not renormalised")
            << PayoutModel::FinalTable << 3 << QList<double>{.25, .17, .125};
        QTest::newRow("final table of ten: the whole ladder")
            << PayoutModel::FinalTable << 10
            << QList<double>{.25, .17, .125, .10, .085, .075, .065, .055, .045, .03};
        QTest::newRow("bubble of two: winner takes all") << PayoutModel::Bubble << 2 << QList<double>{.25, 0};
        QTest::newRow("bubble of four") << PayoutModel::Bubble << 4 << QList<double>{.25, .17, .125, 0};
        QTest::newRow("bubble of ten")
            << PayoutModel::Bubble << 10 << QList<double>{.25, .17, .125, .10, .085, .075, .065, .055, .045, 0};
        QTest::newRow("satellite of two: one seat") << PayoutModel::Satellite << 2 << QList<double>{1, 0};
        QTest::newRow("satellite of five: three seats")
            << PayoutModel::Satellite << 5 << QList<double>{1. / 3, 1. / 3, 1. / 3, 0, 0};
        QTest::newRow("satellite of ten: five seats")
            << PayoutModel::Satellite << 10 << QList<double>{.2, .2, .2, .2, .2, 0, 0, 0, 0, 0};
    }

    void prizesByPlace() {
        QFETCH(PayoutModel, model);
        QFETCH(int, players);
        QFETCH(QList<double>, prizes);
        const Payouts p(model, players);
        double total = 0;
        int paid = 0;
        for (int place = 0; place < players; ++place) {
            QCOMPARE(p.prize(place), prizes[place]);
            total += prizes[place];
            paid += prizes[place] > 0;
        }
        QCOMPARE(p.prize(players), 0.0);
        QCOMPARE(p.paidPlaces(), paid);
        QVERIFY(qAbs(p.total() - total) < 1e-15);
    }

    void tableSizeOutsideTwoToTen() {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Payouts(PayoutModel::FinalTable, 1));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Payouts(PayoutModel::Satellite, 11));
    }

    void modelNames() {
        for (PayoutModel m : kPayoutModels) QCOMPARE(payoutModelFromName(payoutModelName(m)), m);
        QCOMPARE(payoutModelName(PayoutModel::FinalTable), "final");
        QCOMPARE(payoutModelFromName("satellite"), PayoutModel::Satellite);
        QVERIFY(!payoutModelFromName("Chip"));
        QVERIFY(!payoutModelFromName("icm"));
        QVERIFY(!payoutModelFromName(""));
    }

    // Each expected equity is the prizes times the place chances worked out
    // by hand in the row's comment.
    void knownStacks_data() {
        QTest::addColumn<PayoutModel>("model");
        QTest::addColumn<QList<double>>("stacks");
        QTest::addColumn<QList<double>>("expected");
        // Stacks 50, 30, 20 of 100. First: 1/2, 3/10, 1/5.
        // Second: A: 3/10 * 50/70 + 1/5 * 50/80 = 19/56; B: 1/2 * 30/50 +
        // 1/5 * 30/80 = 3/8; C: 1/2 * 20/50 + 3/10 * 20/70 = 2/7.
        // Third: A 9/56, B 13/40, C 18/35 (what is left of 1).
        QTest::newRow("three players, final table")
            << PayoutModel::FinalTable << QList<double>{50, 30, 20}
            << QList<double>{.25 / 2 + .17 * 19 / 56 + .125 * 9 / 56,      // 0.2013392857
                             .25 * 3 / 10 + .17 * 3 / 8 + .125 * 13 / 40,  // 0.1791250000
                             .25 / 5 + .17 * 2 / 7 + .125 * 18 / 35};      // 0.1628571429
        QTest::newRow("three players, bubble")
            << PayoutModel::Bubble << QList<double>{50, 30, 20}
            << QList<double>{.25 / 2 + .17 * 19 / 56, .25 * 3 / 10 + .17 * 3 / 8, .25 / 5 + .17 * 2 / 7};
        // Two seats: each player's chance of first or second, half the pool each.
        QTest::newRow("three players, satellite")
            << PayoutModel::Satellite << QList<double>{50, 30, 20}
            << QList<double>{(1. / 2 + 19. / 56) / 2, (3. / 10 + 3. / 8) / 2, (1. / 5 + 2. / 7) / 2};
        // Stacks 40, 30, 20, 10 of 100; first: 2/5, 3/10, 1/5, 1/10.
        // D second: 2/5 * 10/60 + 3/10 * 10/70 + 1/5 * 10/80 = 113/840.
        // D third, over the six orders of two players ahead of him, e.g.
        // A then B: 2/5 * 30/60 * 10/30 = 1/15; with the other five orders
        // it comes to 3/14, and D last to 463/840. The others the same way:
        //   A: 2/5, 199/630, 13/63, 7/90;   B: 3/10, 37/120, 11/42, 109/840;
        //   C: 1/5, 76/315, 20/63, 76/315.
        QTest::newRow("four players, final table")
            << PayoutModel::FinalTable << QList<double>{40, 30, 20, 10}
            << QList<double>{.25 * 2 / 5 + .17 * 199 / 630 + .125 * 13 / 63 + .10 * 7 / 90,
                             .25 * 3 / 10 + .17 * 37 / 120 + .125 * 11 / 42 + .10 * 109 / 840,
                             .25 / 5 + .17 * 76 / 315 + .125 * 20 / 63 + .10 * 76 / 315,
                             .25 / 10 + .17 * 113 / 840 + .125 * 3 / 14 + .10 * 463 / 840};
        QTest::newRow("four players, bubble: last place pays nothing")
            << PayoutModel::Bubble << QList<double>{40, 30, 20, 10}
            << QList<double>{.25 * 2 / 5 + .17 * 199 / 630 + .125 * 13 / 63, .25 * 3 / 10 + .17 * 37 / 120 + .125 * 11 / 42,
                             .25 / 5 + .17 * 76 / 315 + .125 * 20 / 63, .25 / 10 + .17 * 113 / 840 + .125 * 3 / 14};
        QTest::newRow("chip: equity is the share of the chips")
            << PayoutModel::Chip << QList<double>{40, 30, 20, 10} << QList<double>{.4, .3, .2, .1};
        QTest::newRow("equal stacks share the prize money equally")
            << PayoutModel::FinalTable << QList<double>{7, 7, 7, 7}
            << QList<double>{.645 / 4, .645 / 4, .645 / 4, .645 / 4};
    }

    void knownStacks() {
        QFETCH(PayoutModel, model);
        QFETCH(QList<double>, stacks);
        QFETCH(QList<double>, expected);
        const std::vector<double> e = equities(model, stacks);
        for (int p = 0; p < int(e.size()); ++p)
            QVERIFY2(qAbs(e[p] - expected[p]) < 1e-14,
                     qPrintable(QString("player %1: %2, expected %3").arg(p).arg(e[p], 0, 'g', 17).arg(expected[p], 0, 'g', 17)));
    }

    // A player with no chips takes the lowest place left; players out in the
    // same hand share the prizes of the places they take.
    void bustedPlayersShareTheLastPlaces_data() {
        QTest::addColumn<PayoutModel>("model");
        QTest::addColumn<QList<double>>("stacks");
        QTest::addColumn<QList<double>>("expected");
        // Two left: the first's chance is his share of the chips, 20/30.
        QTest::newRow("one out takes last place alone")
            << PayoutModel::FinalTable << QList<double>{20, 10, 0}
            << QList<double>{.17 + .08 * 2 / 3, .17 + .08 / 3, .125};
        QTest::newRow("two out share third and fourth")
            << PayoutModel::FinalTable << QList<double>{10, 0, 30, 0}
            << QList<double>{.17 + .08 / 4, (.125 + .10) / 2, .17 + .08 * 3 / 4, (.125 + .10) / 2};
        QTest::newRow("two out on the bubble share second and the bubble")
            << PayoutModel::Bubble << QList<double>{0, 30, 0} << QList<double>{.085, .25, .085};
        // Three seats, two players left: both have a seat, the three out share the last one.
        QTest::newRow("satellite: the last seat shared by three")
            << PayoutModel::Satellite << QList<double>{0, 12, 0, 0, 8}
            << QList<double>{1. / 9, 1. / 3, 1. / 9, 1. / 9, 1. / 3};
        QTest::newRow("the last player left takes first")
            << PayoutModel::FinalTable << QList<double>{0, 0, 30} << QList<double>{.1475, .1475, .25};
    }

    void bustedPlayersShareTheLastPlaces() { knownStacks(); }

    void invalidStacks() {
        const TournamentEquity icm(Payouts(PayoutModel::FinalTable, 3));
        std::vector<double> out(3), shortOut(2);
        const std::vector<double> none{0, 0, 0}, negative{10, -1, 21}, ok{10, 10, 10};
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, icm.equities(none, out));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, icm.equities(negative, out));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, icm.equities(ok, shortOut));
    }
};

QTEST_GUILESS_MAIN(TestTournamentEquity)
#include "tst_tournamentequity.moc"

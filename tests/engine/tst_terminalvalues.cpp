// The tournament equity of every way a push/fold hand can end: the chip
// model gives today's chip values, every model heads-up is an affine map of
// them, a three-handed bubble worked by hand (a folded player climbs when
// another busts, and a big blind all in from his posts busts with the loser
// of a pot he is not in), and what every ten-player table must hold.
#include <QtTest>

#include <bit>
#include <vector>

#include "EquityTable.h"
#include "MatchupMatrix.h"
#include "PushFoldGame.h"
#include "TerminalValues.h"

using namespace engine;

Q_DECLARE_METATYPE(engine::PayoutModel)

namespace {

const MatchupMatrix& matchups() {
    static const EquityTable table = EquityTable::load(EquityTable::defaultPath());
    static const MatchupMatrix m(table);
    return m;
}

constexpr unsigned kShover = TerminalValues::kShover, kCaller = TerminalValues::kCaller,
                   kOvercaller = TerminalValues::kOvercaller;

// An outcome of the hand and every seat's chip value in it, in big blinds
// from the start of the hand, as the game counts them.
struct ChipOutcome {
    int outcome;
    std::vector<double> chips;
    QString name;
};

std::vector<ChipOutcome> chipOutcomes(const PushFoldGame& g, const TerminalValues& t) {
    const int n = g.players();
    const double s = g.stack();
    std::vector<double> folded(n);
    for (int seat = 0; seat < n; ++seat) folded[seat] = -g.post(seat);
    std::vector<ChipOutcome> out;
    for (int w = 0; w < n; ++w) {
        ChipOutcome o{t.uncontested(w), folded, QString("uncontested %1").arg(w)};
        o.chips[w] = g.uncontested(w);
        out.push_back(o);
    }
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            for (unsigned w = 1; w < 4; ++w) {
                ChipOutcome o{t.pot(i, j, w), folded, QString("pot %1 %2 won by %3").arg(i).arg(j).arg(w)};
                o.chips[i] = (w & kShover ? g.pot(i, j) / std::popcount(w) : 0.0) - s;
                o.chips[j] = (w & kCaller ? g.pot(i, j) / std::popcount(w) : 0.0) - s;
                out.push_back(o);
            }
            for (int k = j + 1; k < n; ++k)
                for (unsigned w = 1; w < 8; ++w) {
                    ChipOutcome o{t.pot(i, j, k, w), folded,
                                  QString("pot %1 %2 %3 won by %4").arg(i).arg(j).arg(k).arg(w)};
                    const double share = g.pot(i, j, k) / std::popcount(w);
                    o.chips[i] = (w & kShover ? share : 0.0) - s;
                    o.chips[j] = (w & kCaller ? share : 0.0) - s;
                    o.chips[k] = (w & kOvercaller ? share : 0.0) - s;
                    out.push_back(o);
                }
        }
    return out;
}

bool near(double a, double b) { return qAbs(a - b) < 1e-12 * (1.0 + qAbs(b)); }

}  // namespace

class TestTerminalValues : public QObject {
    Q_OBJECT

private slots:
    void chipModelGivesChipValues_data() {
        QTest::addColumn<int>("players");
        QTest::addColumn<double>("ante");
        QTest::addColumn<double>("stack");
        QTest::newRow("heads-up") << 2 << 0.25 << 1.5;
        QTest::newRow("three players, no ante") << 3 << 0.0 << 10.0;
        QTest::newRow("six players, ante 12.5 %") << 6 << 0.125 << 4.3;
        QTest::newRow("ten players, big blind all in from his posts") << 10 << 0.125 << 1.0;
        QTest::newRow("ten players, ante 16.666 %, deep") << 10 << 1.0 / 6 << 25.0;
    }

    void chipModelGivesChipValues() {
        QFETCH(int, players);
        QFETCH(double, ante);
        QFETCH(double, stack);
        const PushFoldGame game(matchups(), players, ante, stack);
        const TerminalValues t = TerminalValues::of(game, PayoutModel::Chip);
        const std::vector<ChipOutcome> all = chipOutcomes(game, t);
        QCOMPARE(int(all.size()), t.outcomes());
        for (const ChipOutcome& o : all)
            for (int seat = 0; seat < players; ++seat)
                QVERIFY2(near(t.inBigBlinds(t.value(o.outcome, seat)), o.chips[seat]),
                         qPrintable(QString("%1, seat %2: %3 BB, the game's %4")
                                        .arg(o.name)
                                        .arg(seat)
                                        .arg(t.inBigBlinds(t.value(o.outcome, seat)))
                                        .arg(o.chips[seat])));
        // In the solver's terms, a heads-up pot is today's pot * share - S * together.
        for (int i = 0; i < players; ++i)
            for (int j = i + 1; j < players; ++j)
                for (int seat : {i, j}) {
                    const TerminalValues::PotTerms terms = t.headsUpTerms(i, j, seat);
                    QVERIFY(near(t.inBigBlinds(terms.lose), -stack));
                    QVERIFY(near(terms.perShare / t.chipValue(), game.pot(i, j)));
                    QVERIFY(qAbs(terms.perTie) < 1e-15);
                }
    }

    // With two players left the Harville equity is the second prize plus
    // the difference of the two prizes times the share of the chips: counted
    // from the start of the hand, (p1 + p2) / 2 + (p1 - p2) * c / 2S for a
    // chip value c. So every model's heads-up values are chip EV rescaled,
    // and a split is worth the average of winning and losing.
    void headsUpIsAffineInChips_data() {
        QTest::addColumn<PayoutModel>("model");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<double>("ante");
        QTest::addColumn<double>("stack");
        const struct {
            PayoutModel model;
            double first, second;
        } ladders[] = {{PayoutModel::Chip, 1, 0},
                       {PayoutModel::FinalTable, .25, .17},
                       {PayoutModel::Bubble, .25, 0},
                       {PayoutModel::Satellite, 1, 0}};
        for (const auto& l : ladders) {
            const QByteArray name(payoutModelName(l.model).data());
            QTest::newRow(name + ", ante 12.5 %, 7.3 BB") << l.model << l.first << l.second << 0.125 << 7.3;
            QTest::newRow(name + ", no ante, big blind all in") << l.model << l.first << l.second << 0.0 << 1.0;
        }
    }

    void headsUpIsAffineInChips() {
        QFETCH(PayoutModel, model);
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(double, ante);
        QFETCH(double, stack);
        const PushFoldGame game(matchups(), 2, ante, stack);
        const TerminalValues t = TerminalValues::of(game, model);
        for (const ChipOutcome& o : chipOutcomes(game, t))
            for (int seat = 0; seat < 2; ++seat)
                QVERIFY2(near(t.value(o.outcome, seat), (first + second) / 2 + (first - second) * o.chips[seat] / (2 * stack)),
                         qPrintable(QString("%1, seat %2").arg(o.name).arg(seat)));
        for (int seat = 0; seat < 2; ++seat) QVERIFY(qAbs(t.headsUpTerms(0, 1, seat).perTie) < 1e-15);
    }

    // Three players on the bubble (25 % and 17 % paid, third nothing), no
    // ante: the button (seat 0) posts nothing, the small blind 0.5, the big
    // blind 1. Where a player is out, two are left and each holds 0.17 plus
    // 0.08 times his share of the chips; the rest by the Harville sum, e.g.
    // the big blind when the button takes the blinds (11.5, 9.5, 9 of 30):
    // 0.25 * 9/30 + 0.17 * (11.5/30 * 9/18.5 + 9.5/30 * 9/20.5) = 0.1303368490.
    void bubbleThreeHanded_data() {
        QTest::addColumn<double>("stack");
        QTest::addColumn<QList<int>>("seats");  // the winner alone, or the players of the pot
        QTest::addColumn<int>("winners");       // bits over the pot's players; 0 for uncontested
        QTest::addColumn<QList<double>>("expected");
        QTest::newRow("folded to the big blind: 10, 9.5, 10.5")
            << 10.0 << QList<int>{2} << 0 << QList<double>{0.140106316448, 0.135070512821, 0.144823170732};
        QTest::newRow("button takes the blinds: 11.5, 9.5, 9")
            << 10.0 << QList<int>{0} << 0 << QList<double>{0.153961091754, 0.135702059202, 0.130336849044};
        QTest::newRow("small blind takes the blinds: 10, 11, 9")
            << 10.0 << QList<int>{1} << 0 << QList<double>{0.140426065163, 0.149547619048, 0.130026315789};
        // The big blind has folded his 1 BB either way, but with the small
        // blind out he is in the money: 0.194 against 0.1303 above.
        QTest::newRow("button busts the small blind: 21, 0, 9")
            << 10.0 << QList<int>{0, 1} << int(kShover) << QList<double>{.17 + .08 * 21 / 30, 0, .17 + .08 * 9 / 30};
        QTest::newRow("small blind busts the button: 0, 21, 9")
            << 10.0 << QList<int>{0, 1} << int(kCaller) << QList<double>{0, .17 + .08 * 21 / 30, .17 + .08 * 9 / 30};
        QTest::newRow("button and small blind split: 10.5, 10.5, 9")
            << 10.0 << QList<int>{0, 1} << int(kShover | kCaller)
            << QList<double>{0.145038461538, 0.145038461538, 0.129923076923};
        QTest::newRow("button busts the big blind: 20.5, 9.5, 0")
            << 10.0 << QList<int>{0, 2} << int(kShover) << QList<double>{.17 + .08 * 20.5 / 30, .17 + .08 * 9.5 / 30, 0};
        QTest::newRow("button and big blind split: 10.25, 9.5, 10.25")
            << 10.0 << QList<int>{0, 2} << int(kShover | kCaller)
            << QList<double>{0.142477848101, 0.135044303797, 0.142477848101};
        QTest::newRow("big blind busts the small blind: 10, 0, 20")
            << 10.0 << QList<int>{1, 2} << int(kCaller) << QList<double>{.17 + .08 * 10 / 30, 0, .17 + .08 * 20 / 30};
        QTest::newRow("the blinds split: 10 each") << 10.0 << QList<int>{1, 2} << int(kShover | kCaller)
                                                   << QList<double>{.14, .14, .14};
        QTest::newRow("three-way pot to the big blind: out together, two share second")
            << 10.0 << QList<int>{0, 1, 2} << int(kOvercaller) << QList<double>{.085, .085, .25};
        QTest::newRow("three-way pot split by two: both in the money")
            << 10.0 << QList<int>{0, 1, 2} << int(kShover | kOvercaller) << QList<double>{.21, 0, .21};
        QTest::newRow("three-way pot split by all") << 10.0 << QList<int>{0, 1, 2} << int(kShover | kCaller | kOvercaller)
                                                    << QList<double>{.14, .14, .14};
        // Stack 1: the big blind's posts are his whole stack. When the button
        // and the small blind play a pot without him, his chip is dead money
        // and he is out with the loser: they share second.
        QTest::newRow("big blind all in, button busts the small blind: 3, 0, 0")
            << 1.0 << QList<int>{0, 1} << int(kShover) << QList<double>{.25, .085, .085};
        QTest::newRow("big blind all in, button busts him: 2.5, 0.5, 0")
            << 1.0 << QList<int>{0, 2} << int(kShover) << QList<double>{.17 + .08 * 2.5 / 3, .17 + .08 * 0.5 / 3, 0};
        QTest::newRow("big blind all in, folded to him: 1, 0.5, 1.5")
            << 1.0 << QList<int>{2} << 0 << QList<double>{0.151333333333, 0.084166666667, 0.1845};
    }

    void bubbleThreeHanded() {
        QFETCH(double, stack);
        QFETCH(QList<int>, seats);
        QFETCH(int, winners);
        QFETCH(QList<double>, expected);
        const PushFoldGame game(matchups(), 3, 0.0, stack);
        const TerminalValues t = TerminalValues::of(game, PayoutModel::Bubble);
        const int outcome = seats.size() == 1   ? t.uncontested(seats[0])
                            : seats.size() == 2 ? t.pot(seats[0], seats[1], unsigned(winners))
                                                : t.pot(seats[0], seats[1], seats[2], unsigned(winners));
        for (int seat = 0; seat < 3; ++seat)
            QVERIFY2(qAbs(t.value(outcome, seat) - expected[seat]) < 1e-11,
                     qPrintable(QString("seat %1: %2").arg(seat).arg(t.value(outcome, seat), 0, 'g', 13)));
    }

    // On the bubble a split pot is worth more than the average of winning
    // and losing it (busting costs more than doubling gains), so the solver
    // needs the chance of a split apart from the share won: the button's
    // heads-up pot with the small blind above (win 0.226, lose 0, split
    // 0.1450385, 0.032 above the average).
    void bubbleSplitIsNotTheAverage() {
        const PushFoldGame game(matchups(), 3, 0.0, 10.0);
        const TerminalValues t = TerminalValues::of(game, PayoutModel::Bubble);
        const TerminalValues::PotTerms terms = t.headsUpTerms(0, 1, 0);
        QCOMPARE(terms.lose, 0.0);
        QVERIFY(near(terms.perShare, .17 + .08 * 21 / 30));
        QVERIFY(qAbs(terms.perTie - (0.145038461538 - (.17 + .08 * 21 / 30) / 2)) < 1e-11);
    }

    // What every table must hold, at ten players in every model: each row
    // pays out exactly the prize money left; a seat outside a pot is worth
    // the same whichever single player wins it; folded seats gain, never
    // lose, when players in a pot bust.
    void tenPlayerTables_data() {
        QTest::addColumn<PayoutModel>("model");
        QTest::addColumn<double>("ante");
        QTest::addColumn<double>("stack");
        for (PayoutModel m : kPayoutModels) {
            const QByteArray name(payoutModelName(m).data());
            QTest::newRow(name + ", ante 12.5 %, 10 BB") << m << 0.125 << 10.0;
            QTest::newRow(name + ", ante 25 %, 1.2 BB: big blind all in") << m << 0.25 << 1.2;
        }
    }

    void tenPlayerTables() {
        QFETCH(PayoutModel, model);
        QFETCH(double, ante);
        QFETCH(double, stack);
        const int n = 10;
        const PushFoldGame game(matchups(), n, ante, stack);
        const TerminalValues t = TerminalValues::of(game, model);
        QCOMPARE(t.outcomes(), n + 3 * 45 + 7 * 120);
        const double total = t.payouts().total();
        for (int o = 0; o < t.outcomes(); ++o) {
            double sum = 0;
            for (int seat = 0; seat < n; ++seat) sum += t.value(o, seat);
            QVERIFY2(qAbs(sum - total) < 1e-13, qPrintable(QString("outcome %1 pays %2").arg(o).arg(sum, 0, 'g', 17)));
        }
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j) {
                for (int seat = 0; seat < n; ++seat) {
                    if (seat == i || seat == j) continue;
                    QVERIFY(near(t.value(t.pot(i, j, kShover), seat), t.value(t.pot(i, j, kCaller), seat)));
                    // Against a shove nobody calls, the same seat has folded
                    // the same posts, and nobody is out.
                    if (!game.bigBlindAllIn())
                        QVERIFY(t.value(t.pot(i, j, kShover), seat) >= t.value(t.uncontested(i), seat) - 1e-15);
                }
                for (int k = j + 1; k < n; ++k)
                    for (int seat = 0; seat < n; ++seat) {
                        if (seat == i || seat == j || seat == k) continue;
                        QVERIFY(near(t.value(t.pot(i, j, k, kShover), seat), t.value(t.pot(i, j, k, kOvercaller), seat)));
                        QVERIFY(near(t.value(t.pot(i, j, k, kShover | kCaller), seat),
                                     t.value(t.pot(i, j, k, kCaller | kOvercaller), seat)));
                    }
            }
    }

    void invalidSituations() {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TerminalValues(PayoutModel::Bubble, 0.0, {0, 0, 0}));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TerminalValues(PayoutModel::Bubble, 1.0, {0, 0.5, 1.5}));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TerminalValues(PayoutModel::Bubble, 10.0, {1}));
    }
};

QTEST_GUILESS_MAIN(TestTerminalValues)
#include "tst_terminalvalues.moc"

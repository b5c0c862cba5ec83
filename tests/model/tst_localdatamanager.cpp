/*
 * Checks the walk LocalDataManager keeps after a hand: the seat moves towards the first one, then
 * through BB to SB, while the stack changes by what the hand cost (Mucklet) or won (Jamlet). The
 * stack is kept unrounded and handed out as text with at most one decimal. The seat and stack
 * calls share this state, so their order matters: an ordinary hand moves the seat first, the big
 * blind hand changes the stack first. Further tests cover the seat, player and ante tables and how
 * initialiseData applies the stored player choice.
 */
#include "TestEnvironment.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/SettingsManager.h"
#include "types/SettingsType.h"

#include <QtTest>

namespace {

// Joins the stored values, not the labels; for antes the two differ, as in 16.666 against 16.67%.
QString codes(const OptionTable &rows)
{
    QStringList out;
    for (const OptionRecord &row : rows)
        out.append(row.data.toString());
    return out.join(QLatin1Char(','));
}

QString labels(const OptionTable &rows)
{
    QStringList out;
    for (const OptionRecord &row : rows)
        out.append(row.label);
    return out.join(QLatin1Char(','));
}

// Sets the seat and stack a walk starts from. The stack comes before the ante here, the reverse of
// the helper with the same name in tst_databasemanager.cpp.
LocalDataManager &situation(int players, const QString &seat, const QString &stack, const QString &ante)
{
    LocalDataManager &state = LocalDataManager::getInstance();
    state.setTotalPlayers(players);
    state.setPlayerPositions(state.shovePositionsFor(10 - players));
    state.setPlayerPosition(seat);
    state.setBigblind(stack);
    state.setAnteSize(ante);
    state.setAction(QStringLiteral("Shove"));
    return state;
}

}  // namespace

class TestLocalDataManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void walk_data();
    void walk();
    void resetStartsTheWalkAgain();
    void updatePlayerArray_data();
    void updatePlayerArray();
    void seatsInPlay_data();
    void seatsInPlay();
    void fullLabels();
    void valueTables();
};

void TestLocalDataManager::init()
{
    TestEnvironment::resetApp();
    TestEnvironment::failOnWarnings();
}

void TestLocalDataManager::cleanup()
{
    TestEnvironment::resetApp();
}

// Steps as the result screen and the database requests take them:
// M / J     one hand: the seat moves, then the stack changes;
// MB / JB   the big blind's stack, the seat staying (the walk is at the first seat);
// MI / JI   the big blind hand: the stack changes, then the seat moves on to SB.
void TestLocalDataManager::walk_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("seat");
    QTest::addColumn<QString>("stack");
    QTest::addColumn<QString>("ante");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("expected");

    // The ante takes 0.1 a hand, so 10 is down to 9.5 at BB. The big blind hand then costs 1.1,
    // giving 8.4, and the small blind hand 0.6, giving 7.8.
    QTest::newRow("nine players, Mucklet round the table")
        << 9 << "HJ" << "10" << "10" << "M M M M MB MI M M M"
        << "LJ 9.9, UTG+2 9.8, UTG+1 9.7, UTG 9.6, BB 9.5, SB 8.4, BTN 7.8, CO 7.7, HJ 7.6";
    QTest::newRow("one Jamlet") << 9 << "HJ" << "10" << "10" << "J" << "LJ 12.3";
    // Eight antes of 0.16666 and 1.5 in blinds make about 2.83, so 10 becomes 12.8.
    QTest::newRow("Jamlet with a sixth of a blind ante") << 9 << "HJ" << "10" << "16.666" << "J" << "LJ 12.8";
    // A win brings five antes of 0.125 and both blinds, 2.125 in all: 12.125, 14.25, 16.375. The
    // big blind hand wins 0.625 + 0.5, which gives 17.5.
    QTest::newRow("Jamlet round the blinds")
        << 6 << "CO" << "10" << "12.5" << "J J JB JI" << "HJ 12.1, LJ 14.3, BB 16.4, SB 17.5";
    // A folded hand costs the ante and the blind that hand posted; a hand won
    // uncontested wins the other antes and whatever blinds the others posted.
    QTest::newRow("heads-up: every second step is the big blind")
        << 2 << "SB" << "10" << "10" << "JB JI JB MI MB" << "BB 11.1, SB 11.7, BB 12.8, SB 11.7, BB 11.1";
    QTest::newRow("heads-up, no ante, Mucklet twice round")
        << 2 << "SB" << "10" << "0" << "MB MI MB MI" << "BB 9.5, SB 8.5, BB 8, SB 7";
    QTest::newRow("three players from the small blind, Mucklet twice round")
        << 3 << "SB" << "10" << "0" << "M MB MI M MB MI" << "BTN 9.5, BB 9.5, SB 8.5, BTN 8, BB 8, SB 7";
    // From SB a win brings two antes and the big blind, 0.2 + 1, because the small blind was the
    // player's own.
    QTest::newRow("three players, Jamlet from the small blind, then folds")
        << 3 << "SB" << "10" << "10" << "J MB MI" << "BTN 11.2, BB 11.1, SB 10";
    QTest::newRow("three players from the Button, Jamlet round and a fold")
        << 3 << "BTN" << "10" << "12.5" << "JB JI J MB" << "BB 11.8, SB 12.5, BTN 13.8, BB 13.6";
    QTest::newRow("four players from the small blind, Mucklet round")
        << 4 << "SB" << "10" << "0" << "M M MB MI M" << "BTN 9.5, CO 9.5, BB 9.5, SB 8.5, BTN 8";
    // 10 + 0.75 + 1.5 = 12.25; less the ante 12; plus 0.75 + 0.5 is 13.25; plus 0.75 + 1 is 15.
    QTest::newRow("four players from the Button, mixed")
        << 4 << "BTN" << "10" << "25" << "J MB JI J" << "CO 12.3, BB 12, SB 13.3, BTN 15";
    QTest::newRow("four players from the first seat")
        << 4 << "CO" << "10" << "10" << "MB MI M M MB" << "BB 9.9, SB 8.8, BTN 8.2, CO 8.1, BB 8";
    QTest::newRow("nine players, Jamlet from the small blind") << 9 << "SB" << "10" << "10" << "J" << "BTN 11.8";
    // lastBigBlind is also -1 before a walk, so that value alone cannot mean that none has begun.
    // Taken for a fresh start, the last step would give 0.5 - 0.5 = 0 instead of -1.5.
    QTest::newRow("a stack that lands on -1 walks on from there")
        << 2 << "SB" << "0.5" << "0" << "MB MI MB" << "BB 0, SB -1, BB -1.5";
    // Nine players have no UTG+3. Counted as SB, the hand costs 0.1 + 0.5 and BTN is next.
    QTest::newRow("seat not at this table counts as the last seat")
        << 9 << "UTG+3" << "10" << "10" << "M" << "BTN 9.4";
    QTest::newRow("no ante: only the small blind costs")
        << 6 << "SB" << "20" << "0" << "M M M M MB MI"
        << "BTN 19.5, CO 19.5, HJ 19.5, LJ 19.5, BB 19.5, SB 18.5";
    // Each step works on the kept value: 9.75 less 0.125 is 9.625, shown as 9.6. Working from the
    // shown 9.8 would give 9.7.
    QTest::newRow("halves round up") << 9 << "HJ" << "10" << "12.5" << "M M M M"
                                     << "LJ 9.9, UTG+2 9.8, UTG+1 9.6, UTG 9.5";
    // 1.4 - 0.25 has no exact binary form and can fall just under 1.15, yet it must round to 1.2;
    // likewise 0.65 to 0.7.
    QTest::newRow("a half the sums leave a hair below") << 9 << "HJ" << "1.4" << "25" << "M M M"
                                                        << "LJ 1.2, UTG+2 0.9, UTG+1 0.7";
    // 0.3 - 0.25 - 0.5 = -0.45, and the half goes up towards zero.
    QTest::newRow("below zero") << 9 << "SB" << "0.3" << "25" << "M" << "BTN -0.4";
}

void TestLocalDataManager::walk()
{
    QFETCH(int, players);
    QFETCH(QString, seat);
    QFETCH(QString, stack);
    QFETCH(QString, ante);
    QFETCH(QString, steps);
    QFETCH(QString, expected);

    LocalDataManager &state = situation(players, seat, stack, ante);
    QStringList taken;
    for (const QString &step : steps.split(QLatin1Char(' '))) {
        const bool mucklet = step.startsWith(QLatin1Char('M'));
        QString at;
        QString bigBlinds;
        // An ordinary hand, possible while there is a seat before the current one. The stack is
        // asked for after the move but is charged for the seat just left: from SB to BTN it loses
        // the small blind.
        if (step.size() == 1) {
            QVERIFY2(state.getShoveNextPositionEnabled(), qPrintable(step + " at the first seat"));
            at = state.getNextPlayer();
            QCOMPARE(state.lastShovePosition(), at);
            bigBlinds = mucklet ? state.getMuckletBigBlind() : state.getJamletBigBlind();
        } else if (step.endsWith(QLatin1Char('B'))) {
            // There is no earlier seat, so getNextPlayer is not called and just the stack changes.
            // The test writes BB itself.
            QVERIFY2(!state.getShoveNextPositionEnabled(), qPrintable(step + " before the first seat"));
            at = QStringLiteral("BB");
            bigBlinds = mucklet ? state.getMuckletBigBlind() : state.getJamletBigBlind();
        } else {
            // The stack call puts the walk on BB, and from there getNextPlayer leads to SB. The
            // checks on both sides of it hold this order.
            bigBlinds = mucklet ? state.getMuckletBigBlindInfinite() : state.getJamletBigBlindInfinite();
            QCOMPARE(state.lastShovePosition(), QStringLiteral("BB"));
            at = state.getNextPlayer();
            QCOMPARE(state.lastShovePosition(), at);
        }
        taken.append(at + QLatin1Char(' ') + bigBlinds);
    }
    QCOMPARE(taken.join(QStringLiteral(", ")), expected);
}

void TestLocalDataManager::resetStartsTheWalkAgain()
{
    LocalDataManager &state = situation(9, QStringLiteral("HJ"), QStringLiteral("10"), QStringLiteral("12.5"));
    state.getNextPlayer();
    QCOMPARE(state.getMuckletBigBlind(), QStringLiteral("9.9"));
    QCOMPARE(state.lastBigBlind(), 9.875);  // kept unrounded
    state.getNextPlayer();
    state.getJamletBigBlind();
    QCOMPARE(state.lastShovePosition(), QStringLiteral("UTG+2"));

    QVERIFY(state.walkStarted());

    state.reset();
    QVERIFY(!state.walkStarted());
    QCOMPARE(state.lastBigBlind(), -1.0);
    QCOMPARE(state.lastShovePosition(), QString());
    // The two steps ended on UTG+2, which is at 2 counted from UTG at 0. The reset clears the
    // seat's name but this index is expected to remain.
    QCOMPARE(state.lastShovePositionIndex(), 2);
    // The pot an uncontested win is measured by: eight other antes of 0.125 and 1.5 in blinds, 2.5
    // in all.
    QCOMPARE(state.anteBigBlind(), 8 * 0.125 + 1.5);

    // The seat set by situation survives the reset, so the walk leaves from HJ again.
    QCOMPARE(state.getNextPlayer(), QStringLiteral("LJ"));
    QCOMPARE(state.getMuckletBigBlind(), QStringLiteral("9.9"));
    QCOMPARE(state.getPositionFullLabel(), QStringLiteral("Lojack"));
}

// The choices are p values, 10 minus the player count: 7, 0 and 2 stand for 3, 10 and 8 players.
// The short list must come out largest first, and the largest becomes the table size; with none
// chosen it is 0.
void TestLocalDataManager::updatePlayerArray_data()
{
    QTest::addColumn<QList<int>>("defaultPlayers");
    QTest::addColumn<QString>("shortList");
    QTest::addColumn<int>("totalPlayers");

    QTest::newRow("unsorted") << QList<int>{7, 0, 2} << "10,8,3,..." << 10;
    QTest::newRow("first-run five") << QList<int>{0, 1, 2, 3, 4} << "10,9,8,7,6,..." << 10;
    QTest::newRow("smallest table only") << QList<int>{8} << "2,..." << 2;
    QTest::newRow("largest chosen is six") << QList<int>{8, 4, 6} << "6,4,2,..." << 6;
    QTest::newRow("none chosen") << QList<int>{} << "..." << 0;
}

void TestLocalDataManager::updatePlayerArray()
{
    QFETCH(QList<int>, defaultPlayers);
    QFETCH(QString, shortList);
    QFETCH(int, totalPlayers);

    SettingsManager &settings = SettingsManager::getInstance();
    // The choice is placed both in the selected index and in the cached setting, because
    // initialiseData must leave the two sorted alike.
    settings.setPlayerSelectedIndex(defaultPlayers);
    settings.cacheSetting(SettingsType::DEFAULT_PLAYERS, QVariant::fromValue(defaultPlayers));

    LocalDataManager &state = LocalDataManager::getInstance();
    state.initialiseData();
    QCOMPARE(labels(state.playerArraySmall()), shortList);
    QCOMPARE(state.totalPlayers(), totalPlayers);
    // The closing "..." row is no table size and carries -1 instead of a position.
    QCOMPARE(state.playerArraySmall().last().p, -1);

    QList<int> sorted = defaultPlayers;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(settings.getCacheSetting(SettingsType::DEFAULT_PLAYERS).value<QList<int>>(), sorted);
    QCOMPARE(settings.playerSelectedIndex(), sorted);
}

// Smaller tables lose the seats before LJ from the back: UTG+3, UTG+2, UTG+1, then UTG at six
// players, and after that LJ. BB is no shoving seat, so ten players have nine entries.
void TestLocalDataManager::seatsInPlay_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("seats");
    QTest::newRow("10") << 10 << "UTG,UTG+1,UTG+2,UTG+3,LJ,HJ,CO,BTN,SB";
    QTest::newRow("9") << 9 << "UTG,UTG+1,UTG+2,LJ,HJ,CO,BTN,SB";
    QTest::newRow("8") << 8 << "UTG,UTG+1,LJ,HJ,CO,BTN,SB";
    QTest::newRow("7") << 7 << "UTG,LJ,HJ,CO,BTN,SB";
    QTest::newRow("6") << 6 << "LJ,HJ,CO,BTN,SB";
    QTest::newRow("5") << 5 << "HJ,CO,BTN,SB";
    QTest::newRow("4") << 4 << "CO,BTN,SB";
    QTest::newRow("3") << 3 << "BTN,SB";
    QTest::newRow("2") << 2 << "SB";
}

void TestLocalDataManager::seatsInPlay()
{
    QFETCH(int, players);
    QFETCH(QString, seats);
    const LocalDataManager &state = LocalDataManager::getInstance();
    const OptionTable rows = state.shovePositionsFor(10 - players);
    QCOMPARE(codes(rows), seats);
    // Compares records, not just codes: the full table must hold exactly one equal row.
    for (const OptionRecord &row : rows)
        QCOMPARE(state.shovePositionArray().count(row), 1);
}

// A seat without a row gets the first row's label: UTG among six players reads Lojack, and a
// caller not set or not listed reads Under the Gun +1. The walk differs, counting an unknown seat
// as the last one.
void TestLocalDataManager::fullLabels()
{
    LocalDataManager &state = situation(6, QStringLiteral("CO"), QStringLiteral("10"), QStringLiteral("0"));
    QCOMPARE(state.getShovePositionFullLabel(), QStringLiteral("Cut Off"));
    state.setPlayerPosition(QStringLiteral("UTG"));
    QCOMPARE(state.getShovePositionFullLabel(), QStringLiteral("Lojack"));

    QCOMPARE(state.getCallPositionFullLabel(), QStringLiteral("Under the Gun +1"));
    state.setCallPosition(QStringLiteral("BB"));
    QCOMPARE(state.getCallPositionFullLabel(), QStringLiteral("Big Blind"));
    state.setCallPosition(QStringLiteral("UTG"));
    QCOMPARE(state.getCallPositionFullLabel(), QStringLiteral("Under the Gun +1"));

    state.setPlayerPosition(QStringLiteral("SB"));
    QVERIFY(state.getShoveNextPositionEnabled());
    QCOMPARE(state.getPositionFullLabel(), QStringLiteral("Small Blind"));
    // This puts the walk on BB, which has no row among the shoving seats, so the label becomes
    // empty.
    state.getMuckletBigBlindInfinite();
    QCOMPARE(state.getPositionFullLabel(), QString());
}

void TestLocalDataManager::valueTables()
{
    const LocalDataManager &state = LocalDataManager::getInstance();
    QCOMPARE(labels(state.playerfull()), QStringLiteral("10,9,8,7,6,5,4,3,2,..."));
    // The tenth row is the "..." entry with data 0, so the rule is checked for the nine table
    // sizes.
    for (const OptionRecord &row : state.playerfull().first(9))
        QCOMPARE(row.p, 10 - row.data.toInt());
    QCOMPARE(state.playerfull().last().data, QVariant(0));

    QCOMPARE(codes(state.callerPositionArray()), QStringLiteral("UTG+1,UTG+2,UTG+3,LJ,HJ,CO,BTN,SB,BB"));
    // The caller list is the shove list without UTG and with BB added at the end.
    QCOMPARE(state.callerPositionArray().first(8), state.shovePositionArray().mid(1));
    for (const OptionRecord &row : state.shovePositionArray() + state.callerPositionArray())
        QCOMPARE(row.abbrlabel, row.data.toString());

    // Three notations for the same five antes: 12.5% is 1/8 of the big blind and 1/4 of the small
    // blind. The loop below holds them to the same stored data, so switching notation keeps the
    // ante.
    QCOMPARE(labels(state.anteSizePercentileArray()), QStringLiteral("None,10%,12.5%,16.67%,25%"));
    QCOMPARE(labels(state.anteSizeFractionBBArray()), QStringLiteral("None,1/10,1/8,1/6,1/4"));
    QCOMPARE(labels(state.anteSizeFractionSBArray()), QStringLiteral("None,1/5,1/4,1/3,1/2"));
    for (const OptionTable *table : {&state.anteSizeFractionBBArray(), &state.anteSizeFractionSBArray()})
        for (qsizetype i = 0; i < table->size(); ++i)
            QCOMPARE(table->at(i).data, state.anteSizePercentileArray().at(i).data);
    QCOMPARE(state.anteSizePercentileArray().first().data.typeId(), QMetaType::Int);
    // A sixth is shown as 16.67% but stored as 16.666, the text that database rows are matched by.
    QCOMPARE(codes(state.anteSizePercentileArray()), QStringLiteral("0,10,12.5,16.666,25"));
}

QTEST_GUILESS_MAIN(TestLocalDataManager)
#include "tst_localdatamanager.moc"

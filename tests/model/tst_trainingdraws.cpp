/*
 * Checks the random dealing and question drawing of the training, and its fixed sums for pots and
 * scores. Single random results can't be foreseen, so hands and questions are drawn many times
 * from a RandomSource with a fixed seed, gathered in sets, and the whole sets compared with the
 * expected ones. Dealing works on range texts alone, while question drawing reads its limits from
 * SettingsManager, which has to be filled first. The scoring tests use no randomness and compare
 * finished texts and totals.
 */
#include "TestEnvironment.h"
#include "model/managers/SettingsManager.h"
#include "model/training/HandDealer.h"
#include "model/training/TrainingQuestionDraw.h"
#include "model/training/TrainingScoring.h"
#include "types/SettingsType.h"
#include "utils/RandomSource.h"

#include <QtTest>

#include <set>

namespace {

// The class of two cards: "AKs", "AKo" or "AA".
QString handClass(const QString &card1, const QString &card2)
{
    // A card is its rank character followed by its suit character. cardStack has to list the ranks
    // from the ace down, as the swap puts the rank found earlier there in front: Ks and As give A
    // before K, and the equal suits make it AKs. Pairs return before a suffix is added.
    const QString ranks = HandDealer::cardStack();
    QString high = card1.left(1), low = card2.left(1);
    if (ranks.indexOf(low) < ranks.indexOf(high))
        std::swap(high, low);
    if (high == low)
        return high + low;
    return high + low + (card1[1] == card2[1] ? "s" : "o");
}

// std::set orders by character code, so digits come before letters and K9o, KJo, KTo is ascending.
// Expected lists have to be written in that order or the comparison fails.
QStringList sorted(const std::set<QString> &hands)
{
    return QStringList(hands.begin(), hands.end());
}

}  // namespace

class TestTrainingDraws : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every data row, not just every test function, so each row starts by
    // initialising the settings again.
    void init()
    {
        TestEnvironment::resetApp();
        TestEnvironment::failOnWarnings();
        SettingsManager::getInstance().initialiseSettings();
    }
    void cleanup() { TestEnvironment::resetApp(); }

    void aHandIsDealtNextToTheEdgeOfItsGroup_data();
    void aHandIsDealtNextToTheEdgeOfItsGroup();
    void aGroupThatIsNoHandDealsNothing_data();
    void aGroupThatIsNoHandDealsNothing();
    void membershipDecidesOnARangeWithGaps_data();
    void membershipDecidesOnARangeWithGaps();
    void questionsAreDrawnFromTheSettings_data();
    void questionsAreDrawnFromTheSettings();
    void drawsOfHundredthsRoundToTenths_data();
    void drawsOfHundredthsRoundToTenths();
    void thePotOfEachKindOfQuestion_data();
    void thePotOfEachKindOfQuestion();
    void theResultsOfARun_data();
    void theResultsOfARun();
    void aSeedFixesEveryDraw();
};

void TestTrainingDraws::aHandIsDealtNextToTheEdgeOfItsGroup_data()
{
    // Each side holds up to three classes, counted from the group's lower edge: 77+ gives 77, 88,
    // 99 inside and 66, 55, 44 outside. Where one side has no hand, its list is empty and the
    // other side is dealt each time.
    QTest::addColumn<QString>("token");
    QTest::addColumn<QStringList>("inside");
    QTest::addColumn<QStringList>("outside");
    // Sorted as QStringList sorts.
    QTest::newRow("A2s+: a deuce below, so always inside") << "A2s+" << QStringList{"A2s", "A3s", "A4s"} << QStringList{};
    QTest::newRow("77+") << "77+" << QStringList{"77", "88", "99"} << QStringList{"44", "55", "66"};
    QTest::newRow("33+: only 22 below") << "33+" << QStringList{"33", "44", "55"} << QStringList{"22"};
    QTest::newRow("K9o+") << "K9o+" << QStringList{"K9o", "KJo", "KTo"} << QStringList{"K6o", "K7o", "K8o"};
    QTest::newRow("KQs: nothing between") << "KQs" << QStringList{"KQs"} << QStringList{"K9s", "KJs", "KTs"};
    QTest::newRow("AA: nothing above, so always outside") << "AA" << QStringList{} << QStringList{"JJ", "KK", "QQ"};
}

void TestTrainingDraws::aHandIsDealtNextToTheEdgeOfItsGroup()
{
    QFETCH(QString, token);
    QFETCH(QStringList, inside);
    QFETCH(QStringList, outside);

    RandomSource random(7);
    // An answerType of 1 marks a hand dealt from inside the group. The fixed seed makes the 400
    // deals repeat exactly, and they must be enough for each of at most six classes to turn up, as
    // the sets are compared for equality.
    std::set<QString> dealtInside, dealtOutside;
    for (int deal = 0; deal < 400; ++deal) {
        const std::optional<HandDealer::Hand> hand = HandDealer::setUpAnswer(token, random);
        QVERIFY(hand);
        QCOMPARE(hand->token, token);
        QVERIFY2(hand->card1 != hand->card2, qPrintable(hand->card1));
        // Suited groups give one suit, pairs and offsuit groups two.
        QCOMPARE(hand->card1[1] == hand->card2[1], token.contains('s'));
        (hand->answerType == 1 ? dealtInside : dealtOutside).insert(handClass(hand->card1, hand->card2));
    }
    QCOMPARE(sorted(dealtInside), inside);
    QCOMPARE(sorted(dealtOutside), outside);
}

void TestTrainingDraws::aGroupThatIsNoHandDealsNothing_data()
{
    QTest::addColumn<QString>("token");
    // Dealt, the first would have given the same card twice.
    QTest::newRow("ranks the wrong way round") << "KAs";
    QTest::newRow("one rank") << "A";
    QTest::newRow("no rank") << "x5s";
    QTest::newRow("nothing") << "";
}

void TestTrainingDraws::aGroupThatIsNoHandDealsNothing()
{
    QFETCH(QString, token);
    // A bad group has to be refused whatever the random numbers are, so a single refused deal
    // would prove little.
    RandomSource random(5);
    for (int deal = 0; deal < 50; ++deal)
        QVERIFY(!HandDealer::setUpAnswer(token, random));
}

void TestTrainingDraws::membershipDecidesOnARangeWithGaps_data()
{
    QTest::addColumn<QString>("range");
    QTest::addColumn<QStringList>("hands");  // every class of the range
    QTest::newRow("suited gap") << "A9s+,A5s" << QStringList{"AKs", "AQs", "AJs", "ATs", "A9s", "A5s"};
    QTest::newRow("pair gap") << "99+,66" << QStringList{"AA", "KK", "QQ", "JJ", "TT", "99", "66"};
    // Dealt with its blanks dropped, judged the same way.
    QTest::newRow("blanks") << "99+, 66 ,A5s" << QStringList{"AA", "KK", "QQ", "JJ", "TT", "99", "66", "A5s"};
}

// Dealt next to one group, a hand may fall in another group or in a gap: it
// is right to act exactly when the hand is in the range.
void TestTrainingDraws::membershipDecidesOnARangeWithGaps()
{
    QFETCH(QString, range);
    QFETCH(QStringList, hands);

    RandomSource random(11);
    // Counts the hands whose dealt side disagrees with the range. Next to 99+ the hands outside
    // are 88, 77 and 66, but in "99+,66" the last is a group of its own: it is dealt as outside
    // and is still a member.
    int judgedAgainstTheirGroup = 0;
    for (int deal = 0; deal < 300; ++deal) {
        const std::optional<HandDealer::Hand> hand = HandDealer::setUpAnswer(range, random);
        QVERIFY(hand);
        // The expected answer comes from the written-out class list, so inRange isn't checked
        // against its own reading of the range text.
        const bool member = hands.contains(handClass(hand->card1, hand->card2));
        QCOMPARE(HandDealer::inRange(range, hand->card1, hand->card2), member);
        if (member != (hand->answerType == 1))
            ++judgedAgainstTheirGroup;
    }
    // The gaps were dealt into, so the dealing's own side would have misled.
    QVERIFY(judgedAgainstTheirGroup > 0);
    // A card that can't be read throws rather than counting as a hand out of the range.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, HandDealer::inRange(range, "As", "X2"));
}

void TestTrainingDraws::questionsAreDrawnFromTheSettings_data()
{
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<int>("total");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QList<double>>("antes");
    QTest::addColumn<QList<int>>("players");
    QTest::addColumn<QStringList>("kinds");

    using namespace SettingsType;
    // The base that the other rows copy and change. Question type 0 mixes both kinds, 1 gives
    // shoves and 2 gives calls. An ante of -1 draws from all five antes, while 12.5 is used as it
    // stands.
    const QVariantMap set{{TRAINING_RANDOM, false},        {TRAINING_PLAYER, 6},
                          {TRAINING_ANTES, 12.5},          {TRAINING_BLINDS_START, 5.0},
                          {TRAINING_BLINDS_ENDS, 10.0},    {TRAINING_QUESTION_TYPE, 1},
                          {TRAINING_QUESTION_TOTAL, 25}};
    // Ascending, since it is compared with the contents of a std::set.
    const QList<double> allAntes{0, 10, 12.5, 16.666, 25};
    QTest::newRow("set run") << set << 25 << 5.0 << 10.0 << QList<double>{12.5} << QList<int>{6} << QStringList{"Shove"};

    QVariantMap mixed = set;
    mixed[TRAINING_ANTES] = -1;
    mixed[TRAINING_QUESTION_TYPE] = 0;
    mixed[TRAINING_BLINDS_START] = 7.3;
    mixed[TRAINING_BLINDS_ENDS] = 7.5;
    QTest::newRow("mixed antes and kinds, a narrow band")
        << mixed << 25 << 7.3 << 7.5 << allAntes << QList<int>{6} << QStringList{"Call", "Shove"};

    QVariantMap calls = set;
    calls[TRAINING_QUESTION_TYPE] = 2;
    calls[TRAINING_QUESTION_TOTAL] = 0;
    QTest::newRow("calls; no total gives ten") << calls << 10 << 5.0 << 10.0 << QList<double>{12.5} << QList<int>{6}
                                               << QStringList{"Call"};

    // The store's first-run value of the question type is true, which counts as 1.
    QVariantMap stored = set;
    stored[TRAINING_QUESTION_TYPE] = true;
    QTest::newRow("a stored true gives shoves") << stored << 25 << 5.0 << 10.0 << QList<double>{12.5}
                                                << QList<int>{6} << QStringList{"Shove"};

    QVariantMap random = set;
    // The other settings stay as in the base row, which shows that a random run ignores them: 6
    // players become 2 to 10, the band of 5 to 10 BB becomes 1 to 25, and 25 questions become ten.
    random[TRAINING_RANDOM] = true;
    QTest::newRow("random run: ten questions, whatever was chosen")
        << random << 10 << 1.0 << 25.0 << allAntes << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}
        << QStringList{"Call", "Shove"};
}

void TestTrainingDraws::questionsAreDrawnFromTheSettings()
{
    QFETCH(QVariantMap, settings);
    QFETCH(int, total);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QList<double>, antes);
    QFETCH(QList<int>, players);
    QFETCH(QStringList, kinds);

    SettingsManager &store = SettingsManager::getInstance();
    // The draw takes the store itself, so the row's values have to be in it before the first
    // question.
    for (auto it = settings.begin(); it != settings.end(); ++it)
        store.cacheSetting(it.key(), it.value());

    RandomSource random(3);
    std::set<double> seenStacks, seenAntes;
    std::set<int> seenPlayers;
    std::set<QString> seenKinds;
    // The widest band, 1 to 25 BB, has 241 stacks in tenths, so 3000 draws come to about twelve
    // for each. Far fewer could miss a value and fail the count below.
    for (int draw = 0; draw < 3000; ++draw) {
        const TrainingQuestion question = TrainingQuestionDraw::draw(store, random);
        QCOMPARE(question.total, total);
        QVERIFY(question.stack >= low && question.stack <= high);
        QCOMPARE(question.stack * 10, std::round(question.stack * 10));
        seenStacks.insert(question.stack);
        seenAntes.insert(question.ante);
        seenPlayers.insert(question.players);
        seenKinds.insert(question.kind);
    }
    // Both ends of the band come up, and every value between in tenths.
    QCOMPARE(*seenStacks.begin(), low);
    QCOMPARE(*seenStacks.rbegin(), high);
    // From 5 to 10 BB there are 51 tenths with both ends, and from 7.3 to 7.5 there are three.
    // Rounding takes out the floating-point error of the difference before the cast to int.
    QCOMPARE(int(seenStacks.size()), int(std::round((high - low) * 10)) + 1);
    QCOMPARE(QList<double>(seenAntes.begin(), seenAntes.end()), antes);
    QCOMPARE(QList<int>(seenPlayers.begin(), seenPlayers.end()), players);
    QCOMPARE(sorted(seenKinds), kinds);
}

void TestTrainingDraws::drawsOfHundredthsRoundToTenths_data()
{
    // The input is the stack in hundredths of a big blind: 725 is 7.25 BB, or 72.5 tenths, and
    // goes to 73 tenths. That row also tells rounding halves up from rounding them to even, which
    // would give 7.2.
    QTest::addColumn<double>("hundredths");
    QTest::addColumn<double>("stack");
    QTest::newRow("72.5 rounds up") << 725.0 << 7.3;
    QTest::newRow("72.4 rounds down") << 724.0 << 7.2;
    QTest::newRow("low end") << 100.0 << 1.0;
    QTest::newRow("high end") << 2500.0 << 25.0;
    QTest::newRow("a half to a whole") << 995.0 << 10.0;
}

void TestTrainingDraws::drawsOfHundredthsRoundToTenths()
{
    QFETCH(double, hundredths);
    QFETCH(double, stack);
    QCOMPARE(TrainingQuestionDraw::stackOf(hundredths), stack);
}

void TestTrainingDraws::thePotOfEachKindOfQuestion_data()
{
    // The pot is the shover's stack, one ante per player and the blinds. HJ with 8 BB at nine
    // players gives 8 + 9 * 0.125 + 1.5 = 10.625. When the small blind shoves, only the big blind
    // is added: 8 + 1.125 + 1 = 10.125. A caller adds nothing: against the CO's shove it is 7.5 +
    // 0.6 + 1.5 = 9.6.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("players");
    QTest::addColumn<double>("ante");
    QTest::addColumn<double>("stack");
    QTest::addColumn<QString>("shover");
    QTest::addColumn<QString>("caller");
    QTest::addColumn<QString>("info");
    QTest::newRow("shove") << "Shove" << 9 << 12.5 << 8.0 << "HJ" << "" << "10.625 BB\n0.125 BB";
    // The small blind's stack already holds its half blind.
    QTest::newRow("shove from the small blind") << "Shove" << 9 << 12.5 << 8.0 << "SB" << "" << "10.125 BB\n0.125 BB";
    QTest::newRow("small blind, four players, no ante") << "Shove" << 4 << 0.0 << 10.5 << "SB" << ""
                                                        << "11.500 BB\n0.000 BB";
    QTest::newRow("small blind heads-up") << "Shove" << 2 << 12.5 << 13.1 << "SB" << "" << "14.350 BB\n0.125 BB";
    QTest::newRow("big blind calls the small blind") << "Call" << 9 << 0.0 << 8.0 << "SB" << "BB" << "9.000 BB\n0.000 BB";
    QTest::newRow("any other call") << "Call" << 6 << 10.0 << 7.5 << "CO" << "BB" << "9.600 BB\n0.100 BB";
    QTest::newRow("a call from the small blind") << "Call" << 3 << 16.666 << 4.0 << "BTN" << "SB"
                                                 << "6.000 BB\n0.167 BB";
}

void TestTrainingDraws::thePotOfEachKindOfQuestion()
{
    QFETCH(QString, kind);
    QFETCH(int, players);
    QFETCH(double, ante);
    QFETCH(double, stack);
    QFETCH(QString, shover);
    QFETCH(QString, caller);
    QFETCH(QString, info);
    const double pot = TrainingScoring::pot(kind, players, ante, stack, shover, caller);
    // Compared as text with three decimals, which absorbs the odd ante: three players at 16.666 %
    // pay 0.49998, and the pot of 5.99998 reads 6.000.
    QCOMPARE(TrainingScoring::potInfo(pot, ante), info);
}

void TestTrainingDraws::theResultsOfARun_data()
{
    // An answer is worth 200 points and each second under 200 adds one: 7 correct give 1400, 95
    // seconds give 200 - 95 = 105, together 1505. From 200 seconds on the bonus is 0 and doesn't
    // turn negative.
    QTest::addColumn<double>("correct");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("results");
    QTest::addColumn<int>("finalScore");
    QTest::newRow("7 of 10 in 95 s") << 7.0 << 95
                                     << "Correct - 7<br />Incorrect - 3<br />Total Points - 1400<br /><br />"
                                        "Time - 01:35<br />Time Bonus - 105"
                                     << 1505;
    QTest::newRow("10 of 10 in 250 s: no bonus")
        << 10.0 << 250
        << "Correct - 10<br />Incorrect - 0<br />Total Points - 2000<br /><br />Time - 04:10<br />Time Bonus - 0"
        << 2000;
    QTest::newRow("exactly 200 s: no bonus either")
        << 4.0 << 200
        << "Correct - 4<br />Incorrect - 6<br />Total Points - 800<br /><br />Time - 03:20<br />Time Bonus - 0" << 800;
}

void TestTrainingDraws::theResultsOfARun()
{
    QFETCH(double, correct);
    QFETCH(int, seconds);
    QFETCH(QString, results);
    QFETCH(int, finalScore);
    // The points printed in the results leave the time bonus out; the final score adds it.
    const int score = int(correct) * TrainingScoring::kPointsPerAnswer;
    QCOMPARE(TrainingScoring::results(correct, 10, score, seconds), results);
    QCOMPARE(score + TrainingScoring::timeBonus(seconds), finalScore);
}

void TestTrainingDraws::aSeedFixesEveryDraw()
{
    // The second source starts from another seed, so equal numbers show that seed() replaces the
    // state it was built with.
    RandomSource first(42), second(7);
    second.seed(42);
    for (int i = 0; i < 50; ++i) {
        const double r = first.generateDouble();
        QCOMPARE(second.generateDouble(), r);
        QVERIFY(r >= 0 && r < 1);
    }
}

QTEST_MAIN(TestTrainingDraws)
#include "tst_trainingdraws.moc"

/*
 * Runs the training quiz in the whole application and checks the range chart shown after each
 * answer. The settings are cached first, then two notifications start the quiz, and the loop
 * answers six questions while waiting for the Question and Reveal states in turn. Each round works
 * out the dealt hand from the hero's cards and compares it with the one ringed cell, and the lit
 * cells with a fixed range.
 */
#include "AppHarness.h"
#include "ApplicationFacade.h"
#include "Jamlet.h"
#include "Pointer.h"
#include "TestEnvironment.h"
#include "TrainingRun.h"
#include "events/ApplicationEvent.h"
#include "model/managers/SettingsManager.h"
#include "types/SettingsType.h"
#include "view/components/Picture.h"
#include "view/components/RangeChart.h"
#include "view/components/ToggleButton.h"
#include "view/components/TrainingPods.h"
#include "view/components/TrainingTableArea.h"
#include "view/components/TrainingView.h"

#include <QtTest>

namespace {

using State = TrainingViewMediator::State;

// The hand class two cards make, as the chart names it: "77", "AQs", "AQo".
QString handOf(const QString &card1, const QString &card2)
{
    // Ranks stand from highest to lowest, so a smaller index is the higher card. "9h" and "Ah"
    // have indexes 5 and 0, are swapped, and give "A9s".
    const QString ranks = QStringLiteral("AKQJT98765432");
    QString high = card1.left(1);
    QString low = card2.left(1);
    if (ranks.indexOf(low) < ranks.indexOf(high))
        std::swap(high, low);
    // A pair returns before the suffix is chosen, since it is neither suited nor offsuit.
    if (high == low)
        return high + low;
    return high + low + (card1.mid(1) == card2.mid(1) ? "s" : "o");
}

}  // namespace

class TestTrainingRevealChart : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestEnvironment::failOnWarnings();
        m_app = std::make_unique<AppHarness>();
        QVERIFY(m_app->start());
    }
    // QtTest calls this after a failed test too, so the application is gone before init() starts
    // the next one.
    void cleanup() { m_app.reset(); }

    // Five players, BTN calling CO's all-in of 7 big blinds at ante 16.666:
    // the fixture holds the one range 77+,ATs+,AQo+ for it.
    void revealShowsTheRangeWithTheDealtHandRinged()
    {
        using namespace SettingsType;
        const QVariantMap keys{
            {TRAINING_RANDOM, false},        {TRAINING_PLAYER, 5},        {TRAINING_ANTES, 16.666},
            {TRAINING_BLINDS_START, 7.0},    {TRAINING_BLINDS_ENDS, 7.0}, {TRAINING_QUESTION_TYPE, 2},
            {TRAINING_QUESTION_TOTAL, 10},
        };
        // Start as the training settings' Start does, with settings its
        // slider cannot give (a band of one stack).
        m_app->root()->randomSource().seed(11);
        // Cached before the notifications, so the settings are in place when the quiz is prepared.
        for (auto it = keys.begin(); it != keys.end(); ++it)
            SettingsManager::getInstance().cacheSetting(it.key(), it.value());
        ApplicationFacade::getInstance().sendNotification(ApplicationEvent::HIDE_MAIN_VIEW);
        ApplicationFacade::getInstance().sendNotification(ApplicationEvent::PREPARE_TRAINING);
        QVERIFY(QTest::qWaitFor([] { return TrainingRun::view() && TrainingRun::mediator(); }, 5000));
        TrainingView *quiz = TrainingRun::view();
        QVERIFY(quiz && quiz->revealchart());
        RangeChart *chart = quiz->revealchart();
        // 77+ gives eight pairs, ATs+ four suited hands and AQo+ two offsuit ones, 14 in all.
        // Sorted, because the cells are read in the chart's order.
        QStringList range{"AA", "KK", "QQ", "JJ", "TT", "99", "88", "77", "AKs", "AQs", "AJs", "ATs", "AKo", "AQo"};
        range.sort();

        bool sawInside = false;
        bool sawOutside = false;
        // Six of the ten questions, so the quiz does not run out inside the loop.
        for (int question = 0; question < 6; ++question) {
            QVERIFY(TrainingRun::waitForState(State::Question));
            QVERIFY(!quiz->middlerangegroup()->isVisible());
            QString hand;
            for (TrainingPods *pod : quiz->playertable()->pods())
                if (pod->kind() == TrainingPods::Kind::Hero)
                    hand = handOf(pod->data().card1, pod->data().card2);
            // Without a hero pod the hand would be empty; this stops the test before it is
            // compared.
            QVERIFY(!hand.isEmpty());

            // Acting is right exactly when the dealt hand is in the range.
            Pointer::click(quiz->option1());
            QVERIFY(TrainingRun::waitForState(State::Reveal));
            QVERIFY(chart->isVisible());
            // Index 168 is the last of 13 by 13 cells. The loop below dereferences each cell, so
            // it must not start before they exist.
            QVERIFY(QTest::qWaitFor([chart] { return chart->cell(168) != nullptr; }, 5000));
            QStringList lit;
            QStringList ringed;
            for (int i = 0; i < 169; ++i) {
                if (chart->cell(i)->inRange())
                    lit << chart->cell(i)->label();
                if (chart->cell(i)->dealt())
                    ringed << chart->cell(i)->label();
            }
            lit.sort();
            QCOMPARE(lit, range);
            // Comparing the whole list also proves that no second cell is ringed.
            QCOMPARE(ringed, QStringList{hand});
            const bool inside = chart->cell(hand)->inRange();
            QCOMPARE(quiz->resultText().contains("Correct"), inside);
            (inside ? sawInside : sawOutside) = true;

            // In the Reveal state the same button leads on to the next question, which the top of
            // the loop waits for.
            Pointer::click(quiz->option1());
        }
        // Without hands of both kinds the "Correct" check would have been tried in one direction
        // only. Changing the seed can bring this about.
        QVERIFY2(sawInside && sawOutside, "the seed deals hands on both sides of the range");
    }

private:
    std::unique_ptr<AppHarness> m_app;
};

QTEST_MAIN(TestTrainingRevealChart)
#include "tst_trainingrevealchart.moc"

#pragma once

#include "BaseMediator.h"
#include "model/Responder.h"
#include "model/ShippedPlay.h"
#include "model/training/DecisionWorth.h"
#include "model/training/TrainingQuestionDraw.h"

#include <QTimer>
#include <QVariantMap>

#include <optional>

class Picture;
class RandomSource;
class TrainingView;

// The training quiz's logic. A run draws each question from the stored
// training settings, asks the range database for every row of that
// situation, draws one row and deals the hero a hand next to the edge of its
// range; the player acts or folds, sees whether that was right and the whole
// range, and after the last question the results with the time bonus and the
// high score. Leaving always asks first.
//
// Whether an answer is right is decided by the dealt hand's membership of
// the row's range, not by the side of the group it was dealt next to: a range
// with gaps ("A9s+,A5s") has hands next to a group's edge on the other side.
class TrainingViewMediator : public BaseMediator
{
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("TrainingViewMediator");

    // NoRanges and Unreadable end a run that cannot go on: the settings have
    // no ranges, or the range database cannot be read.
    enum class State { Loading, Question, Reveal, Waiting, Results, Confirm, NoRanges, Unreadable, Closed };
    Q_ENUM(State)

    // Answers in a row without a question to ask before the quiz stops
    // drawing and says the settings have no ranges.
    static constexpr int kMaxEmptyAnswers = 20;

    explicit TrainingViewMediator(TrainingView *view);

    void init() override;
    void onRemove() override;

    State state() const { return m_state; }
    int currentTime() const { return m_currentTime; }
    int emptyAnswersInRow() const { return m_emptyInRow; }
    const TrainingQuestion &question() const { return m_question; }

private:
    void getQuestionRange();
    // The dealt hand's margin is asked for as soon as its question shows,
    // and counted once the question is answered too.
    void askMargins();
    void marginsAnswered(const RangeRows &rows);
    void countWorth();
    void resultEventHandler(const RangeRows &rows);
    void readFailed();
    void emptyAnswer();
    void setUpInterface();
    Picture *scorePanel() const;
    void answer(bool act);
    void correctAnswer(int points, const QString &feedback);
    void showRevealChart(bool shown);
    void continueButtonHandler();
    void updateScore();
    void tick();
    void nextQuestion();
    void againButtonHandler();
    void backButtonHandler();
    void stayHandler();
    void leaveHandler();
    void showNotice(State state, const QString &title, const QString &text);
    void showOnly(QQuickItem *page);
    // Under the confirmation the quiz goes on: the state it returns to moves.
    void moveTo(State state);

    RandomSource &random() const;

    TrainingView *m_training;
    Responder m_dbResponder;
    QTimer m_timer;
    QTimer m_firstQuestion;
    State m_state = State::Loading;
    State m_beforeConfirm = State::Loading;

    TrainingQuestion m_question;
    QVariantMap m_currentQuestion;
    bool m_inside = false;
    // How often the range's strategy plays the dealt hand, when it mixes it.
    std::optional<double> m_mixFrequency;
    ShippedPlay m_play;
    // The hero's hand, as its index in the 13 x 13 grid, for the reveal's chart.
    int m_dealtHand = -1;
    int m_currentQuestionIndex = 0;
    int m_currentScore = 0;
    int m_currentTime = 0;
    double m_correct = 0;
    int m_emptyInRow = 0;
    // A draw waits for the database to finish the margins still under way.
    bool m_drawWhenIdle = false;

    // The question whose margins were asked for last. The next question is
    // only drawn once they have arrived, so they are never another's.
    struct Worth
    {
        int run = 0;
        QString kind;
        QString hand;
        bool answered = false;
        bool acted = false;
        bool counted = false;
        bool revealed = false;  // its reveal is still up
        std::optional<double> margin;
        double frequency = 0;
    };
    Responder m_marginResponder;
    Worth m_worth;
    DecisionWorth m_runWorth;
    int m_run = 0;
    // The layout's caption for staying in a run.
    QString m_stayCaption;
};

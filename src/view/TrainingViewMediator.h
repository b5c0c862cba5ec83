#pragma once

#include "BaseMediator.h"
#include "model/Responder.h"
#include "model/training/TrainingQuestionDraw.h"

#include <QPointer>
#include <QTimer>
#include <QVariantMap>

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

private:
    void getQuestionRange();
    void resultEventHandler(const RangeRows &rows);
    void readFailed();
    void emptyAnswer();
    void setUpInterface();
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
    QPointer<Picture> m_panel;
    QPointer<Picture> m_mpanel;

    TrainingQuestion m_question;
    QVariantMap m_currentQuestion;
    bool m_inside = false;
    // The hero's hand, as its index in the 13 x 13 grid, for the reveal's chart.
    int m_dealtHand = -1;
    int m_currentQuestionIndex = 0;
    int m_currentScore = 0;
    int m_currentTime = 0;
    double m_correct = 0;
    int m_emptyInRow = 0;
    // The layout's caption for staying in a run.
    QString m_stayCaption;
};

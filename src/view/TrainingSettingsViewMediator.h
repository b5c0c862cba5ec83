#pragma once

#include "BaseMediator.h"
#include "ChoiceRows.h"
#include "PayoutRow.h"
#include "TableSizeRows.h"

class TrainingSettingsView;

// The training settings screen's logic: builds every row afresh each time the
// screen appears (shove questions, ten of them, the calculator's table size,
// no ante, the stack band 5 to 10 big blinds, the random switch as stored)
// and, on Start, stores every choice and asks for the quiz in landscape.
class TrainingSettingsViewMediator : public BaseMediator
{
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("TrainingSettingsViewMediator");

    // The question kinds and counts on offer, and the ante the quiz reads as
    // "any ante".
    static const OptionTable &questionTypes();
    static const OptionTable &questionNumbers();
    static constexpr int MIXED_ANTE = -1;
    // The stack band: the whole range of the database, in tenths, and the
    // band first offered.
    static constexpr double STACK_STEP = 0.1;
    static constexpr double FIRST_LOW_STACK = 5;
    static constexpr double FIRST_HIGH_STACK = 10;

    explicit TrainingSettingsViewMediator(TrainingSettingsView *view);

    void init() override;

    // The ante table on show with "Mixed" appended; the table is not changed.
    static OptionTable anteOptions(const OptionTable &anteTable);

private:
    void setUpStackBand();
    // Start: stores every choice, then asks for the quiz.
    void trainingInitHandler();

    TrainingSettingsView *m_view;
    ChoiceRows m_types;
    TableSizeRows m_players;
    ChoiceRows m_ante;
    ChoiceRows m_questionNumber;
    PayoutRow m_payouts;
};

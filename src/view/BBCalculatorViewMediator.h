#pragma once

#include "BaseMediator.h"

#include <QList>
#include <QPointer>

class BBCalculatorView;
class TapArea;
class ToggleButton;

// The big blind calculator's logic. It turns the two chip amounts into a stack
// in big blinds (and, opened from the Shove screen, the chosen ante into
// chips) and leaves the results in the calculation state, where the input
// screen it returns to picks them up.
//
// The fields hold whole chips. A big blind of 0 under a stack of chips has no
// finite quotient: the caption is the over-25 error and the stored stack is
// 25, the most the input screens take. A stack of 0 is 0 big blinds whatever
// the big blind, so both values 0 show "0 Big Blinds" and store 0. Nothing
// that is not a finite number is ever stored.
class BBCalculatorViewMediator : public BaseMediator
{
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("BBCalcualtorViewMediator");

    explicit BBCalculatorViewMediator(BBCalculatorView *view);

    void init() override;

private:
    enum class Field { None, CurrentStack, BigBlindSize };

    bool openedFromShove() const;
    void showStoredValues();
    void computeBigBlinds();
    void recompute();
    void buildAnteRow();
    void selectAnte(ToggleButton *button);
    void computeAnte();
    void startEdit(Field field);
    void finishEdit(const QString &text);
    void goBack(ToggleButton *control);
    TapArea *fieldItem(Field field) const;

    BBCalculatorView *m_calculator;
    bool m_fromShove = false;
    Field m_editedField = Field::None;
    QPointer<ToggleButton> m_currentAnte;
    QList<ToggleButton *> m_anteButtons;
};

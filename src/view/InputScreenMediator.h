#pragma once

#include "BaseMediator.h"
#include "ChoiceRows.h"
#include "PayoutRow.h"
#include "TableSizeRows.h"

#include <QPointer>

class InputScreenView;
class TipButton;
class ToggleButton;

// What the Shove and Call screens share: the table-size rows, the ante row,
// the rows of the shover's seat, the stack slider, the calculator link,
// Calculate and the tip buttons. Each screen stores its own description.
class InputScreenMediator : public BaseMediator
{
    Q_OBJECT
public:
    InputScreenMediator(QString mediatorName, InputScreenView *view);

protected:
    // Once, at the start of init(): the captions and the slider.
    void setUpInput();

    void buildTableSizeRows();
    void buildAnteRow();
    // The seats that can shove at the chosen table size, stored as the
    // calculation state's playerPositions, preselecting playerPosition.
    void buildSeatRows();
    // The payout scenarios on offer, with its tip; hidden when only chip EV is.
    void buildPayoutRow();
    // Calculate and the calculator link.
    void wireActions();
    // Wired when help tips are on, else hidden so that it takes no room.
    void offerTip(TipButton *button, QQuickItem *target, const QString &tip);

    // Writes the description of the situation to the calculation state.
    virtual void storeDescription() = 0;
    // A shover seat has become the choice; its report follows.
    virtual void seatChosen() {}
    // The player has tapped a shover seat, after seatChosen().
    virtual void seatTapped() {}

    const OptionRecord &tableSize() const { return m_tableSizes.current(); }
    const ChoiceRows &seats() const { return m_seats; }
    OptionRecord ante() const { return m_ante.currentRecord(); }
    // The slider's stack as stored and looked up.
    QString stackText() const;

    static bool abbreviatedSeats();

private:
    void calculate();
    void openCalculator();

    InputScreenView *m_input;
    TableSizeRows m_tableSizes;
    ChoiceRows m_ante;
    ChoiceRows m_seats;
    PayoutRow m_payouts;
};

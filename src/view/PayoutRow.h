#pragma once

#include "ChoiceRows.h"

#include <functional>

class QQuickItem;
class ToggleButton;

// The Payouts row of the Shove, Call and training settings screens: one
// option button per payout scenario the database offers, the stored choice
// preselected (chip EV when its file is not there). A tap remembers the
// choice under PAYOUTS at once, so every screen and the next run read the
// ranges under it. Offered chip EV alone, the row's section is hidden.
class PayoutRow
{
public:
    // `onTapped` runs after a tap has made a button the choice (its report).
    explicit PayoutRow(std::function<void(ToggleButton *)> onTapped);

    void build(QQuickItem *section, QQuickItem *group);
    const ChoiceRows &rows() const { return m_rows; }

private:
    std::function<void(ToggleButton *)> m_onTapped;
    ChoiceRows m_rows;
};

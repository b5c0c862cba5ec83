#pragma once

#include "types/OptionRecord.h"
#include "view/components/ToggleButton.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

// One exclusive choice laid out as rows of option buttons in a group: which
// button is chosen, and the rebuilding of the rows whenever the records on
// offer change.
class ChoiceRows
{
public:
    using Handler = std::function<void(ToggleButton *)>;

    // `onSelected` runs each time a button becomes the choice (its report, and
    // whatever depends on the choice). `onTap` replaces the plain reaction to
    // a tap, which moves the choice to the tapped button.
    explicit ChoiceRows(Handler onSelected, Handler onTap = {});

    // Replaces the rows of `group` by `rowCount` rows of `records` in order
    // (each row as long as the first) and preselects the button whose record
    // matches `selectedData`, if any.
    void build(QQuickItem *group, const OptionTable &records, int rowCount, const QString &selectedData,
               bool abbr = false);
    void clear();

    // Marks the button as the choice; the previous one stays marked.
    void select(ToggleButton *button);
    // Moves the choice to the button.
    void choose(ToggleButton *button);
    // Selects the first button when nothing is chosen.
    void selectFirstIfNone();

    ToggleButton *current() const { return m_current; }
    OptionRecord currentRecord() const;
    const QList<ToggleButton *> &buttons() const { return m_buttons; }

private:
    void tapped(ToggleButton *button);

    Handler m_onSelected;
    Handler m_onTap;
    QPointer<QQuickItem> m_group;
    QList<ToggleButton *> m_buttons;
    QPointer<ToggleButton> m_current;
};

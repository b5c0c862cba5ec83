#pragma once

#include "types/OptionRecord.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class QQuickItem;
class ToggleButton;

// Rows of option buttons for mutually exclusive choices: one button per
// option record, in order, each row filling its group's width.
class ButtonRows
{
public:
    using ButtonHandler = std::function<void(ToggleButton *)>;

    // Builds one row of buttons for `value` in `group` and returns it (null
    // when the row's look failed, which has said why). Each
    // button carries its record as `data`, is captioned with the record's
    // `abbrlabel` when `abbr` is set (else its `label`), calls `callback` when a
    // tap ends on it and is appended to `childArray`. Each button whose
    // record's data loosely equals `selectedData` is handed to
    // `selectedFunction`, when there is one, as soon as it is built.
    static QQuickItem *getButtonRow(QQuickItem *group, const OptionTable &value,
                                    QList<ToggleButton *> &childArray, ButtonHandler callback,
                                    const QString &selectedData = {}, ButtonHandler selectedFunction = {},
                                    bool abbr = false);

    // The same without preselection, always captioned with `label`, calling
    // `callback` as soon as the finger goes down on a button.
    static QQuickItem *getPressedButtonRow(QQuickItem *group, const OptionTable &value,
                                           QList<ToggleButton *> &childArray, ButtonHandler callback);

    // Takes every row out of `group` with its buttons, detaches the buttons'
    // handlers and empties `childArray`. The owner forgets its selection in
    // the group itself. Safe to call from a handler of one of the buttons.
    static void clearGroup(QQuickItem *group, QList<ToggleButton *> &childArray);

    // A number equals the text that spells it (9 and "9", 0 and "0"); a text
    // equals the same text. An empty text equals nothing.
    static bool looseEquals(const QVariant &data, const QString &text);

private:
    enum class Trigger { Click, Press };
    static QQuickItem *buildRow(QQuickItem *group, const OptionTable &value, QList<ToggleButton *> &childArray,
                                const ButtonHandler &callback, Trigger trigger, bool abbr,
                                const QString &selectedData, const ButtonHandler &selectedFunction);
};

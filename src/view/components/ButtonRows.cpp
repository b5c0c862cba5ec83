/*
 * Builds rows of option buttons for a group and takes them out again. Both public builders end in
 * buildRow(), which differs between them in the signal that fires the handler, the caption and the
 * preselection. The caller's list collects the buttons of each row built, so several rows can
 * share one list, and clearGroup() empties that list together with the group.
 */
#include "ButtonRows.h"

#include "OptionRow.h"
#include "ToggleButton.h"

QQuickItem *ButtonRows::buildRow(QQuickItem *group, const OptionTable &value, QList<ToggleButton *> &childArray,
                                 const ButtonHandler &callback, Trigger trigger, bool abbr,
                                 const QString &selectedData, const ButtonHandler &selectedFunction)
{
    OptionRow *row = OptionRow::create(group);
    // Returning here leaves childArray as it was, so buttons of rows built earlier stay listed.
    if (!row)
        return nullptr;
    for (const OptionRecord &record : value) {
        ToggleButton *button = ToggleButton::create(row);
        // A button that could not be created is skipped, so childArray can end up shorter than the
        // table; take the record from the button's data, not from its index.
        if (!button)
            continue;
        button->setData(QVariant::fromValue(record));
        button->setCornerRadius(0);
        button->setLabel(abbr ? record.abbrlabel : record.label);
        if (callback) {
            // The handler holds its own copy of the callback, because the reference ends with this
            // call. The button is also the connection's context, so the connection goes when the
            // button does.
            const auto handler = [callback, button] { callback(button); };
            if (trigger == Trigger::Press)
                QObject::connect(button, &ToggleButton::pressedDown, button, handler);
            else
                QObject::connect(button, &ToggleButton::clicked, button, handler);
        }
        childArray.append(button);
        // By now the button is connected and listed, so selectedFunction may look it up in
        // childArray.
        if (selectedFunction && looseEquals(record.data, selectedData))
            selectedFunction(button);
    }
    return row;
}

QQuickItem *ButtonRows::getButtonRow(QQuickItem *group, const OptionTable &value,
                                     QList<ToggleButton *> &childArray, ButtonHandler callback,
                                     const QString &selectedData, ButtonHandler selectedFunction, bool abbr)
{
    return buildRow(group, value, childArray, callback, Trigger::Click, abbr, selectedData, selectedFunction);
}

QQuickItem *ButtonRows::getPressedButtonRow(QQuickItem *group, const OptionTable &value,
                                            QList<ToggleButton *> &childArray, ButtonHandler callback)
{
    return buildRow(group, value, childArray, callback, Trigger::Press, false, {}, {});
}

void ButtonRows::clearGroup(QQuickItem *group, QList<ToggleButton *> &childArray)
{
    for (ToggleButton *button : std::as_const(childArray))
        if (button) {
            // With no receiver named, this cuts every connection to the signal, not just the one
            // made in buildRow().
            QObject::disconnect(button, &ToggleButton::clicked, nullptr, nullptr);
            QObject::disconnect(button, &ToggleButton::pressedDown, nullptr, nullptr);
        }
    childArray.clear();
    if (!group)
        return;
    // A row may be going away under the finger of the tap that rebuilds it, so
    // it leaves the group now and is deleted once the tap is over.
    for (QQuickItem *child : group->childItems()) {
        // Other items in the group stay. childItems() returns a list of its own, so unparenting a
        // row does not disturb the loop.
        if (!qobject_cast<OptionRow *>(child))
            continue;
        child->setVisible(false);
        child->setParentItem(nullptr);
        child->deleteLater();
    }
}

bool ButtonRows::looseEquals(const QVariant &data, const QString &text)
{
    switch (data.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: {
        bool ok = false;
        const double number = text.trimmed().toDouble(&ok);
        // A failed parse yields 0, so without ok an empty selectedData would match a record of 0.
        // Text " 2.50" parses to 2.5 and matches a record of 2.5.
        return ok && number == data.toDouble();
    }
    case QMetaType::QString:
        return data.toString() == text;
    default:
        return false;
    }
}

#pragma once

#include <QQuickItem>

// One row of option buttons in a group; its look in OptionRow.qml sizes the
// row and shares its width among the buttons.
class OptionRow : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit OptionRow(QQuickItem *parent = nullptr);

    // A row with its look at the end of `group`, owned by it; null when the
    // look failed, which has said why.
    static OptionRow *create(QQuickItem *group);
};

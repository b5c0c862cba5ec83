#pragma once

#include "view/components/PushButton.h"

// One row of a settings list: the option's caption across the list's width,
// drawn highlighted while selected; the look stacks it at its place in the
// list. A tap reports `clicked`; whether that
// selects the row is the list's decision, never the row's.
class SettingsListRow : public PushButton
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)
    Q_PROPERTY(bool selected READ isSelected NOTIFY selectedChanged)
    // Several rows may be selected at once: the look draws a box, not a dot.
    Q_PROPERTY(bool multiple READ isMultiple NOTIFY multipleChanged)
    // The row's place in its list, from 0 at the top.
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
public:
    explicit SettingsListRow(QQuickItem *parent = nullptr);

    // A row with its look, owned by `parent`.
    static SettingsListRow *create(QQuickItem *parent);

    QString label() const { return m_label; }
    void setLabel(const QString &label);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isMultiple() const { return m_multiple; }
    void setMultiple(bool multiple);
    int index() const { return m_index; }
    void setIndex(int index);

signals:
    void labelChanged();
    void selectedChanged();
    void multipleChanged();
    void indexChanged();

private:
    QString m_label;
    bool m_selected = false;
    bool m_multiple = false;
    int m_index = 0;
};

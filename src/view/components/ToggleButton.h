#pragma once

#include "PushButton.h"
#include "types/OptionRecord.h"

#include <QColor>
#include <QUrl>
#include <QVariant>

// A push button that the owning screen can mark as selected and that carries
// the option record it stands for. A tap never selects it: the owner does.
// While selected it always shows the selected look (the down colours),
// whatever the pointer does; otherwise a press shows `down`.
class ToggleButton : public PushButton
{
    Q_OBJECT
    QML_ELEMENT
    // `data` is the record, so the look's children go to `children` instead.
    Q_CLASSINFO("DefaultProperty", "children")
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(int colorUp READ colorUp WRITE setColorUp NOTIFY colorsChanged)
    Q_PROPERTY(int colorDown READ colorDown WRITE setColorDown NOTIFY colorsChanged)
    Q_PROPERTY(int labelUp READ labelUp WRITE setLabelUp NOTIFY colorsChanged)
    Q_PROPERTY(int labelDown READ labelDown WRITE setLabelDown NOTIFY colorsChanged)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged)
    Q_PROPERTY(QUrl iconSource READ iconSource WRITE setIconSource NOTIFY iconSourceChanged)
    // Held by a press while enabled and not selected: the look's pressed cue.
    Q_PROPERTY(bool down READ isDown NOTIFY lookChanged)
    // What the look paints with in the current state.
    Q_PROPERTY(QColor fillColor READ fillColor NOTIFY lookChanged)
    Q_PROPERTY(QColor captionColor READ captionColor NOTIFY lookChanged)
public:
    explicit ToggleButton(QQuickItem *parent = nullptr);

    // A button with its look, owned by `parent`.
    static ToggleButton *create(QQuickItem *parent);

    QString label() const { return m_label; }
    void setLabel(const QString &label);
    QVariant data() const { return m_data; }
    void setData(const QVariant &data);
    // The option record in `data`; an empty record when it holds none.
    OptionRecord record() const;

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    int colorUp() const { return m_colorUp; }
    void setColorUp(int rgb);
    int colorDown() const { return m_colorDown; }
    void setColorDown(int rgb);
    int labelUp() const { return m_labelUp; }
    void setLabelUp(int rgb);
    int labelDown() const { return m_labelDown; }
    void setLabelDown(int rgb);
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);
    QUrl iconSource() const { return m_iconSource; }
    void setIconSource(const QUrl &source);

    bool isDown() const;
    QColor fillColor() const;
    QColor captionColor() const;

signals:
    void labelChanged();
    void dataChanged();
    void selectedChanged();
    void colorsChanged();
    void cornerRadiusChanged();
    void iconSourceChanged();
    void lookChanged();

private:
    void setColour(int &member, int rgb);

    QString m_label;
    QVariant m_data;
    bool m_selected = false;
    int m_colorUp = 0x1e6e44;
    int m_colorDown = 0xf5c542;
    int m_labelUp = 0xffffff;
    int m_labelDown = 0x111111;
    qreal m_cornerRadius = 6;
    QUrl m_iconSource;
};

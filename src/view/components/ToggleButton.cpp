/*
 * Maps the selected, pressed and enabled state to the colours and pressed cue that the QML look
 * binds to. A setter signals its own property, and a change that affects down, fillColor or
 * captionColor also emits lookChanged, their shared notifier.
 */
#include "ToggleButton.h"

#include "SkinFactory.h"
#include "view/ScreenUrls.h"

namespace {
QColor rgbColour(int rgb)
{
    // Keeps the low 24 bits and makes the colour opaque: 0x1e6e44 becomes 0xff1e6e44.
    return QColor::fromRgb(QRgb(0xff000000u | (unsigned(rgb) & 0xffffffu)));
}
}  // namespace

ToggleButton::ToggleButton(QQuickItem *parent) : PushButton(parent)
{
    connect(this, &PushButton::pressedChanged, this, &ToggleButton::lookChanged);
    connect(this, &QQuickItem::enabledChanged, this, &ToggleButton::lookChanged);
}

ToggleButton *ToggleButton::create(QQuickItem *parent)
{
    return SkinFactory::createAs<ToggleButton>(ScreenUrls::skin("ToggleButton"), parent);
}

void ToggleButton::setLabel(const QString &label)
{
    if (m_label == label)
        return;
    m_label = label;
    emit labelChanged();
}

void ToggleButton::setData(const QVariant &data)
{
    // Stored without a comparison, so dataChanged is emitted even for an equal value.
    m_data = data;
    emit dataChanged();
}

OptionRecord ToggleButton::record() const
{
    return m_data.canConvert<OptionRecord>() ? m_data.value<OptionRecord>() : OptionRecord{};
}

void ToggleButton::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    emit selectedChanged();
    emit lookChanged();
}

// Each colour setter passes its own field by reference, so all four share one comparison and one
// pair of signals.
void ToggleButton::setColour(int &member, int rgb)
{
    if (member == rgb)
        return;
    member = rgb;
    emit colorsChanged();
    emit lookChanged();
}

void ToggleButton::setColorUp(int rgb) { setColour(m_colorUp, rgb); }
void ToggleButton::setColorDown(int rgb) { setColour(m_colorDown, rgb); }
void ToggleButton::setLabelUp(int rgb) { setColour(m_labelUp, rgb); }
void ToggleButton::setLabelDown(int rgb) { setColour(m_labelDown, rgb); }

void ToggleButton::setCornerRadius(qreal radius)
{
    if (qFuzzyCompare(m_cornerRadius, radius))
        return;
    m_cornerRadius = radius;
    emit cornerRadiusChanged();
}

void ToggleButton::setIconSource(const QUrl &source)
{
    if (m_iconSource == source)
        return;
    m_iconSource = source;
    emit iconSourceChanged();
}

bool ToggleButton::isDown() const
{
    return !m_selected && isEnabled() && isPressed();
}

QColor ToggleButton::fillColor() const
{
    // A press does not alter the fill; the look learns of it through down.
    return rgbColour(m_selected ? m_colorDown : m_colorUp);
}

QColor ToggleButton::captionColor() const
{
    return rgbColour(m_selected ? m_labelDown : m_labelUp);
}

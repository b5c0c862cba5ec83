/*
 * Adds a second thumb, so the slider gives a low and a high value kept at least defaultGap apart.
 * The inherited thumb drives the low one through pendingValueChanged, while a press that
 * pressTakesThumb2 accepts starts a drag of the high one; other presses go to the base handler.
 * From the press to the release or lost grab, m_dragging2 decides which of the two paths the mouse
 * events take.
 */
#include "BlueHSliderMultipleThumb.h"

#include <algorithm>
#include <cmath>

BlueHSliderMultipleThumb::BlueHSliderMultipleThumb(QQuickItem *parent) : BlueHSlider(parent)
{
    // Whatever moves the inherited thumb's value sets the low value.
    connect(this, &BlueHSlider::pendingValueChanged, this, [this] { setValue1(pendingValue()); });
    // positionOf reads both a value and the range, so a change of either has to signal the
    // position.
    connect(this, &BlueHSliderMultipleThumb::startValueChanged, this,
            &BlueHSliderMultipleThumb::firstPositionChanged);
    connect(this, &BlueHSliderMultipleThumb::endValueChanged, this,
            &BlueHSliderMultipleThumb::secondPositionChanged);
    connect(this, &BlueHSlider::rangeChanged, this, &BlueHSliderMultipleThumb::firstPositionChanged);
    connect(this, &BlueHSlider::rangeChanged, this, &BlueHSliderMultipleThumb::secondPositionChanged);
}

void BlueHSliderMultipleThumb::setStartValue(double value)
{
    setValue(value);
    // The inherited value may not have changed, while the high value has.
    setValue1(this->value());
}

void BlueHSliderMultipleThumb::setValue1(double value)
{
    // The value being set yields to the other one: if defaultGap were 1 and the high value 10, a
    // request for 12 would give 9. A host that moves both values up should therefore set the high
    // one first, and when moving down, the low one first.
    const double low = value >= m_pendingValue2 - defaultGap ? m_pendingValue2 - defaultGap : value;
    if (low != m_pendingValue1) {
        m_pendingValue1 = low;
        emit startValueChanged();
    }
    updateLabelTexts();
}

void BlueHSliderMultipleThumb::setEndValue(double value)
{
    if (value == m_pendingValue2)
        return;
    setValue2(value);
}

void BlueHSliderMultipleThumb::setValue2(double value)
{
    const double high = value <= m_pendingValue1 + defaultGap ? m_pendingValue1 + defaultGap : value;
    if (high != m_pendingValue2) {
        m_pendingValue2 = high;
        emit endValueChanged();
    }
    updateLabelTexts();
}

void BlueHSliderMultipleThumb::setThumb2(QQuickItem *thumb)
{
    if (m_thumb2 == thumb)
        return;
    m_thumb2 = thumb;
    emit partsChanged();
}

double BlueHSliderMultipleThumb::positionOf(double value) const
{
    const double range = maximum() - minimum();
    return range > 0 ? std::clamp((value - minimum()) / range, 0.0, 1.0) : 0;
}

void BlueHSliderMultipleThumb::updateLabelTexts()
{
    setDataLabelText(formatDataTipText(m_pendingValue1));
    const QString text = formatDataTipText(m_pendingValue2);
    if (text != m_dataLabel2Text) {
        m_dataLabel2Text = text;
        emit dataLabel2TextChanged();
    }
}

bool BlueHSliderMultipleThumb::pressTakesThumb2(double x) const
{
    if (!m_thumb2 || !thumb())
        return false;
    const auto centreOf = [this](const QQuickItem *item) {
        return mapFromItem(item->parentItem(), QPointF(item->x() + item->width() / 2, 0)).x();
    };
    const double toSecond = std::abs(x - centreOf(m_thumb2));
    const double toFirst = std::abs(x - centreOf(thumb()));
    // Where both centres coincide, a press at or right of them takes the high thumb and one to the
    // left takes the low thumb, so the pair can be pulled apart either way.
    return toSecond <= thumbReach(m_thumb2) && (toSecond < toFirst || (toSecond == toFirst && x >= centreOf(m_thumb2)));
}

void BlueHSliderMultipleThumb::mousePressEvent(QMouseEvent *event)
{
    if (!track() || !pressTakesThumb2(event->position().x())) {
        BlueHSlider::mousePressEvent(event);
        return;
    }
    event->accept();
    setKeepMouseGrab(true);
    m_clickOffset2 = mapToItem(m_thumb2, event->position());
    setDragging2(true);
}

void BlueHSliderMultipleThumb::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging2) {
        BlueHSlider::mouseMoveEvent(event);
        return;
    }
    event->accept();
    // Subtracting the grab offset gives the thumb's left edge along the track. If the track is 200
    // wide and the inherited thumb 20, the travel is 180, so an edge at 90 lies halfway through
    // the range.
    const double x = mapToItem(track(), event->position()).x() - m_clickOffset2.x();
    const double range = thumbRange();
    const double value = range > 0 ? minimum() + x / range * (maximum() - minimum()) : minimum();
    const double valid = nearestValidValue(value);
    if (valid != m_pendingValue2)
        setValue2(valid);
    update();
}

void BlueHSliderMultipleThumb::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging2) {
        BlueHSlider::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    // Nothing is left to commit, since setValue2 has already published the high value during the
    // drag.
    setKeepMouseGrab(false);
    setDragging2(false);
}

void BlueHSliderMultipleThumb::mouseUngrabEvent()
{
    if (!m_dragging2) {
        BlueHSlider::mouseUngrabEvent();
        return;
    }
    setKeepMouseGrab(false);
    setDragging2(false);
}

void BlueHSliderMultipleThumb::setDragging2(bool dragging)
{
    if (m_dragging2 == dragging)
        return;
    m_dragging2 = dragging;
    emit dragging2Changed();
}

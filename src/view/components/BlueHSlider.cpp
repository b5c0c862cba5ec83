/*
 * Turns host settings and mouse input into a snapped value, and tells the look where to draw it. A
 * number from the host goes through setValue and revalidate; one from the finger goes through
 * valueAtThumbPosition and nearestValidValue into the pending value, which commitPendingValue
 * publishes. Thumb position and label follow the pending value, so they move during a drag while
 * value waits for the release. Colour and highlight changes wait until updatePolish commits them
 * together.
 */
#include "BlueHSlider.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kThumbReach = 22;
constexpr int kMaxDecimals = 9;

// Counts the decimals a number needs by printing nine and stripping the zeros: 0.25 prints as
// 0.250000000 and gives 2, while 5 is cut back to "5." and gives 0. The point ends the loop, so
// zeros of the whole part stay.
int decimalsOf(double number)
{
    QString text = QString::number(std::abs(number), 'f', kMaxDecimals);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : int(text.size() - point - 1);
}
}  // namespace

BlueHSlider::BlueHSlider(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void BlueHSlider::setMinimum(double minimum)
{
    if (m_minimum == minimum)
        return;
    m_minimum = minimum;
    emit rangeChanged();
    emit visualPositionChanged();
    revalidate();
}

void BlueHSlider::setMaximum(double maximum)
{
    if (m_maximum == maximum)
        return;
    m_maximum = maximum;
    emit rangeChanged();
    emit visualPositionChanged();
    revalidate();
}

void BlueHSlider::setStepSize(double step)
{
    if (m_stepSize == step)
        return;
    m_stepSize = step;
    emit rangeChanged();
    revalidate();
}

void BlueHSlider::setValue(double value)
{
    m_requestedValue = value;
    revalidate();
}

// The host may set the value before the range that admits it, so the value it
// asked for is snapped again whenever the range or the step changes.
void BlueHSlider::revalidate()
{
    const double valid = nearestValidValue(m_requestedValue);
    if (valid != m_value) {
        m_value = valid;
        emit valueChanged();
    }
    // During a drag the finger owns the pending value, so a new range or host value changes value
    // without pulling the thumb away.
    if (!m_dragging)
        setPendingValue(m_value);
    updateLabelTexts();
}

void BlueHSlider::setPendingValue(double value)
{
    if (m_pendingValue == value)
        return;
    m_pendingValue = value;
    emit pendingValueChanged();
    emit visualPositionChanged();
    updateLabelTexts();
    // The label keeps to the window wherever the screen has moved the slider.
    polish();
}

void BlueHSlider::commitPendingValue()
{
    // Stored before the early return, so that a later range change snaps the user's choice and not
    // an older request from the host.
    m_requestedValue = m_pendingValue;
    if (m_value == m_pendingValue)
        return;
    m_value = m_pendingValue;
    emit valueChanged();
}

double BlueHSlider::nearestValidValue(double value) const
{
    // An empty or reversed range gives the minimum. It has to leave here because std::clamp needs
    // its bounds in order.
    if (!(m_maximum > m_minimum))
        return m_minimum;
    value = std::clamp(value, m_minimum, m_maximum);
    if (!(m_stepSize > 0))
        return value;
    // Steps such as 0.1 are not exact in binary, so the arithmetic runs on
    // whole multiples of the finest decimal among minimum, maximum and step.
    const int places = std::max({decimalsOf(m_stepSize), decimalsOf(m_minimum), decimalsOf(m_maximum)});
    const double scale = std::pow(10.0, places);
    const double low = std::round(m_minimum * scale);
    const double high = std::round(m_maximum * scale);
    const double interval = std::max(1.0, std::round(m_stepSize * scale));
    const double offset = value * scale - low;
    const double lower = std::floor(offset / interval) * interval;
    // The last interval may be shorter than a step, which keeps the maximum reachable. With
    // minimum 1, maximum 10 and step 4, a value of 9.6 has offset 8.6, lower 8 and upper 9; 0.6 is
    // at least half of 1, so the result is 10.
    const double upper = std::min(high - low, lower + interval);
    const double snapped = (offset - lower) >= (upper - lower) / 2 ? upper : lower;
    return (low + snapped) / scale;
}

void BlueHSlider::setDecimals(int decimals)
{
    if (m_decimals == decimals)
        return;
    m_decimals = decimals;
    emit decimalsChanged();
    updateLabelTexts();
}

void BlueHSlider::setLabelMargin(qreal margin)
{
    if (m_labelMargin == margin)
        return;
    m_labelMargin = margin;
    emit labelMarginChanged();
}

void BlueHSlider::setAccentColor(int rgb)
{
    if (m_accentColor == rgb)
        return;
    m_accentColor = rgb;
    emit accentColorChanged();
    polish();
}

void BlueHSlider::setShowTrackHighlight(bool show)
{
    if (m_showTrackHighlight == show)
        return;
    m_showTrackHighlight = show;
    emit showTrackHighlightChanged();
    polish();
}

void BlueHSlider::updatePolish()
{
    const QColor colour = QColor::fromRgb(QRgb(0xff000000u | (unsigned(m_accentColor) & 0xffffffu)));
    if (colour != m_highlightColor || m_showTrackHighlight != m_trackHighlightVisible) {
        m_highlightColor = colour;
        m_trackHighlightVisible = m_showTrackHighlight;
        emit stylesCommitted();
    }
    updateWindowRect();
}

void BlueHSlider::setTrack(QQuickItem *track)
{
    if (m_track == track)
        return;
    m_track = track;
    emit partsChanged();
}

void BlueHSlider::setThumb(QQuickItem *thumb)
{
    if (m_thumb == thumb)
        return;
    m_thumb = thumb;
    emit partsChanged();
}

void BlueHSlider::setFormatFunction(FormatFunction format)
{
    m_format = std::move(format);
    updateLabelTexts();
}

QString BlueHSlider::formatDataTipText(double value) const
{
    if (m_format)
        return m_format(value);
    if (!m_formatter)
        m_formatter.emplace();
    return m_formatter->toString(value, 'f', m_decimals);
}

void BlueHSlider::componentComplete()
{
    QQuickItem::componentComplete();
    m_highlightColor = QColor::fromRgb(QRgb(0xff000000u | (unsigned(m_accentColor) & 0xffffffu)));
    m_trackHighlightVisible = m_showTrackHighlight;
    emit stylesCommitted();
    updateLabelTexts();
    updateWindowRect();
}

void BlueHSlider::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    updateWindowRect();
}

void BlueHSlider::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    // The old window must let go first, or its resizes would keep calling updateWindowRect.
    // value.window is null when the slider leaves its window.
    disconnect(m_windowWidth);
    disconnect(m_windowHeight);
    if (QQuickWindow *screen = value.window) {
        m_windowWidth = connect(screen, &QWindow::widthChanged, this, &BlueHSlider::updateWindowRect);
        m_windowHeight = connect(screen, &QWindow::heightChanged, this, &BlueHSlider::updateWindowRect);
    }
    updateWindowRect();
}

// An item hears nothing when an ancestor moves it, so the place is taken
// again at every polish as well: before the next frame after a value change.
void BlueHSlider::updateWindowRect()
{
    const QQuickWindow *screen = window();
    // mapFromScene gives the window's top left corner as the slider sees it: an unscaled slider at
    // (20, 300) in a 400 by 800 window gets (-20, -300, 400, 800).
    const QRectF rect = screen ? QRectF(mapFromScene(QPointF(0, 0)), QSizeF(screen->width(), screen->height()))
                               : QRectF(QPointF(0, 0), size());
    if (rect == m_windowRect)
        return;
    m_windowRect = rect;
    emit windowRectChanged();
}

double BlueHSlider::thumbRange() const
{
    return m_track && m_thumb ? m_track->width() - m_thumb->width() : 0;
}

// Expects the thumb's left edge in its parent's coordinates. With a track of 200, a thumb of 20
// and a range of 0 to 10, the thumb travels 180, so an offset of 90 gives 5. The result can lie
// outside the range; callers pass it to nearestValidValue.
double BlueHSlider::valueAtThumbPosition(double thumbX) const
{
    const double range = thumbRange();
    if (!m_track || !(range > 0))
        return m_minimum;
    const double offset = thumbX - m_track->mapToItem(m_thumb->parentItem(), QPointF(0, 0)).x();
    return m_minimum + offset / range * (m_maximum - m_minimum);
}

double BlueHSlider::visualPosition() const
{
    const double range = m_maximum - m_minimum;
    // Clamped because the range setters signal before revalidate has fitted the pending value to
    // the new range.
    return range > 0 ? std::clamp((m_pendingValue - m_minimum) / range, 0.0, 1.0) : 0;
}

void BlueHSlider::updateLabelTexts()
{
    setDataLabelText(formatDataTipText(m_pendingValue));
}

void BlueHSlider::setDataLabelText(const QString &text)
{
    if (text == m_dataLabelText)
        return;
    m_dataLabelText = text;
    emit dataLabelTextChanged();
}

double BlueHSlider::thumbReach(const QQuickItem *thumb) const
{
    return std::max(kThumbReach, thumb->width() / 2);
}

void BlueHSlider::setDragging(bool dragging)
{
    if (m_dragging == dragging)
        return;
    m_dragging = dragging;
    emit draggingChanged();
}

void BlueHSlider::mousePressEvent(QMouseEvent *event)
{
    if (!m_track || !m_thumb) {
        event->ignore();
        return;
    }
    event->accept();
    // Keeps an ancestor such as a Flickable from taking the grab in mid-drag.
    setKeepMouseGrab(true);
    const QPointF point = event->position();
    const double thumbLeft = mapFromItem(m_thumb->parentItem(), QPointF(m_thumb->x(), 0)).x();
    const double thumbCentre = thumbLeft + m_thumb->width() / 2;
    if (std::abs(point.x() - thumbCentre) <= thumbReach(m_thumb)) {
        // Keeping the finger's distance stops the thumb from jumping. It can be negative: a thumb
        // 30 wide with its left edge at 100 has its centre at 115, so a press at 95 is within the
        // reach of 22 and gives -5.
        m_grabOffset = point.x() - thumbLeft;
        setDragging(true);
        return;
    }
    // A press on the track (or its highlight) moves the thumb's centre there.
    m_grabOffset = m_thumb->width() / 2;
    setDragging(true);
    const double thumbX = mapToItem(m_thumb->parentItem(), QPointF(point.x() - m_grabOffset, 0)).x();
    setPendingValue(nearestValidValue(valueAtThumbPosition(thumbX)));
    commitPendingValue();
}

void BlueHSlider::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_dragging || !m_thumb)
        return;
    const double thumbX = mapToItem(m_thumb->parentItem(), QPointF(event->position().x() - m_grabOffset, 0)).x();
    setPendingValue(nearestValidValue(valueAtThumbPosition(thumbX)));
}

void BlueHSlider::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_dragging)
        return;
    // Cleared before the commit, so a host that answers valueChanged with setValue can move the
    // thumb again. The ungrab that follows a release then finds no drag and does nothing.
    setDragging(false);
    setKeepMouseGrab(false);
    commitPendingValue();
}

void BlueHSlider::mouseUngrabEvent()
{
    // A grab lost in mid-drag ends like a release: the pending value is committed, not rolled
    // back.
    if (!m_dragging)
        return;
    setDragging(false);
    setKeepMouseGrab(false);
    commitPendingValue();
}

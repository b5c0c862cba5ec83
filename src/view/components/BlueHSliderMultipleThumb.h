#pragma once

#include "BlueHSlider.h"

// A slider for a band of values: the inherited thumb holds the low value
// (`startValue`), a second thumb the high value (`endValue`), each with a
// label that always shows its value, and the highlight strip lies between
// them.
//
// The two values are kept at least `defaultGap` apart, against the other
// value as it stands when one is set: a low value v becomes high - 5 when
// v >= high - 5, a high value v becomes low + 5 when v <= low + 5, and the
// forced value is neither snapped nor held within the bounds. A host that
// presets both therefore writes `endValue` first: on a fresh slider (both 0)
// a `startValue` of 5 written first gives -5.
//
// A written `startValue` is taken by the inherited slider first (snapped and
// within the bounds, as its `value`), then by the low-value rule. The first
// thumb is dragged and the track pressed as on the one-thumb slider, the
// low-value rule applied to every value that sets; the inherited `value`
// keeps what was asked, and so does a press on the track beyond the second
// thumb, which moves the first only up to the gap. The second thumb follows a drag on its own,
// snapped and within the bounds before the rule. Neither value is reported;
// hosts read them when they need them.
//
// The look places the thumbs at `firstPosition` and `secondPosition` (0 at the
// minimum, 1 at the maximum), the strip between them and each label above its
// thumb, on the slider's top line and kept on the window; the slider reads the
// thumbs' places to take presses.
class BlueHSliderMultipleThumb : public BlueHSlider
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double startValue READ startValue WRITE setStartValue NOTIFY startValueChanged)
    Q_PROPERTY(double endValue READ endValue WRITE setEndValue NOTIFY endValueChanged)
    Q_PROPERTY(QQuickItem *thumb2 READ thumb2 WRITE setThumb2 NOTIFY partsChanged)
    Q_PROPERTY(QString dataLabel2Text READ dataLabel2Text NOTIFY dataLabel2TextChanged)
    Q_PROPERTY(bool dragging2 READ isDragging2 NOTIFY dragging2Changed)
    Q_PROPERTY(double firstPosition READ firstPosition NOTIFY firstPositionChanged)
    Q_PROPERTY(double secondPosition READ secondPosition NOTIFY secondPositionChanged)
public:
    static constexpr double defaultGap = 5;

    explicit BlueHSliderMultipleThumb(QQuickItem *parent = nullptr);

    double startValue() const { return m_pendingValue1; }
    void setStartValue(double value);
    double endValue() const { return m_pendingValue2; }
    void setEndValue(double value);
    // The high-value rule, then a new placement.
    void setValue2(double value);

    QQuickItem *thumb2() const { return m_thumb2; }
    void setThumb2(QQuickItem *thumb);
    QString dataLabel2Text() const { return m_dataLabel2Text; }
    bool isDragging2() const { return m_dragging2; }
    // Where the low and the high value lie in the range, from 0 to 1.
    double firstPosition() const { return positionOf(m_pendingValue1); }
    double secondPosition() const { return positionOf(m_pendingValue2); }

signals:
    void startValueChanged();
    void endValueChanged();
    void dataLabel2TextChanged();
    void dragging2Changed();
    void firstPositionChanged();
    void secondPositionChanged();

protected:
    void updateLabelTexts() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    void setValue1(double value);
    bool pressTakesThumb2(double x) const;
    void setDragging2(bool dragging);
    double positionOf(double value) const;

    QPointer<QQuickItem> m_thumb2;
    QString m_dataLabel2Text;
    QPointF m_clickOffset2;  // where in the second thumb the press landed
    bool m_dragging2 = false;
    double m_pendingValue1 = 0;
    double m_pendingValue2 = 0;
};

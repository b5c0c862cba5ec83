#pragma once

#include <QColor>
#include <QLocale>
#include <QPointer>
#include <QQuickItem>

#include <functional>
#include <optional>

// A horizontal slider for a stack in big blinds. Its values snap to whole
// steps counted from the minimum (the maximum is always reachable). While the
// thumb is dragged only `pendingValue` follows it; `value` takes it when the
// finger is lifted. A press on the track away from the thumb moves the thumb
// there at once and the drag goes on from that point.
//
// The look supplies the track and the thumb and places the thumb along the
// track at `visualPosition` (0 at the minimum, 1 at the maximum, following the
// finger), with the highlight strip up to the thumb's centre and the value
// label centred above the thumb, kept on the window `labelMargin` from its
// sides; the slider reads the thumb's and the track's places to take presses,
// and gives the window's place (`windowRect`) that the look cannot follow.
class BlueHSlider : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum NOTIFY rangeChanged)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum NOTIFY rangeChanged)
    Q_PROPERTY(double stepSize READ stepSize WRITE setStepSize NOTIFY rangeChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(double pendingValue READ pendingValue NOTIFY pendingValueChanged)
    Q_PROPERTY(double visualPosition READ visualPosition NOTIFY visualPositionChanged)
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals NOTIFY decimalsChanged)
    // How far the value label keeps from the window's sides: the host
    // screen's margin, so that the label lines up with what lies above it.
    Q_PROPERTY(qreal labelMargin READ labelMargin WRITE setLabelMargin NOTIFY labelMarginChanged)
    // The window in the slider's coordinates (the slider's own bounds while it
    // is in none), followed as the slider moves, resizes or changes window.
    Q_PROPERTY(QRectF windowRect READ windowRect NOTIFY windowRectChanged)
    // 24-bit RGB of the highlight strip; both styles take effect at the next
    // polish, as `highlightColor` and `trackHighlightVisible`.
    Q_PROPERTY(int accentColor READ accentColor WRITE setAccentColor NOTIFY accentColorChanged)
    Q_PROPERTY(bool showTrackHighlight READ showTrackHighlight WRITE setShowTrackHighlight
                   NOTIFY showTrackHighlightChanged)
    Q_PROPERTY(QColor highlightColor READ highlightColor NOTIFY stylesCommitted)
    Q_PROPERTY(bool trackHighlightVisible READ trackHighlightVisible NOTIFY stylesCommitted)
    Q_PROPERTY(bool dragging READ isDragging NOTIFY draggingChanged)
    Q_PROPERTY(QString dataLabelText READ dataLabelText NOTIFY dataLabelTextChanged)
    Q_PROPERTY(QQuickItem *track READ track WRITE setTrack NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *thumb READ thumb WRITE setThumb NOTIFY partsChanged)
public:
    using FormatFunction = std::function<QString(double)>;

    explicit BlueHSlider(QQuickItem *parent = nullptr);

    double minimum() const { return m_minimum; }
    void setMinimum(double minimum);
    double maximum() const { return m_maximum; }
    void setMaximum(double maximum);
    double stepSize() const { return m_stepSize; }
    void setStepSize(double step);
    double value() const { return m_value; }
    void setValue(double value);
    double pendingValue() const { return m_pendingValue; }
    // Where the pending value lies in the range, from 0 to 1.
    double visualPosition() const;
    int decimals() const { return m_decimals; }
    void setDecimals(int decimals);

    qreal labelMargin() const { return m_labelMargin; }
    void setLabelMargin(qreal margin);
    QRectF windowRect() const { return m_windowRect; }
    int accentColor() const { return m_accentColor; }
    void setAccentColor(int rgb);
    bool showTrackHighlight() const { return m_showTrackHighlight; }
    void setShowTrackHighlight(bool show);
    QColor highlightColor() const { return m_highlightColor; }
    bool trackHighlightVisible() const { return m_trackHighlightVisible; }

    bool isDragging() const { return m_dragging; }
    QString dataLabelText() const { return m_dataLabelText; }

    QQuickItem *track() const { return m_track; }
    void setTrack(QQuickItem *track);
    QQuickItem *thumb() const { return m_thumb; }
    void setThumb(QQuickItem *thumb);

    void setFormatFunction(FormatFunction format);
    QString formatDataTipText(double value) const;

    // The value nearest to `value` that lies on a step from the minimum,
    // within the range.
    double nearestValidValue(double value) const;

signals:
    void valueChanged();
    void pendingValueChanged();
    void visualPositionChanged();
    void rangeChanged();
    void decimalsChanged();
    void accentColorChanged();
    void labelMarginChanged();
    void windowRectChanged();
    void showTrackHighlightChanged();
    void stylesCommitted();
    void draggingChanged();
    void dataLabelTextChanged();
    void partsChanged();

protected:
    // The value labels' texts from the pending values.
    virtual void updateLabelTexts();
    void setDataLabelText(const QString &text);
    double thumbRange() const;
    // Half the smallest comfortable touch target: a press this close to a
    // thumb's centre takes the thumb rather than the track.
    double thumbReach(const QQuickItem *thumb) const;

    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void updatePolish() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    void revalidate();
    void setPendingValue(double value);
    void commitPendingValue();
    void setDragging(bool dragging);
    double valueAtThumbPosition(double thumbX) const;
    void updateWindowRect();

    double m_minimum = 0;
    double m_maximum = 10;
    double m_stepSize = 1;
    double m_requestedValue = 0;  // what the host asked for, kept across range changes
    double m_value = 0;
    double m_pendingValue = 0;
    int m_decimals = 0;
    int m_accentColor = 0;
    qreal m_labelMargin = 0;
    bool m_showTrackHighlight = true;
    QColor m_highlightColor = Qt::black;
    bool m_trackHighlightVisible = true;
    bool m_dragging = false;
    double m_grabOffset = 0;  // finger's distance from the thumb's left edge
    QString m_dataLabelText;
    QRectF m_windowRect;
    QMetaObject::Connection m_windowWidth;
    QMetaObject::Connection m_windowHeight;

    QPointer<QQuickItem> m_track;
    QPointer<QQuickItem> m_thumb;

    FormatFunction m_format;
    mutable std::optional<QLocale> m_formatter;
};

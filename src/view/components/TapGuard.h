#pragma once

#include <QObject>
#include <QPointF>

class QPointerEvent;
class QQuickItem;
class QQuickWindow;

// Keeps one gesture from acting twice. A tap that changes what lies under the
// finger (a new screen, rebuilt rows) is often the first half of a double tap,
// and the second half would land on whatever the tap has just built. The guard
// of a window remembers where and when the latest tap ended; a control built
// after it ignores a press that comes within the platform's double-tap
// interval and distance of that tap. Times are the events' own timestamps.
class TapGuard : public QObject
{
    Q_OBJECT
public:
    struct TapEnd
    {
        bool seen = false;
        quint64 timestamp = 0;
        QPointF scenePosition;
    };

    // The window's guard, made on first use and owned by the window.
    static TapGuard *of(QQuickWindow *window);
    // The latest tap end on `window`: what a control entering it keeps.
    static TapEnd stamp(QQuickWindow *window);

    TapEnd lastTapEnd() const { return m_lastTapEnd; }

    // Whether `press`, on a control built after `builtAfter`, is the second
    // half of the tap that built it.
    static bool isEcho(const TapEnd &builtAfter, const QPointerEvent *press);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TapGuard(QQuickWindow *window);

    TapEnd m_lastTapEnd;
};

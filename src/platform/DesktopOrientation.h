#pragma once

#include "Orientation.h"

#include <QPointer>
#include <QSize>
#include <QWindow>

// On a desktop the window turns by swapping its width and height (360x640
// becomes 640x360), and those of its minimum size with them; the change is
// reported once the window has the new size.
class DesktopOrientation : public Orientation
{
    Q_OBJECT
public:
    explicit DesktopOrientation(QWindow *window, QObject *parent = nullptr);

    Kind current() const override { return m_current; }
    void request(Kind orientation) override;

private:
    static bool isLandscape(Kind kind) { return kind == Kind::RotatedLeft || kind == Kind::RotatedRight; }
    void finishTurn();

    QPointer<QWindow> m_window;
    Kind m_current = Kind::Default;
    Kind m_pending = Kind::Default;
    bool m_turning = false;
};

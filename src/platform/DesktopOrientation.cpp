#include "DesktopOrientation.h"

#include <QGuiApplication>
#include <QTimer>

#include <algorithm>

namespace {

// Platforms without a window manager keep no size hints for a window on
// the screen (and warn when given one); nobody resizes their windows anyway.
bool takesSizeHints()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && !platform.startsWith(QLatin1String("minimal"));
}

}  // namespace

DesktopOrientation::DesktopOrientation(QWindow *window, QObject *parent)
    : Orientation(parent), m_window(window)
{
}

void DesktopOrientation::request(Kind orientation)
{
    m_pending = orientation;
    m_turning = true;
    if (m_window && isLandscape(orientation) != isLandscape(m_current)) {
        const QSize size = m_window->size();
        const QSize minimum = m_window->minimumSize();
        const bool turnMinimum = !m_window->handle() || takesSizeHints();
        // The smaller side of the minimum for the moment of the turn, so that
        // neither the old minimum nor the new one bends the turned size.
        const int side = std::min(minimum.width(), minimum.height());
        if (turnMinimum)
            m_window->setMinimumSize({side, side});
        m_window->resize(size.height(), size.width());
        if (turnMinimum)
            m_window->setMinimumSize(minimum.transposed());
    }
    // A phone reports the turn after its animation; here the resize has been
    // handed to the window system, so report once the event loop has run.
    QTimer::singleShot(0, this, &DesktopOrientation::finishTurn);
}

void DesktopOrientation::finishTurn()
{
    if (!m_turning)
        return;
    m_turning = false;
    m_current = m_pending;
    emit orientationChanged(m_current);
}

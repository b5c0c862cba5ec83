#include "DesktopOrientation.h"

#include <QTimer>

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
        m_window->resize(size.height(), size.width());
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

/*
 * Holds the state the layout binds to and starts the app once the root item is complete. Setters
 * emit their signal only on a real change, so bindings are not re-run for equal values.
 */
#include "Jamlet.h"

#include "ApplicationFacade.h"
#include "platform/DesktopOrientation.h"
#include "view/components/NavigatorMenu.h"
#include "view/components/ScreenNavigator.h"
#include "view/components/TapArea.h"

#include <QQuickWindow>

Jamlet::Jamlet(QQuickItem *parent) : QQuickItem(parent)
{
    m_launchTimer.setSingleShot(true);
    connect(&m_launchTimer, &QTimer::timeout, this, [this] {
        m_launchImageShown = false;
        emit launchImageShownChanged();
    });
}

Jamlet::~Jamlet() = default;

void Jamlet::setTipText(const QString &text)
{
    if (m_tipText == text)
        return;
    m_tipText = text;
    emit tipTextChanged();
}

void Jamlet::setTrainingShown(bool shown)
{
    if (m_trainingShown == shown)
        return;
    m_trainingShown = shown;
    emit trainingShownChanged();
}

void Jamlet::setTipTarget(const QRectF &target, bool fitsTarget)
{
    // Both values share one signal, so a change in either one stores both before it is emitted.
    if (m_tipTarget == target && m_tipFitsTarget == fitsTarget)
        return;
    m_tipTarget = target;
    m_tipFitsTarget = fitsTarget;
    emit tipTargetChanged();
}

Orientation &Jamlet::orientation()
{
    // Created on first use because the item has no window yet while it is being constructed.
    if (!m_orientation)
        m_orientation = std::make_unique<DesktopOrientation>(window());
    return *m_orientation;
}

void Jamlet::setOrientation(std::unique_ptr<Orientation> orientation)
{
    // Destroys the previous object, so references obtained earlier from orientation() must not be
    // used afterwards.
    m_orientation = std::move(orientation);
}

void Jamlet::componentComplete()
{
    QQuickItem::componentComplete();
    // Started here, not in the constructor, so that a duration set in QML is already in place.
    m_launchTimer.start(m_launchImageDuration);
    ApplicationFacade::getInstance().startup(this);
}

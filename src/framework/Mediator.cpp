/*
 * Tracks the view through a QPointer, so viewComponent() becomes null once it is destroyed.
 */
#include "Mediator.h"

Mediator::Mediator(QString mediatorName, QObject *viewComponent)
    : m_mediatorName(std::move(mediatorName)), m_viewComponent(viewComponent)
{
}

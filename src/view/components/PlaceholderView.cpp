/*
 * Gives the view a plain BaseMediator under the name in m_mediatorName.
 */
#include "PlaceholderView.h"

#include "view/BaseMediator.h"

std::unique_ptr<BaseMediator> PlaceholderView::createMediator()
{
    return std::make_unique<BaseMediator>(m_mediatorName, this);
}

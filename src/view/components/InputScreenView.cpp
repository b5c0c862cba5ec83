#include "InputScreenView.h"

void InputScreenView::setAnteCaption(const QString &caption)
{
    if (m_anteCaption == caption)
        return;
    m_anteCaption = caption;
    emit captionsChanged();
}

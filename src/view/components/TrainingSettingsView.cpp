/*
 * Holds the ante row's caption for the layout's bindings, signalling only real changes, and
 * supplies the screen's mediator.
 */
#include "TrainingSettingsView.h"

#include "view/TrainingSettingsViewMediator.h"

void TrainingSettingsView::setAnteCaption(const QString &caption)
{
    if (m_anteCaption == caption)
        return;
    m_anteCaption = caption;
    emit anteCaptionChanged();
}

std::unique_ptr<BaseMediator> TrainingSettingsView::createMediator()
{
    return std::make_unique<TrainingSettingsViewMediator>(this);
}

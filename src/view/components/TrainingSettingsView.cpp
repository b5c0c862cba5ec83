#include "TrainingSettingsView.h"

#include "view/TrainingSettingsViewMediator.h"

std::unique_ptr<BaseMediator> TrainingSettingsView::createMediator()
{
    return std::make_unique<TrainingSettingsViewMediator>(this);
}

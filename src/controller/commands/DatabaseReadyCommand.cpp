#include "DatabaseReadyCommand.h"

#include "ApplicationFacade.h"
#include "events/ApplicationEvent.h"
#include "framework/Mediator.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/SettingsManager.h"
#include "view/BaseMediator.h"

void DatabaseReadyCommand::execute(const Notification &)
{
    SettingsManager &settings = SettingsManager::getInstance();
    settings.initialiseSettings();
    // The training choices of the last Start come back too, so the training
    // settings show what was stored.
    settings.intialiseTrainingSettings();
    LocalDataManager::getInstance().initialiseData();
    ApplicationFacade &facade = ApplicationFacade::getInstance();
    if (auto *menu = qobject_cast<BaseMediator *>(facade.retrieveMediator(QStringLiteral("NavigationMenuMediator"))))
        menu->init();
    facade.sendNotification(ApplicationEvent::SHOW_SHOVE);
}

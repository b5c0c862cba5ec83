/*
 * Holds the application's single facade, which ties notifications to commands and owns the
 * analytics and browser services. The first getInstance call builds it with the desktop services
 * and registers the commands; startup then records the application and sends the first
 * notification. The setters can replace either service afterwards.
 */
#include "ApplicationFacade.h"

#include "Jamlet.h"
#include "controller/commands/AnalyticsCommand.h"
#include "controller/commands/AppReadyCommand.h"
#include "controller/commands/CalculationCommand.h"
#include "controller/commands/CheckAnteSettingsCommand.h"
#include "controller/commands/CheckPlayerSettingsCommand.h"
#include "controller/commands/CheckSliderSettingsCommand.h"
#include "controller/commands/DatabaseReadyCommand.h"
#include "controller/commands/HideTrainingCommand.h"
#include "controller/commands/ShowTrainingCommand.h"
#include "controller/commands/StartupCommand.h"
#include "events/ApplicationEvent.h"
#include "platform/DesktopAnalyticsService.h"
#include "platform/DesktopBrowser.h"

namespace {
// Returned by reference so that getInstance can fill, and destroyInstance empty, the same pointer.
std::unique_ptr<ApplicationFacade> &instance()
{
    static std::unique_ptr<ApplicationFacade> facade;
    return facade;
}
}  // namespace

ApplicationFacade::ApplicationFacade()
    : m_analytics(std::make_unique<DesktopAnalyticsService>()), m_browser(std::make_unique<DesktopBrowser>())
{
    initializeController();
}

ApplicationFacade::~ApplicationFacade() = default;

ApplicationFacade &ApplicationFacade::getInstance()
{
    auto &facade = instance();
    // The pointer stays empty until the constructor returns, so nothing run from the constructor
    // may call getInstance: it would start building another facade.
    if (!facade)
        facade.reset(new ApplicationFacade);
    return *facade;
}

void ApplicationFacade::destroyInstance()
{
    // References obtained earlier dangle after this. A later getInstance builds a new facade with
    // the default services, and startup must be called on it again.
    instance().reset();
}

void ApplicationFacade::initializeController()
{
    using namespace ApplicationEvent;
    registerCommand<StartupCommand>(STARTUP);
    registerCommand<CalculationCommand>(SHOW_CALCULATION);
    registerCommand<AppReadyCommand>(APP_READY);
    registerCommand<DatabaseReadyCommand>(DATABASE_READY);
    registerCommand<CheckAnteSettingsCommand>(CHECK_ANTE_SETTINGS);
    registerCommand<CheckPlayerSettingsCommand>(CHECK_PLAYER_SETTINGS);
    registerCommand<CheckSliderSettingsCommand>(CHECK_SLIDER_SETTINGS);
    registerCommand<ShowTrainingCommand>(PREPARE_TRAINING);
    registerCommand<HideTrainingCommand>(DISPOSE_TRAINING);
    registerCommand<AnalyticsCommand>(ANALYTICS);
}

void ApplicationFacade::startup(Jamlet *app)
{
    // Stored before sending, so the application is already in place when StartupCommand handles
    // the notification.
    m_application = app;
    sendNotification(STARTUP, QVariant::fromValue(app));
}

void ApplicationFacade::setAnalyticsService(std::unique_ptr<AnalyticsService> service)
{
    // The facade takes ownership and the previous service is destroyed here, so no pointer to it
    // may be kept.
    m_analytics = std::move(service);
}

void ApplicationFacade::setBrowser(std::unique_ptr<Browser> browser)
{
    m_browser = std::move(browser);
}

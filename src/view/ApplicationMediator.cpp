/*
 * Receives the app's notifications and acts on the root object. A name found in the navigation
 * table goes to navigate(), which drops the mediator of the screen being left, pushes or pops the
 * screen, and then moves the record of current and previous screen on by one. Other names show a
 * tip, the main view or the training quiz directly. The key filter is installed on the whole
 * application while the mediator is registered.
 */
#include "ApplicationMediator.h"

#include "ApplicationFacade.h"
#include "Jamlet.h"
#include "KeyConsumer.h"
#include "QuickTipPresenter.h"
#include "ScreenUrls.h"
#include "events/ApplicationEvent.h"
#include "framework/Notification.h"
#include "model/managers/LocalDataManager.h"
#include "view/components/ScreenNavigator.h"

#include <QGuiApplication>

namespace {
const QString kTrainingViewMediator = QStringLiteral("TrainingViewMediator");
}

ApplicationMediator::ApplicationMediator(Jamlet *root)
    : Mediator(NAME, root),
      m_root(root),
      m_quickTips(new QuickTipPresenter(root, this)),
      m_keys(new KeyConsumer(this))
{
    using namespace ApplicationEvent;
    using ScreenUrls::screen;
    using ScreenUrls::settingsScreen;
    // The name given here is later passed to removeMediator(), so it has to be the one the
    // screen's mediator registers under.
    const auto push = [](QUrl url, const char *name) {
        return Navigation{Navigation::Push, std::move(url), QString::fromLatin1(name)};
    };
    m_navigations = {
        {SHOW_SHOVE, push(screen("ShoveView"), "ShoveViewMediator")},
        {SHOW_CALL, push(screen("CallView"), "CallViewMediator")},
        {SHOW_SETTINGS, push(screen("SettingsView"), "SettingsViewMediator")},
        {SHOW_CALCULATION_VIEW, push(screen("CalculationView"), "CalculationViewMediator")},
        {SHOW_BB_CALCULATOR_VIEW, push(screen("BBCalculatorView"), "BBCalcualtorViewMediator")},
        {SHOW_ANTE_SETTINGS, push(settingsScreen("AnteSettingsView"), "AnteSettingsViewMediator")},
        {SHOW_SLIDER_SETTINGS,
         push(settingsScreen("BigBlindSliderSettingsView"), "BigBlindSliderSettingsViewMediator")},
        {SHOW_PLAYER_SETTINGS, push(settingsScreen("PlayerSettingsView"), "PlayerSettingsViewMediator")},
        {SHOW_ABOUT_PAGE, push(settingsScreen("AboutView"), "AboutViewMediator")},
        {SHOW_TRAINING_SETTINGS, push(screen("TrainingSettingsView"), "TrainingSettingsViewMediator")},
        {BACK_FROM_CALCULATOR_VIEW, {Navigation::Pop, {}, {}}},
        {BACK_FROM_BB_CALCULATOR_VIEW, {Navigation::Pop, {}, {}}},
        {BACK_TO_SETTINGS, {Navigation::Pop, {}, QStringLiteral("SettingsViewMediator")}},
    };
}

ApplicationMediator::~ApplicationMediator()
{
    // Covers destruction without onRemove(); removing a filter that is no longer installed does
    // nothing.
    qApp->removeEventFilter(m_keys);
}

QStringList ApplicationMediator::listNotificationInterests() const
{
    using namespace ApplicationEvent;
    // Taking the keys from the table means a new navigation is subscribed to by adding its entry;
    // the names added below also need a branch in handleNotification().
    QStringList interests = m_navigations.keys();
    interests << SHOW_QUICK_TIP << HIDE_MAIN_VIEW << SHOW_MAIN_VIEW << SHOW_TRAINING_PAGE
              << HIDE_TRAINING_PAGE;
    return interests;
}

void ApplicationMediator::onRegister()
{
    qApp->installEventFilter(m_keys);
}

void ApplicationMediator::onRemove()
{
    qApp->removeEventFilter(m_keys);
}

void ApplicationMediator::handleNotification(const Notification &notification)
{
    using namespace ApplicationEvent;
    const QString &name = notification.name();
    if (auto it = m_navigations.constFind(name); it != m_navigations.constEnd()) {
        if (name == SHOW_SHOVE && m_root && m_root->navbar())
            m_root->navbar()->setVisible(true);
        navigate(*it);
    } else if (name == SHOW_QUICK_TIP) {
        m_quickTips->show(notification.bodyAs<QuickTipRecord>());
    } else if (name == HIDE_MAIN_VIEW || name == SHOW_MAIN_VIEW) {
        if (m_root && m_root->mainview())
            m_root->mainview()->setVisible(name == SHOW_MAIN_VIEW);
    } else if (name == SHOW_TRAINING_PAGE) {
        showTrainingPage();
    } else if (name == HIDE_TRAINING_PAGE) {
        hideTrainingPage();
    }
}

void ApplicationMediator::navigate(const Navigation &navigation)
{
    // m_lastMediator still names the screen being left here, so this has to come before it is
    // reassigned.
    ApplicationFacade::getInstance().removeMediator(m_lastMediator);
    LocalDataManager &record = LocalDataManager::getInstance();
    // A pop without a name returns to the record's previous screen. With Shove as previous and the
    // calculator as current, this yields Shove, and the lines at the end then make the calculator
    // the previous one. The record holds a single step back, which is why the return to settings
    // gives its name outright.
    m_lastMediator = navigation.mediatorName.isEmpty() ? record.lastMediator() : navigation.mediatorName;
    // Without a root or navigator no screen changes, but the record still moves on. The push runs
    // before the record is updated, so a screen built by it sees the one being left as current.
    if (ScreenNavigator *navigator = m_root ? m_root->navigator() : nullptr) {
        if (navigation.kind == Navigation::Push)
            navigator->pushScreen(navigation.screen);
        else
            navigator->popScreen();
    }
    // The old current name must be copied before the next line overwrites it.
    record.setLastMediator(record.currentMediator());
    record.setCurrentMediator(m_lastMediator);
}

void ApplicationMediator::showTrainingPage()
{
    // The quiz does not go through navigate(), so the record and m_lastMediator keep naming the
    // screen that was current before it.
    if (m_root)
        m_root->setTrainingShown(true);
}

// The layout takes the view down (later: the tap that left may still be
// under way in it) once its mediator is gone.
void ApplicationMediator::hideTrainingPage()
{
    ApplicationFacade::getInstance().removeMediator(kTrainingViewMediator);
    if (m_root)
        m_root->setTrainingShown(false);
}

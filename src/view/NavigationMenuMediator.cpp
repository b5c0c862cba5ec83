/*
 * Fills the menu with tabs and turns a press on one into the notification that shows its screen.
 * tabPressed() compares the tab's screen with the current mediator recorded in LocalDataManager;
 * for Shove and Call, returnOrShow() then decides between going back to the input screen and
 * showing it afresh. The marked tab is kept apart from the current screen, so a result can be
 * showing while the tab it came from stays marked.
 */
#include "NavigationMenuMediator.h"

#include "events/ApplicationEvent.h"
#include "framework/Notification.h"
#include "model/managers/LocalDataManager.h"
#include "types/OptionRecord.h"
#include "view/components/NavigatorMenu.h"
#include "view/components/ToggleButton.h"

namespace {
// Compared with the mediator names that LocalDataManager records, so each must match its
// registered name letter for letter.
const QString kShove = QStringLiteral("ShoveViewMediator");
const QString kCall = QStringLiteral("CallViewMediator");
const QString kTraining = QStringLiteral("TrainingSettingsViewMediator");
const QString kSettings = QStringLiteral("SettingsViewMediator");
const QString kResult = QStringLiteral("CalculationViewMediator");
const QString kCalculator = QStringLiteral("BBCalcualtorViewMediator");

// Each tab's item: its caption and the registry name of the screen it leads to.
const OptionTable kTabItems = {
    {QStringLiteral("Shove"), kShove, {}, -1},
    {QStringLiteral("Call"), kCall, {}, -1},
    {QStringLiteral("Training"), kTraining, {}, -1},
    {QStringLiteral("Settings"), kSettings, {}, -1},
};

constexpr int kWhite = 0xffffff;
constexpr int kBlack = 0x000000;
}  // namespace

NavigationMenuMediator::NavigationMenuMediator(NavigatorMenu *view) : BaseMediator(NAME, view), m_menu(view) {}

void NavigationMenuMediator::init()
{
    // Forgotten before the tabs are removed, so that the select() below does not try to unmark a
    // button of the old menu.
    m_selected = nullptr;
    m_tabs.clear();
    m_menu->removeAllTabs();
    for (qsizetype i = 0; i < kTabItems.size(); ++i) {
        ToggleButton *tab = m_menu->addTab();
        if (!tab)
            continue;
        const OptionRecord &item = kTabItems[i];
        tab->setObjectName(QStringLiteral("menu%1").arg(i));
        tab->setData(QVariant::fromValue(item));
        tab->setLabel(item.label);
        tab->setCornerRadius(0);
        tab->setColorDown(kWhite);
        tab->setLabelDown(kBlack);
        // A tab answers as soon as the finger goes down.
        connect(tab, &ToggleButton::pressedDown, this, [this, tab] { tabPressed(tab); });
        m_tabs << tab;
    }
    // Only marks the tab; no notification is sent from here.
    if (!m_tabs.isEmpty())
        select(m_tabs.first());
}

QStringList NavigationMenuMediator::listNotificationInterests() const
{
    return {ApplicationEvent::SHOW_SHOVE};
}

void NavigationMenuMediator::handleNotification(const Notification &notification)
{
    // Covers a Shove screen asked for from elsewhere. After a press on the tab itself,
    // returnOrShow() has already marked it and nothing is left to do. Relies on Shove being the
    // first item of kTabItems.
    if (notification.name() == ApplicationEvent::SHOW_SHOVE && !m_tabs.isEmpty() && m_selected != m_tabs.first())
        select(m_tabs.first());
}

void NavigationMenuMediator::select(ToggleButton *tab)
{
    if (m_selected)
        m_selected->setSelected(false);
    m_selected = tab;
    if (tab)
        tab->setSelected(true);
}

void NavigationMenuMediator::tabPressed(ToggleButton *tab)
{
    const QString label = tab->label();
    sendButtonAnalytics(label);
    const QString current = LocalDataManager::getInstance().currentMediator();
    const QString screen = tab->record().data.toString();
    // The press has been reported by now, but the screen already showing is not asked for again.
    if (current == screen)
        return;
    if (screen == kShove) {
        returnOrShow(tab, kShove, ApplicationEvent::SHOW_SHOVE);
    } else if (screen == kCall) {
        returnOrShow(tab, kCall, ApplicationEvent::SHOW_CALL);
    } else if (screen == kTraining) {
        select(tab);
        sendNotification(ApplicationEvent::SHOW_TRAINING_SETTINGS);
    } else if (screen == kSettings) {
        select(tab);
        sendNotification(ApplicationEvent::SHOW_SETTINGS);
    }
}

void NavigationMenuMediator::returnOrShow(ToggleButton *tab, const QString &inputScreen,
                                          const QString &showNotification)
{
    select(tab);
    const LocalDataManager &record = LocalDataManager::getInstance();
    const QString current = record.currentMediator();
    // On a result reached from Call, the Call tab goes back to the Call screen, while the Shove
    // tab finds another last mediator and sends SHOW_SHOVE.
    const bool openedFromInput = record.lastMediator() == inputScreen;
    if (current == kResult && openedFromInput)
        sendNotification(ApplicationEvent::BACK_FROM_CALCULATOR_VIEW);
    else if (current == kCalculator && openedFromInput)
        sendNotification(ApplicationEvent::BACK_FROM_BB_CALCULATOR_VIEW);
    else
        sendNotification(showNotification);
}

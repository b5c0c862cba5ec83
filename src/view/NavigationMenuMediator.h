#pragma once

#include "BaseMediator.h"

#include <QList>
#include <QPointer>

class NavigatorMenu;
class ToggleButton;

// Builds the four tabs of the tab bar and decides where a press on one leads:
// back by a pop to the input screen the result screen or the big blind
// calculator was opened from, else to a new screen of the tab's area.
class NavigationMenuMediator : public BaseMediator
{
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("NavigationMenuMediator");

    explicit NavigationMenuMediator(NavigatorMenu *view);

    void init() override;
    QStringList listNotificationInterests() const override;
    void handleNotification(const Notification &notification) override;

    ToggleButton *selectedTab() const { return m_selected; }

private:
    void select(ToggleButton *tab);
    void tabPressed(ToggleButton *tab);
    // Shove and Call: back to the input screen when the screen on display was
    // opened from it, else a new one.
    void returnOrShow(ToggleButton *tab, const QString &inputScreen, const QString &showNotification);

    NavigatorMenu *m_menu;
    QList<QPointer<ToggleButton>> m_tabs;
    QPointer<ToggleButton> m_selected;
};

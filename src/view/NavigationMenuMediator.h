#pragma once

#include "BaseMediator.h"

class NavigatorMenu;

// Builds the tabs of the tab bar and decides where a tab press leads.
class NavigationMenuMediator : public BaseMediator
{
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("NavigationMenuMediator");

    explicit NavigationMenuMediator(NavigatorMenu *view);

    void init() override;
};

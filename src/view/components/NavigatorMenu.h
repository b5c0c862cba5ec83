#pragma once

#include "ScreenView.h"

// The tab bar: a row of tabs as wide as its parent, built by its mediator.
class NavigatorMenu : public ScreenView
{
    Q_OBJECT
    QML_ELEMENT
public:
    using ScreenView::ScreenView;

protected:
    std::unique_ptr<BaseMediator> createMediator() override;
};

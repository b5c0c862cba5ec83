#pragma once

#include "ScreenView.h"

// A screen that takes the place of one not built yet: it registers a mediator
// under the screen's registry name, so navigation treats it as the real one.
class PlaceholderView : public ScreenView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString mediatorName MEMBER m_mediatorName NOTIFY mediatorNameChanged)
public:
    using ScreenView::ScreenView;

signals:
    void mediatorNameChanged();

protected:
    std::unique_ptr<BaseMediator> createMediator() override;

private:
    QString m_mediatorName;
};

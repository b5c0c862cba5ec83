#pragma once

#include "view/components/ScreenView.h"

class ToggleButton;

Q_MOC_INCLUDE("view/components/ToggleButton.h")

// The About page: what the app does, its version and how its ranges are made,
// with a button back to the settings list.
class AboutView : public ScreenView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ToggleButton *backbtn MEMBER m_backbtn NOTIFY partsChanged)
    Q_PROPERTY(QString version READ version CONSTANT)
public:
    using ScreenView::ScreenView;

    ToggleButton *backbtn() const { return m_backbtn; }
    QString version() const;

signals:
    void partsChanged();

protected:
    std::unique_ptr<BaseMediator> createMediator() override;

private:
    ToggleButton *m_backbtn = nullptr;
};

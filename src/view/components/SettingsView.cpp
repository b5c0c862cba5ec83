/*
 * Passes the row texts and the sheet's open state to QML and supplies the screen's mediator.
 */
#include "SettingsView.h"

#include "view/SettingsViewMediator.h"

void SettingsView::setTexts(const QString &ante, const QString &slider, const QString &version)
{
    // Stored together before the single signal, so bindings see a consistent set.
    m_antesettingdefault = ante;
    m_slidersettingsdefault = slider;
    m_appversion = version;
    emit textsChanged();
}

void SettingsView::setActionsheetopened(bool opened)
{
    if (m_actionsheetopened == opened)
        return;
    m_actionsheetopened = opened;
    emit actionsheetopenedChanged();
}

std::unique_ptr<BaseMediator> SettingsView::createMediator()
{
    return std::make_unique<SettingsViewMediator>(this);
}

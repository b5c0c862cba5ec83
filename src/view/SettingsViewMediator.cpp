/*
 * Fills the settings list from the store, then turns taps on it into reports, notifications and
 * stored values. Rows that lead to another screen only report and send a notification, while a
 * switch writes its new state at once under its key. The share sheet has its own cycle: its opened
 * flag decides whether taps get connected, and the list of connections lets closing undo exactly
 * what opening made. Controls that are null are skipped.
 */
#include "SettingsViewMediator.h"

#include "ApplicationFacade.h"
#include "QuickTipRecord.h"
#include "events/ApplicationEvent.h"
#include "model/managers/SettingsManager.h"
#include "platform/Browser.h"
#include "types/SettingsType.h"
#include "types/TipType.h"
#include "utils/AppConfig.h"
#include "utils/AppVersion.h"
#include "utils/UtilMethods.h"
#include "view/components/SettingsView.h"
#include "view/components/TapArea.h"
#include "view/components/TipButton.h"
#include "view/components/ToggleButton.h"
#include "view/components/ToggleSwitch.h"
#include "view/settings/ShareRequests.h"

namespace {
const QString kNoBrowser = QStringLiteral("No web browser could be opened.");
}

SettingsViewMediator::SettingsViewMediator(SettingsView *view) : BaseMediator(NAME, view), m_settings(view) {}

void SettingsViewMediator::init()
{
    // Values go in before the switches are connected, so filling them cannot come back as a report
    // or a write. The sheet is closed before its row can be tapped, because openSheet connects the
    // share buttons only while the opened flag is down.
    showValues();
    showSheet(false);
    connectRows();
    connectSwitches();

    if (TipButton *tip = m_settings->copyclipboardtip()) {
        if (SettingsManager::getInstance().isOn(SettingsType::HELP_POSITION)) {
            connect(tip, &TipButton::clicked, this, [this] {
                sendNotification(ApplicationEvent::SHOW_QUICK_TIP,
                                 QVariant::fromValue(QuickTipRecord{m_settings->copyclipboardgroup(),
                                                                    TipType::SETTINGS_COPY_TIP}));
            });
        } else {
            tip->setVisible(false);
        }
    }

    sendPageAnalytics(ApplicationEvent::SHOW_SETTINGS);
}

void SettingsViewMediator::showValues()
{
    const SettingsManager &settings = SettingsManager::getInstance();
    for (const Switch &row : switches())
        if (row.control)
            row.control->setSelected(settings.isOn(row.key));
    const OptionTable &antes = settings.anteSettings();
    const int ante = settings.anteSelectedIndex();
    // An index outside the table, such as -1, gives an empty label instead of a read past the
    // list.
    const QString anteText = ante >= 0 && ante < antes.size() ? antes[ante].label : QString();
    const QVariant step = settings.getCacheSetting(SettingsType::SLIDER_TYPE);
    const QString stepText = step.isValid() ? UtilMethods::numberText(step.toDouble()) : QString();
    m_settings->setTexts(anteText, stepText, AppVersion::text());
}

void SettingsViewMediator::connectRows()
{
    using namespace ApplicationEvent;
    const struct {
        TapArea *row;
        QString report;
        QString notification;
    } rows[] = {
        {m_settings->playersettings(), QStringLiteral("Player Settings"), CHECK_PLAYER_SETTINGS},
        {m_settings->antesettings(), QStringLiteral("Ante Settings"), CHECK_ANTE_SETTINGS},
        {m_settings->slidersettings(), QStringLiteral("Slider Settings"), CHECK_SLIDER_SETTINGS},
        {m_settings->aboutgroup(), QStringLiteral("About"), SHOW_ABOUT_PAGE},
    };
    // The lambdas copy report and notification, as this local table is gone by the time a tap
    // arrives.
    for (const auto &[row, report, notification] : rows)
        if (row)
            connect(row, &TapArea::tapped, this, [this, report, notification] {
                sendButtonAnalytics(report);
                sendNotification(notification);
            });
    if (TapArea *share = m_settings->friendgroup())
        connect(share, &TapArea::tapped, this, &SettingsViewMediator::openSheet);
}

// The one place that pairs a switch with its report and key: showValues reads by it and
// connectSwitches writes by it, so both use the same key for a control.
QList<SettingsViewMediator::Switch> SettingsViewMediator::switches() const
{
    using namespace SettingsType;
    return {{m_settings->copyclipboard(), QStringLiteral("Clipboard Settings"), COPY_CLIPBOARD},
            {m_settings->abbrposition(), QStringLiteral("Position ABBR Settings"), POSITION_ABBR},
            {m_settings->helpposition(), QStringLiteral("Help Setting"), HELP_POSITION}};
}

// A switch reports one change per press, also when the state is unchanged;
// each one is reported and written as it comes.
void SettingsViewMediator::connectSwitches()
{
    for (const auto &[control, report, key] : switches())
        if (control)
            connect(control, &ToggleSwitch::changed, this, [this, control, report, key] {
                sendButtonAnalytics(report);
                SettingsManager::getInstance().cacheSetting(key, control->isSelected());
            });
}

void SettingsViewMediator::openSheet()
{
    // Connected only on the way from closed to open. A second tap on the share row while the sheet
    // is up would otherwise double the connections, and one tap on a share button would then send
    // two requests.
    if (!m_settings->actionsheetopened()) {
        // A share that no browser takes would otherwise do nothing at all.
        const auto open = [this](ToggleButton *button, QUrl (*request)(const AppConfig &)) {
            return [this, button, request] {
                if (!ApplicationFacade::getInstance().browser().openInNewWindow(request(AppConfig::shipped())))
                    sendNotification(ApplicationEvent::SHOW_QUICK_TIP,
                                     QVariant::fromValue(QuickTipRecord{button, kNoBrowser, true}));
            };
        };
        if (ToggleButton *facebook = m_settings->fbBtn())
            m_sheetTaps << connect(facebook, &ToggleButton::clicked, this, open(facebook, &ShareRequests::facebook));
        if (ToggleButton *twitter = m_settings->twitterBtn())
            m_sheetTaps << connect(twitter, &ToggleButton::clicked, this, open(twitter, &ShareRequests::twitter));
        if (TapArea *around = m_settings->socialactionsheetdisable())
            m_sheetTaps << connect(around, &TapArea::tapped, this, &SettingsViewMediator::closeSheet);
    }
    showSheet(true);
    sendButtonAnalytics(QStringLiteral("Friend Sharing"));
}

void SettingsViewMediator::closeSheet()
{
    // Without this each opening would leave its connections behind, and after three openings one
    // tap would send three requests.
    for (const QMetaObject::Connection &tap : std::as_const(m_sheetTaps))
        disconnect(tap);
    m_sheetTaps.clear();
    showSheet(false);
}

// Flag and visibility change together here, for init, openSheet and closeSheet alike.
void SettingsViewMediator::showSheet(bool shown)
{
    m_settings->setActionsheetopened(shown);
    QQuickItem *around = m_settings->socialactionsheetdisable();
    for (QQuickItem *part : {m_settings->socialactionsheet(), around})
        if (part)
            part->setVisible(shown);
}

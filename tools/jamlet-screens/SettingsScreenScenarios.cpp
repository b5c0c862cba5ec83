/*
 * Walks through the settings list and the screens behind it by tapping the Settings tab, then a
 * row, then whatever the sub-screen offers. Nearly every walk starts in settingsScreen; subScreen
 * adds the tap on a row and the wait for the screen it opens, and tapRow picks an entry there by
 * its caption. A null or false from a step ends the walk. Two scenarios go on to another screen
 * afterwards, to show a changed setting at work.
 */
#include "SettingsScreenScenarios.h"

#include "ScreenDriver.h"
#include "view/components/SettingsView.h"
#include "view/components/ShoveView.h"
#include "view/components/TapArea.h"
#include "view/components/ToggleButton.h"
#include "view/components/ToggleSwitch.h"
#include "view/components/settings/AboutView.h"
#include "view/components/settings/AnteSettingsView.h"
#include "view/components/settings/BigBlindSliderSettingsView.h"
#include "view/components/settings/PlayerSettingsView.h"
#include "view/components/settings/SettingsListRow.h"
#include "view/components/settings/SettingsListView.h"

namespace {

const QString kSettings = QStringLiteral("SettingsViewMediator");

SettingsView *settingsScreen(ScreenDriver &driver)
{
    if (!driver.tapTab(QStringLiteral("Settings")))
        return nullptr;
    return driver.screen<SettingsView>(kSettings);
}

// Opens a sub-screen from its row of the settings list.
template <typename View>
View *subScreen(ScreenDriver &driver, TapArea *(SettingsView::*row)() const, const char *what,
                const QString &mediator)
{
    // The row arrives as a pointer to a SettingsView getter and is resolved only now, since the
    // view it belongs to is not known until the Settings tab has been opened.
    SettingsView *settings = settingsScreen(driver);
    if (!settings || !driver.tap((settings->*row)(), what))
        return nullptr;
    return driver.screen<View>(mediator);
}

bool tapRow(ScreenDriver &driver, SettingsListView *list, const QString &caption)
{
    // items() and row() are read with the same index, so the caption found in the data leads to
    // the row to tap. The caption must match exactly, and the first match decides: its tap result
    // is returned even when the tap fails. A null or empty list falls through to the failure
    // message.
    for (int index = 0; list && index < list->count(); ++index)
        if (list->items()[index].label == caption)
            return driver.tap(list->row(index), "list row");
    return driver.fail(QStringLiteral("no row %1").arg(caption));
}

}  // namespace

QList<ScreenScenario> SettingsScreenScenarios::all()
{
    return {
        {"settings", "the settings list on a first run",
         [](ScreenDriver &d) { return settingsScreen(d) != nullptr; }},
        {"settings-help-off", "the settings list reopened after help was switched off: no help button",
         [](ScreenDriver &d) {
             SettingsView *settings = settingsScreen(d);
             // The slider row serves only as a way out of the list: coming back from its screen
             // shows the list reopened with help off, rather than just after the switch was
             // flipped.
             if (!settings || !d.tap(settings->helpposition(), "help switch")
                 || !d.tap(settings->slidersettings(), "slider row"))
                 return false;
             auto *slider = d.screen<BigBlindSliderSettingsView>(QStringLiteral("BigBlindSliderSettingsViewMediator"));
             // Back is followed by a wait for the settings list, so the scenario does not end on
             // the slider screen.
             return slider && d.tap(slider->backbtn(), "Back") && d.screen<SettingsView>(kSettings) != nullptr;
         }},
        {"settings-ante", "the ante display screen with \"Fraction of Small Blind\" chosen",
         [](ScreenDriver &d) {
             auto *ante = subScreen<AnteSettingsView>(d, &SettingsView::antesettings, "ante row",
                                                      QStringLiteral("AnteSettingsViewMediator"));
             return ante && tapRow(d, ante->list(), QStringLiteral("Fraction of Small Blind"));
         }},
        {"settings-slider", "the slider step screen on a first run (step .5)",
         [](ScreenDriver &d) {
             return subScreen<BigBlindSliderSettingsView>(d, &SettingsView::slidersettings, "slider row",
                                                          QStringLiteral("BigBlindSliderSettingsViewMediator"))
                 != nullptr;
         }},
        {"settings-players", "the table sizes screen with 10 let go and 4 chosen",
         [](ScreenDriver &d) {
             auto *players = subScreen<PlayerSettingsView>(d, &SettingsView::playersettings, "table sizes row",
                                                           QStringLiteral("PlayerSettingsViewMediator"));
             // The single tap on 4 accounts for both changes in the summary; 10 is never tapped.
             return players && tapRow(d, players->list(), QStringLiteral("4"));
         }},
        {"settings-share", "the share sheet open over the settings list",
         [](ScreenDriver &d) {
             SettingsView *settings = settingsScreen(d);
             return settings && d.tap(settings->friendgroup(), "share row");
         }},
        {"settings-share-no-browser", "the share sheet's notice when no web browser could be opened for Facebook",
         [](ScreenDriver &d) {
             SettingsView *settings = settingsScreen(d);
             // Makes the harness act as though no browser can be opened. It has to be set before
             // the Facebook button is tapped, because that tap is what asks for one. Each scenario
             // starts from a fresh first run, so it is not set back here.
             d.app().browserOpens = false;
             // The Facebook button belongs to the share sheet, so the share row has to be tapped
             // first to open it.
             return settings && d.tap(settings->friendgroup(), "share row") && d.tap(settings->fbBtn(), "Facebook");
         }},
        {"about", "the About page",
         [](ScreenDriver &d) {
             return subScreen<AboutView>(d, &SettingsView::aboutgroup, "About row",
                                         QStringLiteral("AboutViewMediator"))
                 != nullptr;
         }},
        {"shove-ante-fraction-sb", "the Shove screen after the ante display was set to fractions of the small blind",
         [](ScreenDriver &d) {
             auto *ante = subScreen<AnteSettingsView>(d, &SettingsView::antesettings, "ante row",
                                                      QStringLiteral("AnteSettingsViewMediator"));
             // The choice is made in settings and then looked at on the Shove tab. The final wait
             // keeps the picture from being taken while the ante screen is still up.
             return ante && tapRow(d, ante->list(), QStringLiteral("Fraction of Small Blind"))
                 && d.tapTab(QStringLiteral("Shove"))
                 && d.screen<ShoveView>(QStringLiteral("ShoveViewMediator")) != nullptr;
         }},
    };
}

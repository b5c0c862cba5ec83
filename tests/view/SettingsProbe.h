#pragma once

#include "AppHarness.h"
#include "InputScreenProbe.h"
#include "Jamlet.h"
#include "model/managers/SettingsManager.h"
#include "view/components/NavigatorMenu.h"
#include "view/components/SettingsView.h"
#include "view/components/TapArea.h"
#include "view/components/ToggleButton.h"
#include "view/components/settings/SettingsListRow.h"
#include "view/components/settings/SettingsListView.h"

#include <QSettings>
#include <QTest>

// Reaching the settings screens as a player does (by the tab bar and the
// rows), reading their lists, and reading what reached the settings file.
namespace SettingsProbe {

inline bool tapTab(AppHarness &app, const QString &label)
{
    for (QQuickItem *child : app.root()->navmenu()->childItems())
        if (auto *tab = qobject_cast<ToggleButton *>(child); tab && tab->label() == label) {
            InputScreenProbe::click(tab);
            return true;
        }
    return false;
}

inline SettingsView *openSettings(AppHarness &app)
{
    if (!tapTab(app, QStringLiteral("Settings")) || !app.waitForScreen(QStringLiteral("SettingsViewMediator")))
        return nullptr;
    return app.screen<SettingsView>();
}

// Taps `row` and waits for the screen it leads to.
template <typename View>
View *follow(AppHarness &app, QQuickItem *row, const QString &mediatorName)
{
    InputScreenProbe::click(row);
    return app.waitForScreen(mediatorName) ? app.screen<View>() : nullptr;
}

inline QStringList selected(const SettingsListView *list)
{
    QStringList captions;
    for (int index : list->selectedIndices())
        captions << list->items()[index].label;
    return captions;
}

// The rows drawn selected, top to bottom.
inline QStringList drawnSelected(const SettingsListView *list)
{
    QStringList captions;
    for (int index = 0; index < list->count(); ++index)
        if (list->row(index)->isSelected())
            captions << list->row(index)->label();
    return captions;
}

inline bool tapRow(SettingsListView *list, const QString &caption)
{
    for (int index = 0; index < list->count(); ++index)
        if (list->row(index)->label() == caption) {
            InputScreenProbe::click(list->row(index));
            return true;
        }
    return false;
}

// What the settings file holds for `key`, read afresh from the disk.
inline QVariant stored(const QString &key)
{
    return QSettings(SettingsManager::storePath(), QSettings::IniFormat).value(key);
}

inline QList<int> storedIndices(const QString &key)
{
    return SettingsManager::indexList(stored(key));
}

}  // namespace SettingsProbe

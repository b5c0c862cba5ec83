#pragma once

#include "BaseMediator.h"

#include <QList>

class SettingsView;
class ToggleSwitch;

// The settings list's logic. Every time the screen is shown (also on return
// from a sub-screen) the rows are filled afresh from the settings store. The
// copy row's help button exists only if help was on when the screen opened.
//
// The share sheet starts closed; the share row opens it and only the area
// around it closes it. While it is open each share button opens one request
// in the browser per tap, however often the sheet was opened.
class SettingsViewMediator : public BaseMediator
{
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("SettingsViewMediator");

    explicit SettingsViewMediator(SettingsView *view);

    void init() override;

private:
    // The three on/off rows: the switch, its click report and its key.
    struct Switch {
        ToggleSwitch *control;
        QString report;
        QString key;
    };
    QList<Switch> switches() const;

    void showValues();
    void connectRows();
    void connectSwitches();
    void openSheet();
    void closeSheet();
    void showSheet(bool shown);

    SettingsView *m_settings;
    QList<QMetaObject::Connection> m_sheetTaps;
};

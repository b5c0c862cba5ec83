#pragma once

#include <QList>
#include <QString>

#include <functional>

class ScreenDriver;

// The named walks through the app that jamlet-screens photographs. Each one
// starts from a fresh first run and ends on the screen its picture shows.
struct ScreenScenario
{
    QString name;  // also the picture's file name, without ".png"
    QString summary;
    std::function<bool(ScreenDriver &)> run;
    // How the app starts; empty: on the scenario's database, up to the Shove screen.
    std::function<bool(ScreenDriver &)> boot = {};
};

class ScreenScenarios
{
public:
    static const QList<ScreenScenario> &all();
};

#pragma once

#include <QString>

// A clean slate for each test: settings in a fresh test folder, the facade and
// the model singletons forgotten, and any warning (a QML one above all) a
// failure.
namespace TestEnvironment {
void resetApp();
// The facade and the model singletons forgotten, the settings store kept: the
// app as the next run finds it.
void forgetApp();
void failOnWarnings();
QString settingsFolder();
}  // namespace TestEnvironment

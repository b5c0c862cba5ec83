#pragma once

#include <QString>

// A clean slate for each test: settings in a fresh test folder, the facade and
// the model singletons forgotten, and any warning (a QML one above all) a
// failure.
namespace TestEnvironment {
void resetApp();
void failOnWarnings();
QString settingsFolder();
}  // namespace TestEnvironment

#pragma once

#include "view/AppWindow.h"

#include <QList>
#include <QStringList>
#include <QUrl>
#include <QTemporaryDir>

#include <memory>

class Jamlet;
class ScreenNavigator;
class QQuickItem;

// Boots the real app offscreen from a known state: fresh settings, a fixture
// range database, launch image and splash shortened, analytics recorded.
class AppHarness
{
public:
    struct Options {
        int launchImageDuration = 0;
        int splashDuration = 0;
        // The training quiz's wait before its first question.
        int firstQuestionDelay = 0;
        bool waitForShove = true;
        // Empty: the harness builds the default fixture database.
        QString databaseFile;
    };

    AppHarness();
    ~AppHarness();

    // Returns false (and the test fails) when the app does not get there.
    bool start(const Options &options);
    bool start() { return start(Options{}); }
    // Closes the app and starts it again on the settings it stored, as the
    // player's next run would.
    bool restart(const Options &options);

    AppWindow *window() const { return m_window.get(); }
    Jamlet *root() const;
    ScreenNavigator *navigator() const;
    QQuickItem *currentScreen() const;
    template <typename View>
    View *screen() const { return qobject_cast<View *>(currentScreen()); }

    // Waits until the record says `mediatorName` is on display and its
    // screen has been built.
    bool waitForScreen(const QString &mediatorName, int timeoutMs = 5000) const;

    QString fixtureDatabase() const { return m_fixturePath; }
    static QByteArray fixtureKey();

    // What went through the facade and what reached analytics, in order.
    QStringList notifications;
    QStringList analytics;
    // What was opened in the (recording) browser, in order, and whether it
    // says it could open them.
    QList<QUrl> browserRequests;
    bool browserOpens = true;

private:
    QTemporaryDir m_dir;
    QString m_fixturePath;
    std::unique_ptr<AppWindow> m_window;
};

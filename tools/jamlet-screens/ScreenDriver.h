#pragma once

#include "AppHarness.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class QQuickItem;
class TapArea;
class ToggleButton;

// Boots the real app offscreen from a first run and drives it the way a
// player would: taps at the centres of the screens' own items, digits typed
// on the keyboard. Every step says what went wrong when it cannot be done.
class ScreenDriver
{
public:
    // `database`: the range database to open with the shipped key; empty: the
    // tests' fixture.
    explicit ScreenDriver(QString database);
    ~ScreenDriver();

    bool boot();
    // On a copy of the database with the root page of `table` overwritten:
    // the file opens, and every query of that table fails to read it.
    bool bootOnDamagedCopy(const QString &table);
    // With every payout scenario's file beside the database: the one that
    // ships there, else the chip-EV file itself standing in for it (its
    // ranges then show under the scenario's name, no marks against chip EV).
    bool bootWithPayoutScenarios();
    // On a file holding `contents`, which is no database: the app stays on
    // the splash screen, saying so.
    bool bootOnFile(const QByteArray &contents);
    // On the tests' payout-model fixture whose ranges mix a few hands
    // (FixtureDatabase::marginPlays), built in the scratch folder: three
    // players, no ante, 5 to 10 big blinds.
    bool bootOnMixedFixture();
    AppHarness &app() { return *m_app; }
    const QString &failure() const { return m_failure; }

    // The screen on display once `mediatorName` is recorded as shown.
    template <typename View>
    View *screen(const QString &mediatorName)
    {
        return waitForScreen(mediatorName) ? m_app->screen<View>() : nullptr;
    }
    bool waitForScreen(const QString &mediatorName);

    bool tap(QQuickItem *item, const char *what);
    bool press(QQuickItem *item, const char *what);
    // Taps the option button of `group` whose record's data is `data`
    // (compared loosely, 9 with "9"), or whose caption is `data`.
    bool tapOption(QQuickItem *group, const QString &data, const char *what);
    ToggleButton *option(QQuickItem *group, const QString &data) const;
    // Taps a tab of the tab bar by its caption.
    bool tapTab(const QString &caption);
    // Taps the field and types the digits, then presses Enter unless the
    // entry is to stay open.
    bool typeInto(TapArea *field, const QString &digits, bool enter = true);
    bool dragTo(QQuickItem *item, QQuickItem *handle, double x, const char *what);

    // Waits until the range database has answered everything asked of it and
    // the pages have stopped moving.
    bool waitForAnswers();
    bool save(const QString &file);

    bool fail(const QString &why);

private:
    bool bootOn(const QString &database, const QByteArray &key, bool waitForShove);
    void settle();
    // Scrolls the item's scrolling ancestor with a finger until the item lies
    // wholly in view.
    bool reveal(QQuickItem *item, const char *what);

    QString m_database;
    // The damaged copies and broken files the scenarios boot on.
    QTemporaryDir m_scratch;
    std::unique_ptr<AppHarness> m_app;
    QString m_failure;
};

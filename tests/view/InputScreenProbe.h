#pragma once

#include "AppHarness.h"
#include "ApplicationFacade.h"
#include "Pointer.h"
#include "events/ApplicationEvent.h"
#include "model/managers/LocalDataManager.h"
#include "view/QuickTipRecord.h"
#include "view/components/OptionRow.h"
#include "view/components/ToggleButton.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <initializer_list>

// Reading and tapping the option rows of the Shove and Call screens as a
// player sees them: rows of captions, the selected captions, taps by caption.
namespace InputScreenProbe {

inline QList<ToggleButton *> buttons(QQuickItem *row)
{
    QList<ToggleButton *> found;
    for (QQuickItem *child : row->childItems())
        if (auto *button = qobject_cast<ToggleButton *>(child); button && button->isVisible())
            found << button;
    return found;
}

inline QList<QQuickItem *> rowsOf(QQuickItem *group)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : group->childItems())
        if (qobject_cast<OptionRow *>(child) && child->isVisible())
            found << child;
    return found;
}

inline QList<QStringList> rows(QQuickItem *group)
{
    QList<QStringList> captions;
    for (QQuickItem *row : rowsOf(group)) {
        QStringList line;
        for (ToggleButton *button : buttons(row))
            line << button->label();
        captions << line;
    }
    return captions;
}

inline QStringList selected(QQuickItem *group)
{
    QStringList captions;
    for (QQuickItem *row : rowsOf(group))
        for (ToggleButton *button : buttons(row))
            if (button->isSelected())
                captions << button->label();
    return captions;
}

inline ToggleButton *find(QQuickItem *group, const QString &caption)
{
    for (QQuickItem *row : rowsOf(group))
        for (ToggleButton *button : buttons(row))
            if (button->label() == caption)
                return button;
    return nullptr;
}

// Scrolls the screen's content, as a finger would, until `item` is in view.
inline void reveal(QQuickItem *item)
{
    QQuickItem *flickable = item->parentItem();
    while (flickable && !flickable->inherits("QQuickFlickable"))
        flickable = flickable->parentItem();
    if (!flickable)
        return;
    auto *content = flickable->property("contentItem").value<QQuickItem *>();
    const double top = item->mapToItem(content, QPointF(0, 0)).y();
    const double room = flickable->property("contentHeight").toDouble() - flickable->height();
    const double wanted = top + item->height() / 2 - flickable->height() / 2;
    flickable->setProperty("contentY", std::clamp(wanted, 0.0, std::max(0.0, room)));
}

// Lets the window draw a frame, so that the positioners have placed rows
// built since the last one, as they are before a finger can reach them.
inline void settle(QQuickWindow *window)
{
    QSignalSpy frame(window, &QQuickWindow::frameSwapped);
    window->update();
    QVERIFY(frame.wait(2000));
}

inline void click(QQuickItem *item)
{
    QVERIFY(item && item->window());
    settle(item->window());
    reveal(item);
    Pointer::click(item);
}

// Taps the first button captioned `caption` in the first group that has one.
inline bool tap(std::initializer_list<QQuickItem *> groups, const QString &caption)
{
    for (QQuickItem *group : groups)
        if (ToggleButton *button = find(group, caption)) {
            click(button);
            return true;
        }
    return false;
}

// The analytics values reported from `from` on: "view:NAME" for a page, the
// label alone for a click.
inline QStringList reportsSince(const QStringList &analytics, qsizetype from)
{
    QStringList reports;
    const QString click = QStringLiteral("event:uiEvents/click/");
    for (qsizetype i = from; i < analytics.size(); ++i)
        reports << (analytics[i].startsWith(click) ? analytics[i].mid(click.size()) : analytics[i]);
    return reports;
}

// Leaves for the settings list and comes back the way the tab bar does, so
// the screen is built anew from the model.
inline bool reopen(AppHarness &app, const QString &show, const QString &mediatorName)
{
    ApplicationFacade::getInstance().sendNotification(ApplicationEvent::SHOW_SETTINGS);
    if (!app.waitForScreen(QStringLiteral("SettingsViewMediator")))
        return false;
    ApplicationFacade::getInstance().sendNotification(show);
    return app.waitForScreen(mediatorName);
}

// The calculation state's description of the situation when a screen is
// asked for.
struct Description
{
    QString shown;
    int totalPlayers = 0;
    QString action;
    QString bigblind;
    QString anteSize;
    QString playerPosition;
    QString callPosition;

    static Description of(const QString &shown)
    {
        const LocalDataManager &state = LocalDataManager::getInstance();
        return {shown,           state.totalPlayers(),   state.action(),      state.bigblind(),
                state.anteSize(), state.playerPosition(), state.callPosition()};
    }
};

// What an input screen sends: the quick tips it asks for, and the
// description stored at the moment it asks for the result or the calculator
// (the screen shown next may change the state in its turn).
class SentRecorder : public QObject
{
public:
    SentRecorder()
    {
        connect(&ApplicationFacade::getInstance(), &Facade::notificationSent, this,
                [this](const QString &name, const QVariant &body) {
                    if (name == ApplicationEvent::SHOW_QUICK_TIP)
                        tips << body.value<QuickTipRecord>();
                    if (name == ApplicationEvent::SHOW_CALCULATION
                        || name == ApplicationEvent::SHOW_BB_CALCULATOR_VIEW)
                        stored = Description::of(name);
                });
    }

    QList<QuickTipRecord> tips;
    Description stored;
};

}  // namespace InputScreenProbe

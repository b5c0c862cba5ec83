#pragma once

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <random>

class QQuickItem;
class QQuickWindow;

// Sends random but valid input to a window: taps at random points of the
// items that take them, drags over sliders, switches and scrolling areas,
// digits (and the odd stray key) into a text entry that has the focus, the
// back key, and pauses that let the app's timers run. It knows no screen: it
// finds its targets in the item tree before every event, so a new screen is
// covered as soon as it exists.
class InputMonkey
{
public:
    InputMonkey(QQuickWindow *window, std::uint64_t seed);

    // Sends one event and says what it was, for the log of a failed run.
    QString act();

    // The items a finger could tap now, with the part of each that shows.
    struct Target
    {
        QPointer<QQuickItem> item;
        QRectF shown;  // in scene coordinates
        double weight;
    };
    QList<Target> targets() const;
    // Taps a random point of the item's visible part.
    QString tapTarget(const Target &target);

    static QString describe(const QQuickItem *item);

private:
    QString tap();
    QString drag();
    QString type();
    QString backKey();
    QString pause();
    void collect(QQuickItem *item, const QRectF &clip, QList<Target> &found) const;
    QPoint pointIn(const QRectF &rect);
    int between(int low, int high);

    QQuickWindow *m_window;
    std::mt19937_64 m_random;
};

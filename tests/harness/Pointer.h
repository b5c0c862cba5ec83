#pragma once

#include <functional>

class QQuickItem;

// Real pointer events on an item's window, at the item's centre, as a finger
// would give them.
namespace Pointer {
void click(QQuickItem *item);
void press(QQuickItem *item);
void release(QQuickItem *item);
// Presses at `from` and moves to `to` (both in the item's coordinates) in
// steps, then releases.
void drag(QQuickItem *item, double fromX, double fromY, double toX, double toY);
// The two taps of one quick double tap at the item's centre, the second
// coming down `gapMs` after the first lifted, by the events' own clock, and
// `offset` units to the right of it. `between` runs once the first tap has
// been handled: whatever the app does meanwhile (a database answer, a new
// screen) happens before the finger comes down again.
void doubleTap(QQuickItem *item, int gapMs, const std::function<void()> &between = {}, double offset = 0);
}  // namespace Pointer

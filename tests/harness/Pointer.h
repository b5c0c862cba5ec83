#pragma once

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
}  // namespace Pointer

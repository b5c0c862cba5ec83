import QtQuick
import Jamlet

// A thin bar in the right margin of a scrolling screen showing which part of
// it is in view. It stays shown while there is more than fits, so that groups
// below the fold are not missed.
Rectangle {
    id: hint

    property Flickable flickable

    x: flickable.x + flickable.width - width - 3
    y: flickable.y + Math.max(0, flickable.visibleArea.yPosition) * flickable.height
    width: 4
    height: Math.min(flickable.visibleArea.heightRatio, 1 - Math.max(0, flickable.visibleArea.yPosition))
            * flickable.height
    radius: 2
    visible: flickable.contentHeight > flickable.height
    color: Theme.mutedText
    opacity: 0.7
}

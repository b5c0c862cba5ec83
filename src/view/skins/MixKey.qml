import QtQuick
import Jamlet

// The key to a mixed hand's mark: a sample cell with the corner mark (and,
// for the range lens, lit for half of it) and its caption.
Row {
    id: key

    property bool split: false
    property string caption

    height: 16
    spacing: 5

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 12
        radius: 2
        color: Theme.chartOffsuit
        clip: true

        Rectangle {
            visible: key.split
            width: parent.width / 2
            height: parent.height
            color: Theme.accent
        }
        // The corner mark, a square turned half out of the sample.
        Rectangle {
            x: parent.width - 4
            y: -4
            width: 8
            height: 8
            rotation: 45
            color: Theme.chartMix
        }
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: key.caption
        color: Theme.mutedText
        font.pixelSize: 11
    }
}

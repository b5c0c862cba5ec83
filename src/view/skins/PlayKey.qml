import QtQuick
import Jamlet

// The key to the hands a range itself mixes: a sample cell lit from the
// bottom for part of it (or, for the margins lens, with the bar along its
// foot) and its caption.
Row {
    id: key

    property bool bar: false
    property string caption

    height: 16
    spacing: 5

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 12
        radius: 2
        color: key.bar ? Theme.chartNeutral : Theme.chartOffsuit
        clip: true

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: key.bar ? 3 : 7
            color: key.bar ? Theme.background : Theme.accent

            Rectangle {
                visible: key.bar
                width: 7
                height: parent.height
                color: Theme.accent
            }
        }
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: key.caption
        color: Theme.mutedText
        font.pixelSize: 11
    }
}

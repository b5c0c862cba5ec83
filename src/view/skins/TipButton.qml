import QtQuick
import Jamlet
import Jamlet.Templates as T

// A small round "?" centred in a touch area of at least 44 by 44.
T.TipButton {
    id: control

    Rectangle {
        anchors.centerIn: parent
        width: 24
        height: 24
        radius: 12
        color: control.pressed ? Theme.accent : "transparent"
        border.color: Theme.accent
        border.width: 2

        Text {
            anchors.centerIn: parent
            text: "?"
            color: control.pressed ? Theme.background : Theme.accent
            font.pixelSize: 15
            font.bold: true
        }
    }
}

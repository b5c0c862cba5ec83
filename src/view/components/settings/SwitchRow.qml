import QtQuick
import Jamlet

// A row of the settings list with an on/off switch at its right end. Items
// declared inside it (a help button) follow the caption.
Item {
    id: row

    property alias title: caption.text
    property alias toggle: control
    default property alias extras: captionRow.data

    width: parent ? parent.width : 0
    height: 48

    Row {
        id: captionRow
        x: 16
        height: parent.height
        spacing: 2

        Text {
            id: caption
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.text
            font.pixelSize: 16
        }
    }

    ToggleSwitch {
        id: control
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
    }

    SettingsRowRule {}
}

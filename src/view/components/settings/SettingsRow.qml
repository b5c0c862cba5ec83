import QtQuick
import Jamlet
import Jamlet.Templates as T

// A row of the settings list that leads somewhere: its caption, the current
// value in the accent colour when there is one, and an arrow.
T.TapArea {
    id: row

    property alias title: caption.text
    property string value

    width: parent ? parent.width : 0
    height: 48

    Text {
        id: caption
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.text
        font.pixelSize: 16
    }

    Text {
        anchors.left: caption.right
        anchors.leftMargin: 12
        anchors.right: arrow.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        text: row.value
        color: Theme.accent
        font.pixelSize: 15
        elide: Text.ElideLeft
    }

    Text {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        text: "\u203a"
        color: Theme.mutedText
        font.pixelSize: 26
    }

    SettingsRowRule {}
}

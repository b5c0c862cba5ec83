import QtQuick
import Jamlet
import Jamlet.Templates as T

// A row of a settings list: the caption on the left and, on the right, a
// round mark for a single choice or a square one where several rows may be
// chosen, filled while the row is selected. Rows stack down the list by their
// index, across its width.
T.SettingsListRow {
    id: row

    y: row.index * height
    width: parent ? parent.width : 0
    height: 46
    implicitHeight: 46

    Rectangle {
        anchors.fill: parent
        color: row.pressed ? Qt.darker(Theme.panel, 1.2) : (row.selected ? Theme.panel : "transparent")
    }

    Rectangle {
        width: 4
        height: parent.height
        color: Theme.accent
        visible: row.selected
    }

    Text {
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.right: mark.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        color: row.selected ? Theme.accent : Theme.text
        font.pixelSize: 17
        font.bold: row.selected
        elide: Text.ElideRight
    }

    Rectangle {
        id: mark
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        radius: row.multiple ? 4 : 11
        color: "transparent"
        border.color: row.selected ? Theme.accent : Theme.mutedText
        border.width: 2

        Rectangle {
            anchors.centerIn: parent
            width: row.multiple ? 12 : 10
            height: width
            radius: row.multiple ? 2 : width / 2
            color: Theme.accent
            visible: row.selected
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: parent.right
        height: 1
        color: Theme.border
    }
}

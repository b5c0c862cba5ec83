import QtQuick
import Jamlet

// The layout of the settings screens that offer a list of choices: the
// header, a line saying what the choice does, and the list below it.
Item {
    id: page

    property alias title: header.title
    property alias note: noteText.text
    property alias back: header.back
    property alias list: choices

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    SettingsHeader {
        id: header
    }

    Text {
        id: noteText
        anchors.top: header.bottom
        x: 20
        width: parent.width - 40
        wrapMode: Text.WordWrap
        color: Theme.mutedText
        font.pixelSize: 14
        lineHeight: 1.15
    }

    Rectangle {
        anchors.bottom: choices.top
        width: parent.width
        height: 1
        color: Theme.border
    }

    SettingsListView {
        id: choices
        anchors.top: noteText.bottom
        anchors.topMargin: 16
        anchors.bottom: parent.bottom
        width: parent.width
    }
}

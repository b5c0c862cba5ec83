import QtQuick
import Jamlet

// A group of rows of the settings list under its heading, on a panel.
Column {
    property alias heading: headingText.text
    default property alias rows: panel.data

    width: parent ? parent.width : 0

    Text {
        id: headingText
        x: 16
        height: 34
        verticalAlignment: Text.AlignBottom
        bottomPadding: 6
        color: Theme.accent
        font.pixelSize: 13
        font.bold: true
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 1
    }

    Rectangle {
        width: parent.width
        height: panel.height
        color: Theme.panel

        Column {
            id: panel
            width: parent.width
        }
    }
}

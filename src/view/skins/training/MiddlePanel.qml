import QtQuick
import Jamlet
import Jamlet.Templates as T

// The pot and the ante, in big blinds, at the head of the felt.
T.Picture {
    id: panel

    implicitWidth: 150
    implicitHeight: 94

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "#b30b1f14"
        border.color: "#6fae8a"
        border.width: 2
    }
    Row {
        anchors.centerIn: parent
        spacing: 8

        Text {
            text: "Pot\nAnte"
            color: Theme.mutedText
            font.pixelSize: 19
            lineHeight: 1.15
        }
        Text {
            text: panel.fields.info || ""
            color: Theme.accent
            font.pixelSize: 19
            font.bold: true
            lineHeight: 1.15
            horizontalAlignment: Text.AlignRight
        }
    }
}

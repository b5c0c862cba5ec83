import QtQuick
import Jamlet
import Jamlet.Templates as T

// The pot and the ante, in big blinds, at the head of the felt: each figure
// under its caption, so that the largest pot keeps to the panel.
T.Picture {
    id: panel

    // Centred across the table, in its frame scaled with it.
    x: parent ? (parent.width - width * scale) / 2 : 0
    y: 115 * scale
    objectName: "MiddlePanel"
    implicitWidth: 150
    implicitHeight: 124

    // The field holds the pot and the ante on two lines.
    readonly property var figures: (fields.info || "").split("\n")

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "#d90b1f14"
        border.color: "#6fae8a"
        border.width: 2
    }
    Column {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 0

        Repeater {
            model: [
                { caption: "Pot", value: panel.figures[0] || "" },
                { caption: "Ante", value: panel.figures[1] || "" }
            ]
            delegate: Column {
                id: figure

                required property var modelData

                width: parent.width

                Text {
                    text: figure.modelData.caption
                    color: Theme.mutedText
                    font.pixelSize: 18
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignRight
                    text: figure.modelData.value
                    color: Theme.accent
                    font.pixelSize: 25
                    font.bold: true
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 14
                }
            }
        }
    }
}

import QtQuick
import Jamlet
import Jamlet.Templates as T

// The score panel in the table's top right corner: question, points and time,
// each figure under its caption, and the verdict on the last answer.
T.Picture {
    id: panel

    // In the table's frame, scaled with it.
    x: 1160 * scale
    y: 15 * scale
    objectName: "ScorePanel"
    implicitWidth: 168
    implicitHeight: 248

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: "#d90b1f14"
        border.color: "#6fae8a"
        border.width: 2
    }
    Column {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 2

        Repeater {
            model: [
                { caption: "Question", value: panel.fields.qcounter || "" },
                { caption: "Points", value: panel.fields.scounter || "0" },
                { caption: "Time", value: panel.fields.tcounter || "00:00" }
            ]
            delegate: Column {
                id: counter

                required property var modelData

                width: parent.width

                Text {
                    text: counter.modelData.caption
                    color: Theme.mutedText
                    font.pixelSize: 18
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignRight
                    text: counter.modelData.value
                    color: Theme.text
                    font.pixelSize: 26
                    font.bold: true
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 14
                }
            }
        }
        Item {
            width: parent.width
            height: 9

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 1
                color: "#4d7d62"
            }
        }
        Text {
            width: parent.width
            height: 48
            // The verdict over its points.
            text: (panel.fields.result || "").replace("</font>", "</font><br/>")
            textFormat: Text.StyledText
            color: Theme.text
            font.pixelSize: 19
            lineHeight: 0.95
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
        }
    }
}

import QtQuick
import Jamlet
import Jamlet.Templates as T

// The score panel in the table's top right corner: question, points, time,
// and the verdict on the last answer.
T.Picture {
    id: panel

    implicitWidth: 168
    implicitHeight: 172

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: "#cc0b1f14"
        border.color: "#6fae8a"
        border.width: 2
    }
    Column {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 4

        Repeater {
            model: [
                { caption: "Question", value: panel.fields.qcounter || "" },
                { caption: "Points", value: panel.fields.scounter || "0" },
                { caption: "Time", value: panel.fields.tcounter || "00:00" }
            ]
            delegate: Item {
                width: parent.width
                height: 30

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.caption
                    color: Theme.mutedText
                    font.pixelSize: 18
                }
                Text {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.value
                    color: Theme.text
                    font.pixelSize: 22
                    font.bold: true
                }
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: "#4d7d62"
        }
        Text {
            width: parent.width
            height: 44
            text: panel.fields.result || ""
            textFormat: Text.StyledText
            color: Theme.text
            font.pixelSize: 17
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
        }
    }
}

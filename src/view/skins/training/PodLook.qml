import QtQuick
import Jamlet
import Jamlet.Templates as T

// The pods' common look: a pill with the seat's name over its stack. The
// base takes the picture's tint when it has one.
T.Picture {
    id: pod

    property string caption: fields.pname || ""
    property string stack: fields.bb || ""
    property color baseColour: "#1c2420"
    property color edgeColour: "#8fa39a"
    property int edgeWidth: 2
    property color captionColour: Theme.text
    property color stackColour: Theme.accent

    implicitWidth: 170
    implicitHeight: 66

    // The edge is a filled shape under the base rather than a stroke, which
    // a scaled-down software frame draws with seams.
    Rectangle {
        anchors.fill: parent
        radius: height * 0.45
        color: pod.edgeColour
    }
    Rectangle {
        id: base
        anchors.fill: parent
        anchors.margins: pod.edgeWidth
        radius: height * 0.45
        color: pod.tint.valid ? pod.tint : pod.baseColour
    }
    Column {
        anchors.centerIn: parent
        spacing: -2

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: pod.caption
            color: pod.tint.valid ? "#1a1206" : pod.captionColour
            font.pixelSize: 22
            font.bold: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: text.length > 0
            text: pod.stack
            color: pod.tint.valid ? "#1a1206" : pod.stackColour
            font.pixelSize: 22
            font.bold: pod.tint.valid
        }
    }
}

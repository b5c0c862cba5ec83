import QtQuick
import Jamlet
import Jamlet.Templates as T

// The pods: a pill with the seat's name over its stack, the base in the
// picture's tint when it has one. `picture` names the pod: "Player" (a player
// still in the hand, or tinted the one who went all in), "PlayerHero" (ringed
// in the accent colour), "PlayerFold" (its name, greyed), "PlayerSB" and
// "PlayerBB" (the blinds still in the hand; their names are part of the
// picture).
T.Picture {
    id: pod

    property string picture: "Player"
    property string caption: fields.pname || ""
    property string stack: fields.bb || ""
    property color baseColour: "#1c2420"
    property color edgeColour: "#8fa39a"
    property int edgeWidth: 2
    property color captionColour: Theme.text
    property color stackColour: Theme.accent

    objectName: picture
    implicitWidth: 170
    implicitHeight: 66

    states: [
        State {
            name: "PlayerHero"
            PropertyChanges {
                target: pod
                implicitWidth: 196
                implicitHeight: 72
                baseColour: "#10281b"
                edgeColour: Theme.accent
                edgeWidth: 4
            }
        },
        State {
            name: "PlayerFold"
            PropertyChanges {
                target: pod
                implicitWidth: 150
                implicitHeight: 54
                stack: "fold"
                baseColour: "#2b302d"
                edgeColour: "#4d5550"
                captionColour: "#a3aaa6"
                stackColour: "#7d8580"
                opacity: 0.85
            }
        },
        State {
            name: "PlayerSB"
            PropertyChanges {
                target: pod
                caption: "SB"
            }
        },
        State {
            name: "PlayerBB"
            PropertyChanges {
                target: pod
                caption: "BB"
            }
        }
    ]
    state: picture === "Player" ? "" : picture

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

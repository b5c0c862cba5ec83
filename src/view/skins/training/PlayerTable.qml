import QtQuick
import Jamlet.Templates as T

// The table: a padded rail round the felt, in the frame the seat places are
// given in.
T.Picture {
    objectName: "PlayerTable"
    implicitWidth: 1334
    implicitHeight: 750

    Rectangle {
        id: rail
        x: 150
        y: 130
        width: 1034
        height: 490
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#6b4424" }
            GradientStop { position: 1.0; color: "#3d2412" }
        }
        border.color: "#24150a"
        border.width: 3
    }
    Rectangle {
        id: felt
        anchors.fill: rail
        anchors.margins: 26
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#1f8a52" }
            GradientStop { position: 1.0; color: "#136b3d" }
        }
        border.color: "#0e4f2d"
        border.width: 3
    }
    // The betting line.
    Rectangle {
        anchors.fill: felt
        anchors.margins: 34
        radius: height / 2
        color: "transparent"
        border.color: "#3aa66b"
        border.width: 2
        opacity: 0.6
    }
    Text {
        anchors.centerIn: felt
        text: "Jamlet"
        color: "#2c9d61"
        font.pixelSize: 64
        font.bold: true
        font.italic: true
    }
}

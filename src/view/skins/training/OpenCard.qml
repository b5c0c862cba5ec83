import QtQuick
import Jamlet.Templates as T

// The backs of an opponent's two cards, fanned.
T.Picture {
    id: backs

    objectName: "OpenCard"
    implicitWidth: 72
    implicitHeight: 62

    component Back: Rectangle {
        width: 42
        height: 58
        radius: 5
        color: "#8c1c24"
        border.color: "#f3efe4"
        border.width: 2
        antialiasing: true

        Rectangle {
            anchors.fill: parent
            anchors.margins: 6
            radius: 3
            color: "transparent"
            border.color: "#d9a441"
            border.width: 2
        }
        Text {
            anchors.centerIn: parent
            text: "\u2660"
            color: "#d9a441"
            font.pixelSize: 20
        }
    }

    Back {
        x: 6
        y: 3
        rotation: -9
    }
    Back {
        x: 24
        y: 1
        rotation: 9
    }
}

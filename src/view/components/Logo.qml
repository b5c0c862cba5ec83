import QtQuick
import Jamlet

// The launch picture: the app's name over a spade, drawn rather than shipped.
Item {
    id: logo
    height: width * 0.8

    Text {
        id: spade
        anchors.horizontalCenter: parent.horizontalCenter
        text: "\u2660"
        color: Theme.accent
        font.pixelSize: logo.width * 0.45
    }
    Text {
        anchors.top: spade.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Jamlet"
        color: Theme.text
        font.pixelSize: logo.width * 0.18
        font.bold: true
    }
}

import QtQuick
import Jamlet
import Jamlet.Templates as T

// Stands in for the Shove screen until it is built.
T.PlaceholderView {
    mediatorName: "ShoveViewMediator"

    Text {
        anchors.centerIn: parent
        text: "Shove"
        color: Theme.text
        font.pixelSize: Theme.titleSize
    }
}

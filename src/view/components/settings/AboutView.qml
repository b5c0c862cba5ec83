import QtQuick
import Jamlet
import Jamlet.Templates as T

// Stands in for the About screen until it is built.
T.PlaceholderView {
    mediatorName: "AboutViewMediator"

    Text {
        anchors.centerIn: parent
        text: "About"
        color: Theme.text
        font.pixelSize: Theme.titleSize
    }
}

import QtQuick
import Jamlet
import Jamlet.Templates as T

// Stands in for the Call screen until it is built.
T.PlaceholderView {
    mediatorName: "CallViewMediator"

    Text {
        anchors.centerIn: parent
        text: "Call"
        color: Theme.text
        font.pixelSize: Theme.titleSize
    }
}

import QtQuick
import Jamlet
import Jamlet.Templates as T

// Stands in for the Default players screen until it is built.
T.PlaceholderView {
    mediatorName: "PlayerSettingsViewMediator"

    Text {
        anchors.centerIn: parent
        text: "Default players"
        color: Theme.text
        font.pixelSize: Theme.titleSize
    }
}

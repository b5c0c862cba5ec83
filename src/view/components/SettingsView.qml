import QtQuick
import Jamlet
import Jamlet.Templates as T

// Stands in for the Settings screen until it is built.
T.PlaceholderView {
    mediatorName: "SettingsViewMediator"

    Text {
        anchors.centerIn: parent
        text: "Settings"
        color: Theme.text
        font.pixelSize: Theme.titleSize
    }
}

import QtQuick
import Jamlet
import Jamlet.Templates as T

// Stands in for the Ante screen until it is built.
T.PlaceholderView {
    mediatorName: "AnteSettingsViewMediator"

    Text {
        anchors.centerIn: parent
        text: "Ante"
        color: Theme.text
        font.pixelSize: Theme.titleSize
    }
}

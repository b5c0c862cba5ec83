import QtQuick
import Jamlet
import Jamlet.Templates as T

// Stands in for the Slider screen until it is built.
T.PlaceholderView {
    mediatorName: "BigBlindSliderSettingsViewMediator"

    Text {
        anchors.centerIn: parent
        text: "Slider"
        color: Theme.text
        font.pixelSize: Theme.titleSize
    }
}

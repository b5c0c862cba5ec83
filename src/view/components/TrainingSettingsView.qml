import QtQuick
import Jamlet
import Jamlet.Templates as T

// Stands in for the Training screen until it is built.
T.PlaceholderView {
    mediatorName: "TrainingSettingsViewMediator"

    Text {
        anchors.centerIn: parent
        text: "Training"
        color: Theme.text
        font.pixelSize: Theme.titleSize
    }
}

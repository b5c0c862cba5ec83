import QtQuick
import Jamlet
import Jamlet.Templates as T

// Stands in for the Training quiz screen until it is built.
T.PlaceholderView {
    mediatorName: "TrainingViewMediator"

    Text {
        anchors.centerIn: parent
        text: "Training quiz"
        color: Theme.text
        font.pixelSize: Theme.titleSize
    }
}

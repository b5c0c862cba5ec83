import QtQuick
import Jamlet
import Jamlet.Templates as T

// Stands in for the Result screen until it is built.
T.PlaceholderView {
    mediatorName: "CalculationViewMediator"

    Text {
        anchors.centerIn: parent
        text: "Result"
        color: Theme.text
        font.pixelSize: Theme.titleSize
    }
}

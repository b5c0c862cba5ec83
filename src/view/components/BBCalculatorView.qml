import QtQuick
import Jamlet
import Jamlet.Templates as T

// Stands in for the Big Blind Calculator screen until it is built.
T.PlaceholderView {
    mediatorName: "BBCalcualtorViewMediator"

    Text {
        anchors.centerIn: parent
        text: "Big Blind Calculator"
        color: Theme.text
        font.pixelSize: Theme.titleSize
    }
}

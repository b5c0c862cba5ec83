import QtQuick
import Jamlet

// A button of the share sheet: the service's mark and its name on the
// service's colour.
ToggleButton {
    id: button

    property int brand
    // A letter on a white square, or, with `bird`, the bird on its own.
    property string mark
    property bool bird: false
    property string service

    height: 52
    colorUp: brand
    colorDown: brand
    labelUp: 0xffffff
    labelDown: 0xffffff

    Row {
        anchors.centerIn: parent
        spacing: 10

        BirdMark {
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            visible: button.bird
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 26
            height: 26
            radius: 5
            color: "#ffffff"
            visible: !button.bird

            Text {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 1
                text: button.mark
                color: button.fillColor
                font.pixelSize: 20
                font.bold: true
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.service
            color: "#ffffff"
            font.pixelSize: 16
            font.bold: true
        }
    }
}

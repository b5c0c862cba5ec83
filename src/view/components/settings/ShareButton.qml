import QtQuick
import Jamlet

// A button of the share sheet: the service's mark and its name on the
// service's colour.
ToggleButton {
    id: button

    property int brand
    property string mark
    property bool roundMark: false
    property string service

    height: 52
    colorUp: brand
    colorDown: brand
    labelUp: 0xffffff
    labelDown: 0xffffff

    Row {
        anchors.centerIn: parent
        spacing: 10

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 26
            height: 26
            radius: button.roundMark ? 13 : 5
            color: "#ffffff"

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

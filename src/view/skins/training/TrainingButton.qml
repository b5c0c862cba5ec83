import QtQuick
import Jamlet.Templates as T

// The quiz's buttons: large captions for the landscape frame, painted in the
// colours the button gives for its state.
T.ToggleButton {
    id: control

    implicitWidth: Math.max(120, caption.implicitWidth + 48)
    implicitHeight: 68
    cornerRadius: 14

    Rectangle {
        anchors.fill: parent
        radius: control.cornerRadius
        color: control.fillColor
        border.color: Qt.darker(control.fillColor, 1.8)
        border.width: 3
    }
    Rectangle {
        anchors.fill: parent
        radius: control.cornerRadius
        color: "#000000"
        opacity: 0.2
        visible: control.down
    }
    Text {
        id: caption
        anchors.centerIn: parent
        width: Math.min(implicitWidth, control.width - 16)
        text: control.label
        color: control.captionColor
        font.pixelSize: 30
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 16
        horizontalAlignment: Text.AlignHCenter
    }
}

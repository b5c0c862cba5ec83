import QtQuick
import Jamlet
import Jamlet.Templates as T

// The look of the result screen's bottom buttons: a flat bar button that
// lights up in the accent colour while pressed and fades to half opacity when
// disabled.
T.ToggleButton {
    id: control

    implicitWidth: Math.max(44, caption.implicitWidth + 16)
    implicitHeight: 50
    cornerRadius: 0
    opacity: enabled ? 1 : 0.5

    Rectangle {
        anchors.fill: parent
        radius: control.cornerRadius
        color: control.down ? Theme.accent : control.fillColor
        border.color: Theme.border
        border.width: 1
    }

    Text {
        id: caption
        anchors.centerIn: parent
        width: Math.min(implicitWidth, control.width - 8)
        text: control.label
        color: control.down ? Theme.labelDown : control.captionColor
        font.pixelSize: Theme.bodySize
        font.bold: true
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
    }
}

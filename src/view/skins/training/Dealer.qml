import QtQuick
import Jamlet.Templates as T

// A chip. Untinted it is the round dealer button with its own "D"; tinted it
// is a blind or a stack chip with the label it is given, as wide as the
// label needs. The label is dark on a light tint and white on a dark one.
T.Picture {
    id: chip

    readonly property bool button: !tint.valid
    readonly property bool lightTint: !button && 0.2126 * tint.r + 0.7152 * tint.g + 0.0722 * tint.b > 0.5

    objectName: "Dealer"
    implicitWidth: Math.max(implicitHeight, caption.implicitWidth + 20)
    implicitHeight: 46

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: chip.button ? "#f7f4ea" : chip.tint
        border.color: chip.button ? "#3a3a3a" : Qt.darker(chip.tint, 1.6)
        border.width: 2
    }
    // The chip's inlaid ring.
    Rectangle {
        anchors.fill: parent
        anchors.margins: 6
        radius: height / 2
        color: "transparent"
        border.color: chip.button ? "#c9c3b0" : Qt.lighter(chip.tint, 1.5)
        border.width: 2
        opacity: 0.8
    }
    Text {
        id: caption
        anchors.centerIn: parent
        text: chip.button ? "D" : (chip.fields.label || "")
        color: chip.button || chip.lightTint ? "#141414" : "#ffffff"
        font.pixelSize: chip.button ? 24 : 22
        font.bold: true
    }
}

import QtQuick
import Jamlet.Templates as T

// A round chip. Untinted it is the dealer button with its own "D"; tinted it
// is a blind or a stack chip with the label it is given.
T.Picture {
    id: chip

    implicitWidth: 46
    implicitHeight: 46

    readonly property bool button: !tint.valid

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: chip.button ? "#f7f4ea" : chip.tint
        border.color: chip.button ? "#3a3a3a" : Qt.darker(chip.tint, 1.6)
        border.width: 2
    }
    // The chip's inlaid ring.
    Rectangle {
        anchors.fill: parent
        anchors.margins: 6
        radius: width / 2
        color: "transparent"
        border.color: chip.button ? "#c9c3b0" : Qt.lighter(chip.tint, 1.5)
        border.width: 2
        opacity: 0.8
    }
    Text {
        anchors.centerIn: parent
        width: parent.width - 8
        horizontalAlignment: Text.AlignHCenter
        text: chip.button ? "D" : (chip.fields.label || "")
        color: chip.button ? "#141414" : "#ffffff"
        font.pixelSize: chip.button ? 24 : 18
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        style: chip.button ? Text.Normal : Text.Outline
        styleColor: "#66000000"
    }
}

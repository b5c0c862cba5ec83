import QtQuick
import Jamlet

// The top line of a page reached from the settings list: the Back button and
// the page's title centred in the room beside it.
Item {
    property alias title: caption.text
    property alias back: backButton

    width: parent ? parent.width : 0
    height: 56

    ToggleButton {
        id: backButton
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 76
        height: 40
        label: "Back"
    }

    Text {
        id: caption
        anchors.left: backButton.right
        anchors.right: parent.right
        anchors.rightMargin: 88
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        color: Theme.text
        font.pixelSize: Theme.titleSize
        font.bold: true
        elide: Text.ElideRight
    }
}

import QtQuick
import Jamlet
import Jamlet.Templates as T

// The input screens' link to the big blind calculator: an underlined text in
// a touch area at least 44 high.
T.TapArea {
    id: link

    width: caption.implicitWidth + 16
    height: 44

    Text {
        id: caption
        anchors.centerIn: parent
        text: "BB Calculator"
        color: Theme.accent
        font.pixelSize: Theme.bodySize
        font.underline: true
    }
}

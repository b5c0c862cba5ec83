import QtQuick
import Jamlet
import Jamlet.Templates as T

// The option button's look: a fill, an optional icon and the caption, painted
// in the colours the button gives for its state.
T.ToggleButton {
    id: control

    implicitWidth: Math.max(44, caption.implicitWidth + 24)
    implicitHeight: 50

    Rectangle {
        id: fill
        anchors.fill: parent
        radius: control.cornerRadius
        color: control.fillColor
        border.color: Theme.border
        border.width: 1
    }

    // Feedback under the finger; the fill keeps the colour of the state.
    Rectangle {
        anchors.fill: parent
        radius: control.cornerRadius
        color: "#000000"
        opacity: 0.15
        visible: control.down
    }

    Row {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 8)
        spacing: 6

        Image {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            visible: String(control.iconSource).length > 0
            source: control.iconSource
            // qmllint disable type property unqualified
            // This qmllint knows no QSize: sourceSize is Image's own.
            sourceSize.height: 24
            // qmllint enable type property unqualified
        }

        Text {
            id: caption
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, control.width - 8 - (icon.visible ? icon.width + 6 : 0))
            height: control.height - 6
            text: control.label
            color: control.captionColor
            font.pixelSize: Theme.bodySize
            // A long caption ("Under the Gun +1" in a row of three) takes a
            // second line and a smaller size rather than losing its end.
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            minimumPixelSize: 10
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}

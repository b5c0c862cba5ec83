import QtQuick
import Jamlet

// Laid over a scrolling area, it shows that the area holds more than fits: a
// thin bar in the right margin tells which part is in view, and while more
// lies below, the area's foot fades out under an arrow pointing down. It
// takes no taps: everything under it stays within reach.
Item {
    id: hint

    property Flickable flickable
    // What lies under the area, for the fade to end in.
    property color groundColor: Theme.background

    readonly property bool overflows: flickable.contentHeight > flickable.height + 1
    readonly property bool moreBelow: overflows
                                      && flickable.contentY + flickable.height < flickable.contentHeight - 1

    x: flickable.x
    y: flickable.y
    width: flickable.width
    height: flickable.height
    visible: flickable.visible && overflows

    Rectangle {
        id: bar
        x: parent.width - width - 3
        y: Math.max(0, hint.flickable.visibleArea.yPosition) * parent.height
        width: 4
        height: Math.min(hint.flickable.visibleArea.heightRatio, 1 - Math.max(0, hint.flickable.visibleArea.yPosition))
                * parent.height
        radius: 2
        color: Theme.mutedText
        opacity: 0.7
    }

    Rectangle {
        id: fade
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 40
        visible: hint.moreBelow
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(hint.groundColor.r, hint.groundColor.g, hint.groundColor.b, 0) }
            GradientStop { position: 0.85; color: hint.groundColor }
        }
    }

    Rectangle {
        id: arrow
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        width: 30
        height: 20
        radius: 10
        visible: hint.moreBelow
        color: Theme.accent

        Canvas {
            anchors.centerIn: parent
            width: 14
            height: 9
            onPaint: {
                const ctx = getContext("2d");
                ctx.reset();
                ctx.strokeStyle = Theme.background;
                ctx.lineWidth = 2.5;
                ctx.lineCap = "round";
                ctx.lineJoin = "round";
                ctx.beginPath();
                ctx.moveTo(1.5, 1.5);
                ctx.lineTo(width / 2, height - 1.5);
                ctx.lineTo(width - 1.5, 1.5);
                ctx.stroke();
            }
        }
    }
}

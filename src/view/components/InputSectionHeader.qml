import QtQuick
import Jamlet

// The caption line of a group on the Shove and Call screens, with the group's
// tip button at its right end and room for a link before it. A hidden tip
// button takes no room. The line is lower than the tip's and the link's touch
// areas, which reach a little beyond it: the rows below lie above them and
// keep their whole height.
Item {
    id: header

    property alias caption: label.text
    property alias tip: tipButton
    default property alias links: linkRow.data

    width: parent ? parent.width : implicitWidth
    height: Math.max(label.implicitHeight + 8, tipButton.visible ? 34 : 0)

    Text {
        id: label
        anchors.left: parent.left
        anchors.right: linkRow.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.text
        font.pixelSize: Theme.bodySize
        font.bold: true
        elide: Text.ElideRight
    }

    Row {
        id: linkRow
        anchors.right: tipButton.visible ? tipButton.left : parent.right
        anchors.verticalCenter: parent.verticalCenter
    }

    TipButton {
        id: tipButton
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
    }
}

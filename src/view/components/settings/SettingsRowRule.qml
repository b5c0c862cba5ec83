import QtQuick
import Jamlet

// The thin line under a row of the settings list.
Rectangle {
    anchors.bottom: parent.bottom
    anchors.left: parent.left
    anchors.leftMargin: 16
    anchors.right: parent.right
    height: 1
    color: Theme.border
}

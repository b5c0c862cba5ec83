import QtQuick
import Jamlet
import Jamlet.Templates as T

// The settings list's look: no background or border of its own, the rows in
// a column that scrolls under a drag once it is longer than the list.
T.SettingsListView {
    id: list

    rowGroup: rows
    clip: true

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: rows.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        Item {
            id: rows
            width: scroller.width
            height: implicitHeight
        }
    }

    ScrollHint {
        flickable: scroller
    }
}

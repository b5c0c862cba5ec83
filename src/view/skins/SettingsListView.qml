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
        contentHeight: rows.height
        boundsBehavior: Flickable.StopAtBounds

        Item {
            id: rows
            width: scroller.width
            // The rows, stacked from the top.
            // qmllint disable type
            // This qmllint knows no QRectF, the C++ type of a QML rect.
            height: childrenRect.height
            // qmllint enable type
        }
    }

    ScrollHint {
        flickable: scroller
    }
}

import QtQuick
import Jamlet
import Jamlet.Templates as T

// A grid page of the shove panel, without a title bar of its own.
T.CalculationListView {
    list: grid

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    CalculationList {
        id: grid
        anchors.fill: parent
    }
}

import QtQuick
import Jamlet
import Jamlet.Templates as T

// The range chart's look: the cells are the chart's own (each with the look
// of RangeChartCell.qml); beneath them, on a page that follows another, the
// key to the outlines with the count of each.
T.RangeChart {
    id: chart

    Row {
        // qmllint disable type
        // This qmllint knows no QRectF, the C++ type of a QML rect.
        x: chart.cellsArea.x
        y: chart.cellsArea.y + chart.cellsArea.height + 3
        // qmllint enable type
        spacing: 6
        visible: chart.comparing

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            radius: 2
            color: "transparent"
            border.width: 2
            border.color: Theme.chartJoined
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: chart.joinedCount + " joined"
            color: Theme.text
            font.pixelSize: 12
        }
        Item { width: 6; height: 1 }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            radius: 2
            color: "transparent"
            border.width: 1
            border.color: Theme.chartLeft
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: chart.leftCount + " left since the last page"
            color: Theme.text
            font.pixelSize: 12
        }
    }
}

import QtQuick
import Jamlet
import Jamlet.Templates as T

// One hand of the range chart: lit in the accent colour with dark text when
// the range holds it, muted otherwise; a bright outline when it joined the
// range since the page before, a faint one when it left.
T.RangeChartCell {
    id: cell

    Rectangle {
        anchors.fill: parent
        radius: 3
        color: cell.inRange ? Theme.accent
                            : cell.pair ? Theme.chartPair : cell.suited ? Theme.chartSuited : Theme.chartOffsuit
    }
    Rectangle {
        anchors.fill: parent
        radius: 3
        visible: cell.joined || cell.dropped
        color: "transparent"
        border.width: cell.joined ? 2 : 1
        border.color: cell.joined ? Theme.chartJoined : Theme.chartLeft
    }
    Rectangle {
        anchors.fill: parent
        radius: 3
        visible: cell.pressed
        color: "#000000"
        opacity: 0.2
    }
    Text {
        anchors.centerIn: parent
        text: cell.label
        color: cell.inRange ? Theme.labelDown : Theme.mutedText
        opacity: cell.inRange ? 1 : 0.75
        font.pixelSize: Math.max(10, Math.round(cell.height * 0.42))
        font.bold: cell.inRange
    }
}

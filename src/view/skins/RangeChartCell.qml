import QtQuick
import Jamlet
import Jamlet.Templates as T

// One hand of the range chart: lit in the accent colour with dark text when
// the range holds it, muted otherwise; a bright outline when it joined the
// range since the page before, a faint one when it left; a thick ring round
// the hand singled out.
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
    // The dealt hand: a thick light ring with a dark edge inside it, seen on
    // a lit cell and on a muted one alike.
    Rectangle {
        id: dealtRing
        anchors.fill: parent
        radius: 3
        visible: cell.dealt
        color: "transparent"
        border.width: Math.max(2, Math.round(cell.width * 0.1))
        border.color: Theme.chartDealt

        Rectangle {
            anchors.fill: parent
            anchors.margins: dealtRing.border.width
            color: "transparent"
            border.width: 1
            border.color: Theme.background
        }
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

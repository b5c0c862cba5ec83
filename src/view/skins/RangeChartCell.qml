import QtQuick
import Jamlet
import Jamlet.Templates as T

// One hand of the range chart: lit in the accent colour with dark text when
// the range holds it, muted otherwise; a bright outline when it joined the
// range since the page before, a faint one when it left; a thick ring round
// the hand singled out. The label is sized to the cell and narrow enough to
// stay clear of the outlines, and the ring lies outside the cell, in the gap
// and over the neighbours' edges, where no label reaches.
T.RangeChartCell {
    id: cell

    // Raised over its neighbours, which its ring overlaps.
    z: cell.dealt ? 1 : 0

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
    // The dealt hand: a light ring with a dark edge next to the cell, seen
    // round a lit cell and a muted one alike.
    Rectangle {
        id: dealtRing

        readonly property int edge: Math.max(1, Math.round(cell.width * 0.02))

        anchors.fill: parent
        anchors.margins: -(edge + border.width)
        radius: 3 + edge + border.width
        visible: cell.dealt
        color: "transparent"
        border.width: Math.max(2, Math.round(cell.width * 0.08))
        border.color: Theme.chartDealt

        Rectangle {
            anchors.fill: parent
            anchors.margins: dealtRing.border.width
            radius: 3 + dealtRing.edge
            color: "transparent"
            border.width: dealtRing.edge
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
    // The label's width at its size, unspaced.
    TextMetrics {
        id: natural
        font.pixelSize: label.size
        text: cell.label
    }
    Text {
        id: label

        readonly property int size: Math.max(10, Math.floor(cell.height * 0.42))
        // Inside a two-pixel outline, with a quarter of a pixel to spare
        // each side.
        readonly property real room: cell.width - 2 * 2 - 0.5

        anchors.centerIn: parent
        // Centred exactly: rounded to whole pixels, a tight label could move
        // onto an outline.
        anchors.alignWhenCentered: false
        text: cell.label
        color: cell.inRange ? Theme.labelDown : Theme.mutedText
        opacity: cell.inRange ? 1 : 0.75
        font.pixelSize: size
        // Only the widest hands ("AQo") in the smallest cells are set a
        // little closer, to keep clear of the outlines.
        font.letterSpacing: Math.min(0, (room - natural.advanceWidth) / Math.max(1, cell.label.length))
    }
}

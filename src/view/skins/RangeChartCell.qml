import QtQuick
import Jamlet
import Jamlet.Templates as T

// One hand of the range chart: lit in the accent colour with dark text when
// the range holds it, muted otherwise; a bright outline when it joined the
// range since the page before, a faint one when it left; a thick ring round
// the hand singled out. A hand the equilibrium mixes is lit for the share it
// is played and carries a corner mark. A hand the range itself mixes is lit
// from the bottom up for the share it is played, and through the margins
// lens carries that share as a bar along its foot; its label is outlined to
// read across the edge of the light. Through the margins lens the cell is
// coloured by its heat, from the out colour through neutral to the accent;
// through the up-to lens it shows its stack threshold instead of its name.
// The label is sized to the cell and narrow enough to stay clear of the
// outlines, and the ring lies outside the cell, in the gap and over the
// neighbours' edges, where no label reaches. The cell stands at its row and
// column in the grid its chart lays out.
T.RangeChartCell {
    id: cell

    // qmllint disable type
    // This qmllint knows no QRectF, the C++ type of a QML rect.
    x: cell.chart ? cell.chart.cellsArea.x + cell.column * (cell.chart.cellSize + cell.chart.spacing) : 0
    y: cell.chart ? cell.chart.cellsArea.y + cell.row * (cell.chart.cellSize + cell.chart.spacing) : 0
    // qmllint enable type
    width: cell.chart ? cell.chart.cellSize : 0
    height: width

    readonly property bool heatLens: cell.lens === T.RangeChartCell.Margins
    readonly property bool upToLens: cell.lens === T.RangeChartCell.UpTo
    readonly property color restColour: cell.pair ? Theme.chartPair : cell.suited ? Theme.chartSuited
                                                                                   : Theme.chartOffsuit
    readonly property color heatColour: cell.heat >= 0 ? Qt.tint(Theme.chartNeutral, Qt.alpha(Theme.accent, cell.heat))
                                                       : Qt.tint(Theme.chartNeutral, Qt.alpha(Theme.chartOut, -cell.heat))
    readonly property bool lit: cell.heatLens ? cell.heat > 0.45 : cell.inRange && !cell.playMixed
    // Half on the light and half off it: outlined to read on both.
    readonly property bool outlined: cell.playMixed && !cell.heatLens

    // Raised over its neighbours, which its ring overlaps.
    z: cell.dealt ? 1 : 0

    Rectangle {
        id: fill
        anchors.fill: parent
        radius: 3
        clip: true
        color: cell.heatLens ? cell.heatColour
                             : cell.inRange && !cell.mixed && !cell.playMixed ? Theme.accent : cell.restColour

        // A mixed hand through the range lens: lit for the share it is played.
        Rectangle {
            visible: !cell.heatLens && cell.mixed && !cell.playMixed
            width: Math.round(parent.width * cell.playedShare)
            height: parent.height
            color: Theme.accent
        }
        // A hand the range mixes, outside the margins lens: lit from the
        // bottom for the share it is played.
        Rectangle {
            visible: !cell.heatLens && cell.playMixed
            anchors.bottom: parent.bottom
            width: parent.width
            height: Math.round(parent.height * cell.playShare)
            color: Theme.accent
        }
        // The same through the margins lens: the share as a bar along the foot.
        Rectangle {
            id: playBar
            visible: cell.heatLens && cell.playMixed
            anchors.bottom: parent.bottom
            width: parent.width
            height: Math.max(3, Math.round(parent.height * 0.16))
            color: Theme.background

            Rectangle {
                width: Math.round(parent.width * cell.playShare)
                height: parent.height
                color: Theme.accent
            }
        }
        Rectangle {
            visible: cell.mixed
            x: parent.width - 5
            y: -5
            width: 10
            height: 10
            rotation: 45
            color: Theme.chartMix
        }
        // A hand in over two stretches of stacks, through the up-to lens.
        Rectangle {
            visible: cell.upToLens && cell.marked
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            width: Math.max(4, Math.round(parent.width * 0.22))
            height: width
            color: Theme.chartTwice
        }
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
        font.bold: cell.lit || cell.outlined
        text: label.text
    }
    Text {
        id: label

        readonly property int size: Math.max(10, Math.floor(cell.height * 0.42))
        // Inside a two-pixel outline, with a pixel to spare each side: a
        // bold label's glyphs run a little past its advance.
        readonly property real room: cell.width - 2 * 2 - 2

        anchors.centerIn: parent
        // Centred exactly: rounded to whole pixels, a tight label could move
        // onto an outline.
        anchors.alignWhenCentered: false
        text: cell.upToLens && cell.lensText.length > 0 ? cell.lensText : cell.label
        color: cell.lit ? Theme.labelDown : cell.heatLens || cell.outlined ? Theme.text : Theme.mutedText
        opacity: cell.lit || cell.heatLens || cell.outlined ? 1 : 0.75
        style: cell.outlined ? Text.Outline : Text.Normal
        styleColor: Theme.labelDown
        font.pixelSize: size
        font.bold: cell.lit || cell.outlined
        // Only the widest labels ("AQo", "12.5+") in the smallest cells are
        // set a little closer, to keep clear of the outlines.
        font.letterSpacing: Math.min(0, (room - natural.advanceWidth) / Math.max(1, text.length))
    }
}

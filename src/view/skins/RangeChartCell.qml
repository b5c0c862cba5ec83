import QtQuick
import Jamlet
import Jamlet.Templates as T

// One hand of the range chart: lit in the accent colour with dark text when
// the range holds it, muted otherwise; a bright outline when it joined the
// range since the page before, a faint one when it left; a thick ring round
// the hand singled out. A hand the equilibrium mixes is lit for the share it
// is played and carries a corner mark. Through the margins lens the cell is
// coloured by its heat, from the out colour through neutral to the accent;
// through the up-to lens it shows its stack threshold instead of its name.
T.RangeChartCell {
    id: cell

    readonly property bool heatLens: cell.lens === T.RangeChartCell.Margins
    readonly property bool upToLens: cell.lens === T.RangeChartCell.UpTo
    readonly property color restColour: cell.pair ? Theme.chartPair : cell.suited ? Theme.chartSuited
                                                                                   : Theme.chartOffsuit
    readonly property color heatColour: cell.heat >= 0 ? Qt.tint(Theme.chartNeutral, Qt.alpha(Theme.accent, cell.heat))
                                                       : Qt.tint(Theme.chartNeutral, Qt.alpha(Theme.chartOut, -cell.heat))
    readonly property bool lit: cell.heatLens ? cell.heat > 0.45 : cell.inRange

    Rectangle {
        id: fill
        anchors.fill: parent
        radius: 3
        clip: true
        color: cell.heatLens ? cell.heatColour : cell.inRange && !cell.mixed ? Theme.accent : cell.restColour

        // A mixed hand through the range lens: lit for the share it is played.
        Rectangle {
            visible: !cell.heatLens && cell.mixed
            width: Math.round(parent.width * cell.playedShare)
            height: parent.height
            color: Theme.accent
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
        text: cell.upToLens && cell.lensText.length > 0 ? cell.lensText : cell.label
        color: cell.lit ? Theme.labelDown : cell.heatLens ? Theme.text : Theme.mutedText
        opacity: cell.lit || cell.heatLens ? 1 : 0.75
        font.pixelSize: Math.max(10, Math.round(cell.height * 0.42))
        font.bold: cell.lit
    }
}

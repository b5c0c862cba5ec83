import QtQuick
import Jamlet
import Jamlet.Templates as T

// The Shove screen: table size, ante, stack and seat above, Calculate below.
// The seat rows come after the rest, so a change of their count moves nothing
// above them; the payout scenarios, chosen once for a stage of a tournament,
// lie below them.
T.ShoveView {
    id: view

    players: playersGroup
    playertip: playersHeader.tip
    playertipgroup: playersSection
    antesizegroup: anteGroup
    antetip: anteHeader.tip
    antetipgroup: anteSection
    blindslider: slider
    blindtip: stackHeader.tip
    bigblindgroup: stackSection
    bbcalculator: calculatorLink
    positions: positionsGroup
    positiontip: positionsHeader.tip
    positiontipgroup: positionsSection
    calculate: calculateButton
    payouts: payoutsGroup
    payoutstip: payoutsHeader.tip
    payoutsgroup: payoutsSection
    scroller: scroller

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Flickable {
        id: scroller
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: calculateButton.top
        anchors.bottomMargin: 6
        contentWidth: width
        contentHeight: content.height + 4
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            x: 12
            y: 4
            width: scroller.width - 24
            spacing: 4

            Column {
                id: playersSection
                width: parent.width

                InputSectionHeader {
                    id: playersHeader
                    caption: "Players"
                }
                Column {
                    id: playersGroup
                    width: parent.width
                }
            }

            Column {
                id: anteSection
                width: parent.width

                InputSectionHeader {
                    id: anteHeader
                    caption: view.anteCaption
                }
                Column {
                    id: anteGroup
                    width: parent.width
                }
            }

            Column {
                id: stackSection
                width: parent.width

                InputSectionHeader {
                    id: stackHeader
                    caption: "Stack in Big Blinds"

                    CalculatorLink {
                        id: calculatorLink
                    }
                }
                BlueHSlider {
                    id: slider
                    width: parent.width
                    accentColor: 0xf5c542
                    labelMargin: content.x
                }
            }

            Column {
                id: positionsSection
                width: parent.width

                InputSectionHeader {
                    id: positionsHeader
                    caption: view.positionCaption
                }
                Column {
                    id: positionsGroup
                    width: parent.width
                }
            }

            Column {
                id: payoutsSection
                width: parent.width

                InputSectionHeader {
                    id: payoutsHeader
                    caption: "Payouts"
                }
                Column {
                    id: payoutsGroup
                    width: parent.width
                }
            }
        }
    }

    ScrollHint {
        flickable: scroller
    }

    PillButton {
        id: calculateButton
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        anchors.bottomMargin: 8
        label: "Calculate"
    }
}

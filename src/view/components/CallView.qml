import QtQuick
import Jamlet
import Jamlet.Templates as T

// The Call screen: table size, ante and the shover's stack above, then the
// shover's seat, the caller's seat and, optionally, a player who called
// before him, then the payout scenarios, Calculate below. The seat rows come
// after the rest, so a change of their count moves nothing above them.
T.CallView {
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
    positions: shoverGroup
    shovingpositiontip: shoverHeader.tip
    shovepositiontipgroup: shoverSection
    callerpositions: callerGroup
    callingpositiontip: callerHeader.tip
    callingpositiontipgroup: callerSection
    othercallerpositions: otherCallerGroup
    othercallergroup: otherCallerSection
    othercallertip: otherCallerHeader.tip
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
                    caption: view.stackCaption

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
                id: shoverSection
                width: parent.width

                InputSectionHeader {
                    id: shoverHeader
                    caption: "Shover's Position"
                }
                Column {
                    id: shoverGroup
                    width: parent.width
                }
            }

            Column {
                id: callerSection
                width: parent.width

                InputSectionHeader {
                    id: callerHeader
                    caption: "Caller's Position"
                }
                Column {
                    id: callerGroup
                    width: parent.width
                }
            }

            Column {
                id: otherCallerSection
                width: parent.width

                InputSectionHeader {
                    id: otherCallerHeader
                    caption: "Another player called from"
                }
                Column {
                    id: otherCallerGroup
                    width: parent.width
                }
                Text {
                    width: parent.width
                    visible: view.otherCallerNote !== ""
                    topPadding: 4
                    text: view.otherCallerNote
                    color: Theme.text
                    opacity: 0.7
                    font.pixelSize: Theme.bodySize - 2
                    wrapMode: Text.WordWrap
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

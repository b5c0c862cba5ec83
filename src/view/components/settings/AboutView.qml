pragma ComponentBehavior: Bound

import QtQuick
import Jamlet
import Jamlet.Templates as T

// The About page: what the app is for, its version and where its ranges
// come from.
T.AboutView {
    id: about

    backbtn: header.back
    payoutsection: payoutsSection

    component Paragraph: Text {
        width: parent.width
        wrapMode: Text.WordWrap
        color: Theme.text
        font.pixelSize: Theme.bodySize
        lineHeight: 1.15
    }
    component Heading: Text {
        width: parent.width
        topPadding: 8
        color: Theme.accent
        font.pixelSize: 17
        font.bold: true
    }

    component SubHeading: Text {
        width: parent.width
        color: Theme.text
        font.pixelSize: Theme.bodySize
        font.bold: true
    }
    // One entry of a payout table: what it is for above, what it pays below.
    component TableCell: Rectangle {
        property alias caption: captionText.text
        property alias value: valueText.text

        height: 44
        color: Theme.panel

        Column {
            anchors.centerIn: parent
            width: parent.width - 4

            Text {
                id: captionText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.mutedText
                font.pixelSize: 12
                elide: Text.ElideRight
            }
            Text {
                id: valueText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.text
                font.pixelSize: 13
                font.bold: true
                elide: Text.ElideRight
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    SettingsHeader {
        id: header
        title: "About"
    }

    Flickable {
        id: scroller
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: content.height + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            x: 20
            width: scroller.width - 40
            spacing: 10

            Row {
                spacing: 14

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u2660"
                    color: Theme.accent
                    font.pixelSize: 46
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter

                    Text {
                        text: "Jamlet"
                        color: Theme.text
                        font.pixelSize: 26
                        font.bold: true
                    }
                    Text {
                        text: "Version " + about.version
                        color: Theme.mutedText
                        font.pixelSize: 14
                    }
                }
            }

            Paragraph {
                text: "Jamlet tells you which hands to shove all in, or to call a shove with, once "
                      + "your tournament stack is short: tap in the players, the ante, your seat and "
                      + "your stack in big blinds. It also walks a hand on seat by seat, turns chips "
                      + "into big blinds and trains you in a quiz."
            }

            Heading {
                text: "How the ranges are made"
            }

            Paragraph {
                text: "Every range is a chip-EV push/fold equilibrium that we compute ourselves for "
                      + "2 to 10 players, five antes and stacks of 1 to 25 big blinds. The model "
                      + "assumes equal stacks, a first player in who shoves all in or folds, and "
                      + "players behind who call or fold; after a call, each player behind may "
                      + "overcall, and once one does, everyone behind folds, so a pot holds at most "
                      + "three players. Under chip EV, chips won or lost count, not prize money."
            }

            Column {
                id: payoutsSection
                width: parent.width
                spacing: 10

                Heading {
                    text: "Payout scenarios"
                }

                Paragraph {
                    text: "Near the money a chip lost costs more than a chip won gains. The Payouts row "
                          + "reads every range under a payout scenario beside chip EV, valuing "
                          + "each outcome by tournament equity (ICM, the Malmuth\u2013Harville model). Each "
                          + "scenario assumes that every stack at the table is equal and that the N players "
                          + "at the table are the last N of the tournament. Prizes are in % of the whole "
                          + "prize pool."
                }

                Column {
                    width: parent.width
                    spacing: 10
                    visible: about.finalTableShown

                    SubHeading {
                        text: "Final Table"
                    }
                    Paragraph {
                        text: "The N players left take the first N prizes of this ladder (three left share "
                              + "the 54.5 % not yet paid):"
                    }
                    Grid {
                        width: parent.width
                        columns: 5
                        columnSpacing: 1
                        rowSpacing: 1

                        Repeater {
                            model: about.finalTablePrizes

                            TableCell {
                                required property var modelData
                                width: Math.floor((payoutsSection.width - 4) / 5)
                                caption: modelData.place
                                value: modelData.prize
                            }
                        }
                    }
                }

                Column {
                    width: parent.width
                    spacing: 10
                    visible: about.bubbleShown

                    SubHeading {
                        text: "Bubble"
                    }
                    Paragraph {
                        text: "One place from the money: N \u2212 1 places are paid, the first N \u2212 1 "
                              + "prizes of the same ladder, and the first player to bust gets nothing."
                    }
                }

                Column {
                    width: parent.width
                    spacing: 10
                    visible: about.satelliteShown

                    SubHeading {
                        text: "Satellite"
                    }
                    Paragraph {
                        text: "Half the players, rounded up, win equal seats; the rest win nothing. By "
                              + "table size, the seats \u00d7 each seat's share of the pool:"
                    }
                    Grid {
                        width: parent.width
                        columns: 3
                        columnSpacing: 1
                        rowSpacing: 1

                        Repeater {
                            model: about.satelliteSeats

                            TableCell {
                                required property var modelData
                                width: Math.floor((payoutsSection.width - 2) / 3)
                                caption: modelData.players
                                value: modelData.seats
                            }
                        }
                    }
                }

                Paragraph {
                    text: "On the bubble and in satellites a few ranges play a hand only part of the "
                          + "time: there no range of whole hands holds up against players who adapt to "
                          + "it. The chart lights such a hand from its foot for the share it is played, "
                          + "the result names it, and the quiz takes either answer on it."
                }

                Paragraph {
                    text: "Chip EV stays the first choice: early in a tournament it is the right one."
                }
            }
        }
    }

    ScrollHint {
        flickable: scroller
    }
}

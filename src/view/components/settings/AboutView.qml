import QtQuick
import Jamlet
import Jamlet.Templates as T

// The About page: what the app is for, its version and where its ranges
// come from.
T.AboutView {
    id: about

    backbtn: header.back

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
                      + "three players. Chips won or lost count, not prize money (no ICM)."
            }
        }
    }

    ScrollHint {
        flickable: scroller
    }
}

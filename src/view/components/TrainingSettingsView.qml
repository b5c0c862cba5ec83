import QtQuick
import Jamlet
import Jamlet.Templates as T

// The Training tab: question type, number of questions, table size, ante and
// the band of stacks above, the random switch, the payout scenarios, Start
// below.
T.TrainingSettingsView {
    id: view

    types: typesGroup
    questionnumber: questionNumberGroup
    players: playersGroup
    antesizegroup: anteGroup
    bigblindgroup: stackSection
    blindslider: slider
    randomToggle: randomSwitch
    start_btn: startButton
    payouts: payoutsGroup
    payoutsgroup: payoutsSection

    // Kept tight: with every table size on offer the screen still fits a
    // phone's height without scrolling, all but the payout scenarios, which
    // a player sets once for a stage of a tournament.
    component Heading: Text {
        width: parent.width
        topPadding: 4
        bottomPadding: 3
        color: Theme.text
        font.pixelSize: Theme.bodySize
        font.bold: true
        elide: Text.ElideRight
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Flickable {
        id: scroller
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: startButton.top
        anchors.bottomMargin: 6
        contentWidth: width
        contentHeight: content.height + 4
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            x: 12
            y: 2
            width: scroller.width - 24
            spacing: 2

            Heading {
                text: "Question type"
            }
            Column {
                id: typesGroup
                width: parent.width
            }

            Heading {
                text: "Number of questions"
            }
            Column {
                id: questionNumberGroup
                width: parent.width
            }

            Heading {
                text: "Players"
            }
            Column {
                id: playersGroup
                width: parent.width
            }

            Heading {
                text: view.anteCaption
            }
            Column {
                id: anteGroup
                width: parent.width
            }

            Column {
                id: stackSection
                width: parent.width

                Heading {
                    text: "Stacks in Big Blinds"
                }
                BlueHSliderMultipleThumb {
                    id: slider
                    width: parent.width
                    accentColor: 0xf5c542
                }
            }

            Item {
                width: parent.width
                height: randomSwitch.height + 8

                ToggleSwitch {
                    id: randomSwitch
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    label: "Random run: any table size, ante and stack"
                }
            }

            Column {
                id: payoutsSection
                width: parent.width

                Heading {
                    text: "Payouts"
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
        id: startButton
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        anchors.bottomMargin: 8
        label: "Start"
    }
}

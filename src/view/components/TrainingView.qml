import QtQuick
import Jamlet
import Jamlet.Templates as T

// The training quiz over the whole window. Everything is laid out on a
// 1334 x 750 frame that is scaled to fit the window and centred on it.
T.TrainingView {
    id: view

    loadingtrainingview: loadingPage
    maintrainingview: questionPage
    playertable: tableArea
    option1: actButton
    option2: foldButton
    exit_btn: leaveButton
    middlerangegroup: reveal
    result: verdict
    rangelabel: rangeLines
    revealchart: revealChart
    trainingresultview: resultsPage
    finalresult1: resultsText
    finalresult2: scoreText
    againBtn: againButton
    exit_btn1: resultsLeaveButton
    trainingexit: confirmation
    yesBtn: yesButton
    noBtn: noButton
    noranges: noRangesNotice
    noranges_btn: noRangesLeaveButton

    // The room round the table.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#123826" }
            GradientStop { position: 1.0; color: "#06160e" }
        }
    }

    Item {
        id: frame
        width: 1334
        height: 750
        transformOrigin: Item.TopLeft
        scale: Math.min(view.width / width, view.height / height)
        x: (view.width - width * scale) / 2
        y: (view.height - height * scale) / 2

        Item {
            id: loadingPage
            anchors.fill: parent

            Column {
                anchors.centerIn: parent
                spacing: 18

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 14
                    Repeater {
                        model: ["\u2660", "\u2665", "\u2666", "\u2663"]
                        delegate: Text {
                            required property string modelData
                            required property int index

                            text: modelData
                            color: index % 3 === 0 ? "#f3efe4" : "#e0505a"
                            font.pixelSize: 72
                        }
                    }
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Shuffling up and dealing\u2026"
                    color: Theme.text
                    font.pixelSize: 44
                    font.bold: true
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Act or fold: a right answer earns 200 points, a quick run a time bonus."
                    color: Theme.mutedText
                    font.pixelSize: 26
                }
            }
        }

        Item {
            id: questionPage
            anchors.fill: parent
            visible: false

            TrainingTable {
                id: tableArea
                anchors.fill: parent
            }

            // The verdict and the range, in rows beside its chart; Continue
            // sits in the panel's lower right corner.
            Rectangle {
                id: reveal
                visible: false
                x: 190
                y: 12
                width: 1132
                height: 726
                radius: 24
                color: "#e60b1f14"
                border.color: "#6fae8a"
                border.width: 2

                RangeChart {
                    id: revealChart
                    x: 10
                    y: 10
                    width: 706
                    height: 726
                    spacing: 3
                    visible: revealChart.readable && revealChart.range.length > 0
                }

                Item {
                    id: revealText
                    anchors.left: revealChart.right
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.leftMargin: 6
                    anchors.rightMargin: 20
                    anchors.bottomMargin: 150

                    Text {
                        id: verdict
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 20
                        text: view.resultDisplay
                        textFormat: Text.RichText
                        color: Theme.text
                        font.pixelSize: 40
                        font.bold: true
                    }
                    Text {
                        id: rangeHeading
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: verdict.bottom
                        anchors.topMargin: 6
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: view.spotText
                        color: Theme.mutedText
                        font.pixelSize: 24
                        wrapMode: Text.WordWrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                    }
                    TrainingRangeLabel {
                        id: rangeLines
                        anchors.top: rangeHeading.bottom
                        anchors.topMargin: 14
                        anchors.bottom: evLine.visible ? evLine.top : dealtKey.top
                        anchors.bottomMargin: 10
                        anchors.left: parent.left
                        anchors.right: parent.right
                        range: view.rangeText
                    }
                    // What the answer was worth; the range takes its room without it.
                    Text {
                        id: evLine
                        anchors.bottom: dealtKey.top
                        anchors.bottomMargin: 12
                        width: parent.width
                        visible: view.evText !== ""
                        horizontalAlignment: Text.AlignHCenter
                        text: view.evText
                        color: Theme.text
                        font.pixelSize: 26
                        wrapMode: Text.WordWrap
                    }
                    Row {
                        id: dealtKey
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        spacing: 10
                        visible: revealChart.visible && revealChart.dealtHand >= 0

                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 26
                            height: 26
                            radius: 3
                            color: "transparent"
                            border.width: 5
                            border.color: Theme.chartDealt
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Your hand: " + revealChart.dealtHandName
                            color: Theme.text
                            font.pixelSize: 26
                        }
                    }
                }
            }

            TrainingButton {
                id: leaveButton
                x: 22
                y: 18
                width: 150
                height: 60
                label: "Leave"
                colorUp: 0x2c3a33
                labelUp: 0xe8efe9
            }
            Text {
                x: leaveButton.x + 4
                y: leaveButton.y + leaveButton.height + 8
                visible: text !== ""
                text: view.payoutsText
                color: Theme.accent
                font.pixelSize: 22
                font.bold: true
            }
            TrainingButton {
                id: actButton
                x: 1070
                y: 592
                width: 246
                height: 68
                colorUp: 0xd8452b
                labelUp: 0xffffff
            }
            TrainingButton {
                id: foldButton
                x: 1070
                y: 670
                width: 246
                height: 62
                colorUp: 0x3c4b55
                labelUp: 0xffffff
            }
        }

        Item {
            id: resultsPage
            anchors.fill: parent
            visible: false

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 44
                text: "Training Results"
                color: Theme.accent
                font.pixelSize: 52
                font.bold: true
            }
            Rectangle {
                x: 150
                y: 140
                width: 500
                height: 396
                radius: 24
                color: "#cc0b1f14"
                border.color: "#6fae8a"
                border.width: 2

                Text {
                    id: resultsText
                    anchors.centerIn: parent
                    text: view.finalresult1Text
                    textFormat: Text.StyledText
                    color: Theme.text
                    font.pixelSize: 34
                    lineHeight: 1.15
                }
            }
            Rectangle {
                x: 684
                y: 140
                width: 500
                height: 396
                radius: 24
                color: "#cc0b1f14"
                border.color: Theme.accent
                border.width: 3

                Text {
                    id: scoreText
                    anchors.centerIn: parent
                    text: view.finalresult2Display
                    textFormat: Text.RichText
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.text
                    font.pixelSize: 34
                }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 548
                width: 1034
                horizontalAlignment: Text.AlignHCenter
                visible: view.evSummaryText !== ""
                text: view.evSummaryText
                color: Theme.text
                font.pixelSize: 30
                elide: Text.ElideRight
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 600
                spacing: 40

                TrainingButton {
                    id: againButton
                    width: 300
                    label: "Play Again"
                    colorUp: 0xd8452b
                    labelUp: 0xffffff
                }
                TrainingButton {
                    id: resultsLeaveButton
                    width: 300
                    label: "Leave"
                    colorUp: 0x3c4b55
                    labelUp: 0xffffff
                }
            }
        }

        // Over the page it came from, which goes on (and its clock with it).
        T.TapArea {
            id: confirmation
            anchors.fill: parent
            visible: false

            Rectangle {
                anchors.fill: parent
                color: "#b3000000"
            }
            Rectangle {
                anchors.centerIn: parent
                width: 700
                height: 330
                radius: 24
                color: "#10281b"
                border.color: Theme.accent
                border.width: 3

                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 44
                    spacing: 12

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "Leave the training?"
                        color: Theme.text
                        font.pixelSize: 46
                        font.bold: true
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: view.leaveNote
                        color: Theme.mutedText
                        font.pixelSize: 28
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 40
                    spacing: 36

                    TrainingButton {
                        id: noButton
                        width: 280
                        label: "Keep Playing"
                        colorUp: 0x1e6e44
                        labelUp: 0xffffff
                    }
                    TrainingButton {
                        id: yesButton
                        width: 280
                        label: "Leave"
                        colorUp: 0x3c4b55
                        labelUp: 0xffffff
                    }
                }
            }
        }

        T.TapArea {
            id: noRangesNotice
            anchors.fill: parent
            visible: false

            Rectangle {
                anchors.fill: parent
                color: "#d9000000"
            }
            Rectangle {
                anchors.centerIn: parent
                width: 820
                height: 380
                radius: 24
                color: "#10281b"
                border.color: Theme.accent
                border.width: 3

                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 40
                    width: parent.width - 80
                    spacing: 14

                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: view.noticeTitle
                        wrapMode: Text.WordWrap
                        color: Theme.text
                        font.pixelSize: 44
                        font.bold: true
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: view.noticeText
                        color: Theme.mutedText
                        font.pixelSize: 28
                        wrapMode: Text.WordWrap
                    }
                }
                TrainingButton {
                    id: noRangesLeaveButton
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 36
                    width: 340
                    label: "Back to Settings"
                    colorUp: 0x1e6e44
                    labelUp: 0xffffff
                }
            }
        }
    }
}

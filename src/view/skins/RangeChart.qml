import QtQuick
import Jamlet
import Jamlet.Templates as T

// The range chart's look: the cells are the chart's own (each with the look
// of RangeChartCell.qml); beneath them, on a page that follows another, the
// key to the outlines with the count of each; then the key of the lens on
// display: the mixed hands' mark, the margins' colours, the thresholds' signs;
// and, for a range that itself mixes a few hands, their count and mark.
T.RangeChart {
    id: chart

    readonly property bool marginsLens: chart.lens === T.RangeChartCell.Margins
    readonly property bool upToLens: chart.lens === T.RangeChartCell.UpTo
    // The lens's key lies under the cells, below the changes' line (the chart
    // keeps 20 for it) when that is shown.
    // qmllint disable type
    // This qmllint knows no QRectF, the C++ type of a QML rect.
    readonly property real keyLeft: chart.cellsArea.x
    readonly property real keyWidth: chart.cellsArea.width
    readonly property real keyTop: chart.cellsArea.y + chart.cellsArea.height + 3 + (chart.comparing ? 20 : 0)
    // qmllint enable type

    Row {
        // qmllint disable type
        // This qmllint knows no QRectF, the C++ type of a QML rect.
        x: chart.cellsArea.x
        y: chart.cellsArea.y + chart.cellsArea.height + 3
        // qmllint enable type
        spacing: 6
        visible: chart.comparing

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            radius: 2
            color: "transparent"
            border.width: 2
            border.color: Theme.chartJoined
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: chart.joinedCount + " " + chart.joinedCaption
            color: Theme.text
            font.pixelSize: 12
        }
        Item { width: 6; height: 1 }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            radius: 2
            color: "transparent"
            border.width: 1
            border.color: Theme.chartLeft
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: chart.leftCount + " " + chart.leftCaption
            color: Theme.text
            font.pixelSize: 12
        }
    }

    // First line: the margins' scale, or what the lens shows, or why it
    // shows nothing yet; through the range lens, the mixes' mark.
    Row {
        x: chart.keyLeft
        y: chart.keyTop
        height: 16
        spacing: 6
        visible: chart.marginsLens && chart.margins === T.RangeChart.Known

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "Folding " + chart.lensNote
            color: Theme.text
            font.pixelSize: 11
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 96
            height: 12
            radius: 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: Theme.chartOut }
                GradientStop { position: 0.5; color: Theme.chartNeutral }
                GradientStop { position: 1.0; color: Theme.accent }
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: chart.actingWord + " " + chart.lensNote
            color: Theme.text
            font.pixelSize: 11
        }
    }
    Text {
        x: chart.keyLeft
        y: chart.keyTop
        width: chart.keyWidth
        visible: chart.lensNote.length > 0 && !(chart.marginsLens && chart.margins === T.RangeChart.Known)
        text: chart.lensNote
        color: Theme.text
        font.pixelSize: 11
        wrapMode: Text.WordWrap
    }
    MixKey {
        x: chart.keyLeft
        y: chart.keyTop
        visible: chart.mixedCount > 0 && !chart.marginsLens && !chart.upToLens
        split: true
        caption: "a mix: lit for the share it is played"
    }
    PlayKey {
        x: chart.keyLeft
        y: chart.keyTop + (chart.mixedCount > 0 ? 17 : 0)
        // A chart without a key (the quiz's reveal) tells its mixes in words.
        visible: chart.playedCount > 0 && chart.keyHeight > 0 && !chart.marginsLens && !chart.upToLens
        caption: chart.playCaption + ": lit from the foot for the share played"
    }

    // Second line: the lens's detail; through the up-to lens, whose third
    // line is full, the range's own mixes beside it.
    Row {
        x: chart.keyLeft
        y: chart.keyTop + 17
        height: 16
        spacing: 10

        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: text.length > 0
            text: chart.lensDetail
            color: Theme.mutedText
            font.pixelSize: 11
        }
        PlayKey {
            anchors.verticalCenter: parent.verticalCenter
            visible: chart.playedCount > 0 && chart.upToLens
            caption: chart.playCaption
        }
    }

    // Third line: the up-to mark and the mixes' mark.
    Row {
        x: chart.keyLeft
        y: chart.keyTop + 34
        height: 16
        spacing: 10

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 5
            visible: chart.markCaption.length > 0

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                radius: 2
                color: Theme.chartOffsuit

                Rectangle {
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    width: 5
                    height: 5
                    color: Theme.chartTwice
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: chart.markCaption
                color: Theme.mutedText
                font.pixelSize: 11
            }
        }
        MixKey {
            anchors.verticalCenter: parent.verticalCenter
            visible: chart.mixedCount > 0 && (chart.marginsLens || chart.upToLens)
            caption: chart.upToLens ? "mix" : "a mix: played part of the time"
        }
        PlayKey {
            anchors.verticalCenter: parent.verticalCenter
            visible: chart.playedCount > 0 && chart.marginsLens
            bar: true
            caption: chart.playCaption
        }
    }
}

import QtQuick
import Jamlet
import Jamlet.Templates as T

// The range grid's layout: a kinetic list of rows, each one line of text over
// a half-transparent band with a divider beneath it; or the range's chart,
// which scrolls only when it is given less room than its smallest cells need,
// under the switch of its lenses.
T.CalculationList {
    id: grid
    listView: rows
    chart: rangeChart
    rangeLensButton: rangeLens
    marginsLensButton: marginsLens
    upToLensButton: upToLens

    Row {
        id: lensBar
        anchors.horizontalCenter: parent.horizontalCenter
        y: 2
        height: 28
        visible: grid.showsChart

        ToggleButton {
            id: rangeLens
            width: 84
            height: lensBar.height
            label: "Range"
            cornerRadius: 0
        }
        ToggleButton {
            id: marginsLens
            width: 84
            height: lensBar.height
            label: "EV"
            cornerRadius: 0
        }
        ToggleButton {
            id: upToLens
            width: 84
            height: lensBar.height
            label: "Up to"
            cornerRadius: 0
        }
    }

    Flickable {
        id: chartView
        anchors.fill: parent
        anchors.topMargin: lensBar.height + 2
        visible: grid.showsChart
        clip: true
        contentWidth: rangeChart.width
        contentHeight: rangeChart.height
        interactive: contentHeight > height || contentWidth > width
        boundsBehavior: Flickable.StopAtBounds

        RangeChart {
            id: rangeChart
            width: Math.max(chartView.width, implicitWidth)
            height: Math.max(chartView.height, implicitHeight)
            keyHeight: 50
        }
    }

    ListView {
        id: rows
        anchors.fill: parent
        visible: !grid.showsChart
        clip: true
        model: grid.rowTexts
        boundsBehavior: Flickable.DragAndOvershootBounds
        flickableDirection: Flickable.VerticalFlick

        delegate: Item {
            id: row

            required property string modelData
            width: ListView.view.width
            height: 36

            Rectangle {
                anchors.fill: parent
                color: Theme.panel
                opacity: 0.5
            }
            Text {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                verticalAlignment: Text.AlignVCenter
                text: row.modelData
                color: Theme.text
                font.pixelSize: 17
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
                maximumLineCount: 1
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.border
            }
        }
    }

    // Rows below the fold are cued as on the input screens, and so is the
    // rest of a chart given less room than it needs.
    ScrollHint {
        flickable: rows
    }
    ScrollHint {
        flickable: chartView
    }
}

import QtQuick
import Jamlet
import Jamlet.Templates as T

T.BBCalculatorView {
    id: calculator

    currentstack: stackField
    bigblindsize: blindField
    bigblind: result
    antetipgroup: antePart
    antetip: anteTip
    antesizegroup: anteRows
    noante: anteResult
    backbtn: back
    entry: numberEntry

    // A field's value line starts 20 units below its top, where the entry
    // is laid while the field is edited.
    component ChipField: T.TapArea {
        id: field
        property string title
        property string value
        height: 68

        Rectangle {
            anchors.fill: parent
            radius: 6
            color: Theme.panel
            border.color: Theme.border
        }
        Text {
            x: 12
            y: 4
            text: field.title
            color: Theme.mutedText
            font.pixelSize: 13
        }
        Text {
            x: 12
            y: 24
            width: parent.width - 24
            horizontalAlignment: Text.AlignRight
            text: field.value
            color: Theme.text
            font.pixelSize: 30
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Column {
        id: content
        x: 16
        width: parent.width - 32
        spacing: 12

        Item {
            width: parent.width
            height: 56

            ToggleButton {
                id: back
                anchors.verticalCenter: parent.verticalCenter
                width: 76
                height: 40
                label: "Back"
            }

            Text {
                anchors.left: back.right
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                text: "Big Blind Calculator"
                color: Theme.text
                font.pixelSize: Theme.titleSize
                font.bold: true
            }
        }

        ChipField {
            id: stackField
            width: parent.width
            title: "Your stack in chips"
            value: calculator.currentStackText
        }

        ChipField {
            id: blindField
            width: parent.width
            title: "Big blind in chips"
            value: calculator.bigBlindSizeText
        }

        ToggleButton {
            id: result
            width: parent.width
            height: 60
            colorUp: 0xffffff
            labelUp: 0x0d3b24
        }

        Text {
            width: parent.width
            text: "Tap a result to take it back to your calculation."
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.mutedText
            font.pixelSize: 13
        }

        Column {
            id: antePart
            width: parent.width

            Row {
                height: 44
                spacing: 4

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: calculator.anteCaption
                    color: Theme.text
                    font.pixelSize: Theme.bodySize
                    font.bold: true
                }
                TipButton {
                    id: anteTip
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            Column {
                id: anteRows
                width: parent.width
            }
        }

        ToggleButton {
            id: anteResult
            width: parent.width
            height: 50
            colorUp: 0xffffff
            labelUp: 0x0d3b24
        }
    }

    NumericEntry {
        id: numberEntry
        z: 10
    }
}

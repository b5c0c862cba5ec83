import QtQuick
import QtQuick.Layouts
import Jamlet
import Jamlet.Templates as T

// The result screen: the sentence on top, the shove panel (grid pages and
// walk prompts) or the call panel (hero and villain ranges) in the middle,
// the Back, Mucklet and Jamlet bar at the bottom.
T.CalculationView {
    id: view

    infotip: infoTipButton
    infotipgroup: infoGroup
    rowsFaceButton: rowsButton
    chartFaceButton: chartButton
    shoveResultView: shovePanel
    shoveView: pages
    fold: foldButton
    foldtip: foldTipButton
    foldtipgroup: foldGroup
    shove: shoveButton
    blindtip: blindTipButton
    blindtipgroup: blindGroup
    foldprompt: foldPromptGroup
    foldprompttext: "You folded: the antes and blinds of the hand are off your stack."
    blindprompt: blindPromptGroup
    blindprompttext: "You shoved and nobody called: the blinds and antes are yours."
    callView: callPanel
    heroCallButton: heroButton
    herocall: heroGrid
    villainShoveButton: villainButton
    villainShove: villainGrid
    spacer: spacerItem
    back: backButton

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    RowLayout {
        id: infoGroup
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 12
        anchors.rightMargin: 4
        height: 104
        spacing: 4

        Text {
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: view.info
            textFormat: view.infoRich ? Text.StyledText : Text.PlainText
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            color: Theme.text
            font.pixelSize: Theme.bodySize + 1
        }
        // Rows or chart: one small switch of two segments.
        Column {
            Layout.alignment: Qt.AlignVCenter
            spacing: 0

            ToggleButton {
                id: rowsButton
                width: 58
                height: 32
                label: "Rows"
                cornerRadius: 0
            }
            ToggleButton {
                id: chartButton
                width: 58
                height: 32
                label: "Chart"
                cornerRadius: 0
            }
        }
        TipButton {
            id: infoTipButton
            Layout.alignment: Qt.AlignVCenter
        }
    }

    // The shove panel or the call panel, whichever the result is.
    Item {
        anchors.top: infoGroup.bottom
        anchors.bottom: bottomBar.top
        anchors.left: parent.left
        anchors.right: parent.right

        ColumnLayout {
            id: shovePanel
            anchors.fill: parent
            spacing: 0

            T.PageNavigator {
                id: pages
                Layout.fillWidth: true
                Layout.fillHeight: true
                firstPage: "qrc:/Jamlet/view/components/CalculationListView.qml"
            }
            Rectangle {
                id: foldPromptGroup
                Layout.fillWidth: true
                Layout.preferredHeight: 84
                visible: false
                color: Theme.panel

                Text {
                    anchors.fill: parent
                    anchors.margins: 10
                    text: view.foldprompttext
                    wrapMode: Text.WordWrap
                    verticalAlignment: Text.AlignVCenter
                    color: Theme.mutedText
                    font.pixelSize: Theme.bodySize - 1
                }
            }
            Rectangle {
                id: blindPromptGroup
                Layout.fillWidth: true
                Layout.preferredHeight: 84
                visible: false
                color: Theme.panel

                Text {
                    anchors.fill: parent
                    anchors.margins: 10
                    text: view.blindprompttext
                    wrapMode: Text.WordWrap
                    verticalAlignment: Text.AlignVCenter
                    color: Theme.mutedText
                    font.pixelSize: Theme.bodySize - 1
                }
            }
        }

        // The order and sizes of its children are the mediator's; the grids
        // fill what the buttons and the spacer leave.
        Column {
            id: callPanel
            anchors.fill: parent
            visible: false
            clip: true

            readonly property real gridHeight: height - spacerItem.height
                                               - (heroButton.visible ? heroButton.height : 0)
                                               - (villainButton.visible ? villainButton.height : 0)

            ToggleButton {
                id: villainButton
                label: "Villain shoves"
                cornerRadius: 0
            }
            CalculationList {
                id: villainGrid
                width: callPanel.width
                height: callPanel.gridHeight
            }
            CalculationList {
                id: heroGrid
                width: callPanel.width
                height: callPanel.gridHeight
            }
            Item {
                id: spacerItem
                width: callPanel.width
                height: 12
            }
            ToggleButton {
                id: heroButton
                label: "Hero Call"
                cornerRadius: 0
            }
        }
    }

    // When no range can be read the screen says so, and only Back leads on.
    FailureNotice {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (bottomBar.y - height) / 2
        width: parent.width - 48
        visible: view.failure.length > 0
        message: view.failure
        advice: view.failureAdvice
    }

    // The bar's ground, so that the tip buttons sit on it and not on a gap.
    Rectangle {
        anchors.fill: bottomBar
        color: Theme.buttonUp
        border.color: Theme.border
        border.width: 1
    }

    RowLayout {
        id: bottomBar
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 50
        spacing: 0

        CalculationBottomButtonSkin {
            id: backButton
            label: "Back"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
        }
        RowLayout {
            id: foldGroup
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            spacing: 0

            CalculationBottomButtonSkin {
                id: foldButton
                label: "Mucklet"
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            TipButton {
                id: foldTipButton
                Layout.alignment: Qt.AlignVCenter
            }
        }
        RowLayout {
            id: blindGroup
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            spacing: 0

            CalculationBottomButtonSkin {
                id: shoveButton
                label: "Jamlet"
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            TipButton {
                id: blindTipButton
                Layout.alignment: Qt.AlignVCenter
            }
        }
    }
}

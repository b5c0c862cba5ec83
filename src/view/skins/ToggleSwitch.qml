import QtQuick
import Jamlet
import Jamlet.Templates as T

// The on/off switch's look: a pill whose contentGroup (the on half, the round thumb
// and the off half) slides behind a window as wide as the switch, and the
// caption after it. Both halves are as wide as the wider text needs, the
// switch at least `switchWidth`; the contentGroup stands at the switch's `position`,
// and the two fills follow the thumb's centre, so that the pill keeps its
// round ends wherever the contentGroup is.
T.ToggleSwitch {
    id: control

    switchButton: switchArea
    // The contentGroup slides the on half's width less what the thumb covers of it.
    travel: control.halfWidth - thumb.width / 2

    switchWidth: 76
    implicitWidth: switchArea.width + (labelDisplay.visible ? 10 + Math.ceil(captionMetrics.advanceWidth) : 0)
    implicitHeight: Math.max(switchArea.height, labelDisplay.visible ? labelDisplay.height : 0)
    opacity: control.enabled ? 1 : 0.7

    readonly property bool onLook: control.selected
    // The pill's round ends.
    readonly property real cornerRadius: switchArea.height / 2
    // The thumb's centre in the window: where the on colour gives way to the
    // off colour.
    readonly property real seam: contentGroup.x + selectedGroup.width
    readonly property real halfWidth: Math.max(control.switchWidth,
                                               Math.max(selectedGroup.implicitWidth, deselectedGroup.implicitWidth)
                                               + thumb.width / 2) - thumb.width / 2

    Item {
        id: switchArea
        anchors.verticalCenter: parent.verticalCenter
        width: control.halfWidth + thumb.width / 2
        height: 32

        Rectangle {
            id: onFill
            x: 0
            width: Math.max(height, Math.min(maskRect.width, control.seam + control.cornerRadius))
            height: parent.height
            radius: control.cornerRadius
            color: Theme.accent
        }

        Rectangle {
            id: offFill
            x: Math.min(maskRect.width - height, Math.max(0, control.seam - control.cornerRadius))
            width: maskRect.width - x
            height: parent.height
            radius: control.cornerRadius
            color: Theme.buttonUp
        }

        Item {
            id: maskRect
            objectName: "maskRect"
            width: switchArea.width
            height: parent.height
            clip: true

            Item {
                id: contentGroup
                objectName: "contentGroup"
                // Off at rest, the on half lies left of the window.
                x: (control.position - 1) * control.travel
                width: 2 * control.halfWidth
                height: parent.height

                Item {
                    id: selectedGroup
                    objectName: "selectedGroup"
                    x: 0
                    width: control.halfWidth
                    height: parent.height
                    // Room for the text beside the thumb, which covers half
                    // of its width of this half when the switch is on.
                    implicitWidth: selectedLabelField.implicitWidth + 2 * control.labelPadding + thumb.width / 2

                    Text {
                        id: selectedLabelField
                        objectName: "selectedLabelField"
                        x: control.labelPadding
                        width: parent.width - thumb.width / 2 - 2 * control.labelPadding
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignHCenter
                        text: control.selectedLabel
                        color: Theme.labelDown
                        font.pixelSize: 14
                        font.bold: true
                    }
                }

                Item {
                    id: deselectedGroup
                    objectName: "deselectedGroup"
                    x: control.halfWidth
                    width: control.halfWidth
                    height: parent.height
                    implicitWidth: deselectedLabelField.implicitWidth + 2 * control.labelPadding + thumb.width / 2

                    Text {
                        id: deselectedLabelField
                        objectName: "deselectedLabelField"
                        x: thumb.width / 2 + control.labelPadding
                        width: parent.width - thumb.width / 2 - 2 * control.labelPadding
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignHCenter
                        text: control.deselectedLabel
                        color: Theme.mutedText
                        font.pixelSize: 14
                        font.bold: true
                    }
                }

                Rectangle {
                    id: thumb
                    objectName: "thumb"
                    x: control.halfWidth - width / 2
                    width: 32
                    height: parent.height
                    radius: height / 2
                    color: Theme.text
                    border.color: Theme.border
                    border.width: 1
                }
            }
        }

        // The outline, blue while the switch is on.
        Rectangle {
            objectName: "outline"
            width: maskRect.width
            height: parent.height
            radius: control.cornerRadius
            color: "transparent"
            border.color: control.onLook ? "#0a2dfc" : Theme.border
            border.width: 2
        }
    }

    // The caption's width on one line, apart from the width it is given, which
    // may wrap it.
    TextMetrics {
        id: captionMetrics
        font: labelDisplay.font
        text: control.label
    }

    Text {
        id: labelDisplay
        x: switchArea.width + 10
        width: Math.max(0, control.width - x)
        anchors.verticalCenter: parent.verticalCenter
        visible: control.label.length > 0
        text: control.label
        color: Theme.text
        font.pixelSize: Theme.bodySize
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}

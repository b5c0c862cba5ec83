import QtQuick
import Jamlet
import Jamlet.Templates as T

// The band slider's look: the track, the highlight bar between the two round
// thumbs and a value label riding above each. The thumbs stand at the slider's
// two positions, at whole units, the bar between them; each label goes where
// the slider keeps it on the screen.
T.BlueHSliderMultipleThumb {
    id: control

    track: trackPart
    trackHighLight: highlightPart
    thumb: thumbPart
    thumb2: thumb2Part
    dataLabel: labelPart
    dataLabel2: label2Part

    implicitWidth: 200
    implicitHeight: 28 + 44
    opacity: control.enabled ? 1 : 0.5

    Rectangle {
        id: trackPart
        x: 0
        y: 28 + (44 - height) / 2
        width: control.width
        height: 8
        radius: 4
        color: Theme.border

        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            radius: 3
            color: Theme.panel
        }
    }

    Rectangle {
        id: highlightPart
        x: thumbPart.x
        y: trackPart.y
        width: thumb2Part.x - thumbPart.x
        height: trackPart.height
        visible: control.trackHighlightVisible
        color: control.highlightColor
    }

    component Thumb: Rectangle {
        width: 28
        height: 28
        radius: 14
        color: Theme.text
        border.color: Theme.border
        border.width: 1
    }

    component ValueLabel: Text {
        color: Theme.text
        // Two labels side by side at the least gap must not touch.
        font.pixelSize: 14
        font.bold: true
        padding: 2
    }

    Thumb {
        id: thumbPart
        x: Math.round(trackPart.x + control.firstPosition * (trackPart.width - width))
        y: trackPart.y + trackPart.height / 2 - height / 2
    }

    Thumb {
        id: thumb2Part
        x: Math.round(trackPart.x + control.secondPosition * (trackPart.width - width))
        y: trackPart.y + trackPart.height / 2 - height / 2
    }

    ValueLabel {
        id: labelPart
        x: control.dataLabelX
        y: control.dataLabelY
        text: control.dataLabelText
    }

    ValueLabel {
        id: label2Part
        x: control.dataLabel2X
        y: control.dataLabel2Y
        text: control.dataLabel2Text
    }
}

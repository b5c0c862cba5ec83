import QtQuick
import Jamlet
import Jamlet.Templates as T

// The band slider's look: the track, the highlight bar between the two round
// thumbs and a value label riding above each. The thumbs stand at the slider's
// two positions, at whole units, the bar between them; each label above its
// thumb, kept on the screen.
T.BlueHSliderMultipleThumb {
    id: control

    track: trackPart
    thumb: thumbPart
    thumb2: thumb2Part

    implicitWidth: 200
    implicitHeight: 28 + 44
    opacity: control.enabled ? 1 : 0.5

    Rectangle {
        id: trackPart
        objectName: "track"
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
        objectName: "trackHighLight"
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

    component ValueLabel: SliderValueLabel {
        // Two labels side by side at the least gap must not touch.
        font.pixelSize: 14
    }

    Thumb {
        id: thumbPart
        objectName: "thumb"
        x: Math.round(trackPart.x + control.firstPosition * (trackPart.width - width))
        y: trackPart.y + trackPart.height / 2 - height / 2
    }

    Thumb {
        id: thumb2Part
        objectName: "thumb2"
        x: Math.round(trackPart.x + control.secondPosition * (trackPart.width - width))
        y: trackPart.y + trackPart.height / 2 - height / 2
    }

    ValueLabel {
        objectName: "dataLabel"
        slider: control
        thumb: thumbPart
        text: control.dataLabelText
    }

    ValueLabel {
        objectName: "dataLabel2"
        slider: control
        thumb: thumb2Part
        text: control.dataLabel2Text
    }
}

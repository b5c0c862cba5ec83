import QtQuick
import Jamlet
import Jamlet.Templates as T

// The stack slider's look: the track, the highlight strip laid over it up to
// the thumb's centre, the round thumb at the slider's visual position and the
// value label riding above the thumb, kept on the screen.
T.BlueHSlider {
    id: control

    track: trackPart
    thumb: thumbPart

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
        x: 0
        y: trackPart.y
        width: Math.floor(thumbPart.x + thumbPart.width / 2 + 0.5)
        height: trackPart.height
        radius: 4
        visible: control.trackHighlightVisible
        color: control.highlightColor

        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            radius: 3
            color: control.highlightColor
        }
    }

    Rectangle {
        id: thumbPart
        objectName: "thumb"
        x: trackPart.x + control.visualPosition * (trackPart.width - width)
        y: trackPart.y + trackPart.height / 2 - height / 2
        width: 28
        height: 28
        radius: 14
        color: Theme.text
        border.color: Theme.border
        border.width: 1
    }

    SliderValueLabel {
        objectName: "dataLabel"
        slider: control
        thumb: thumbPart
        text: control.dataLabelText
        font.pixelSize: Theme.bodySize
    }
}

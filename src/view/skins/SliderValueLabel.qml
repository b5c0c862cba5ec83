import QtQuick
import Jamlet
import Jamlet.Templates as T

// A slider's value label: centred above its thumb on the slider's top line,
// kept on the window, at least the slider's `labelMargin` from its sides
// while the label fits between them, at whole units.
Text {
    id: label

    required property T.BlueHSlider slider
    required property Item thumb

    // qmllint disable type
    // This qmllint knows no QRectF, the C++ type of a QML rect.
    readonly property real windowLeft: label.slider.windowRect.x
    readonly property real windowTop: label.slider.windowRect.y
    readonly property real windowWidth: label.slider.windowRect.width
    readonly property real windowHeight: label.slider.windowRect.height
    // qmllint enable type
    readonly property real sideMargin: Math.min(label.slider.labelMargin, Math.max(0, (windowWidth - width) / 2))
    readonly property real leftmost: windowLeft + sideMargin
    readonly property real rightmost: Math.max(leftmost, windowLeft + windowWidth - sideMargin - width)

    x: Math.floor(Math.min(Math.max(thumb.x - (width - thumb.width) / 2, leftmost), rightmost))
    y: Math.floor(Math.min(Math.max(0, windowTop), Math.max(windowTop, windowTop + windowHeight - height)))
    color: Theme.text
    font.bold: true
    padding: 2
}

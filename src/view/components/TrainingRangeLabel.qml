import QtQuick
import Jamlet

// The reveal's range: its hand groups, one line per group, as the quiz
// writes them.
Text {
    property string range

    text: range
    textFormat: Text.StyledText
    color: Theme.text
    font.pixelSize: 30
    lineHeight: 1.1
    wrapMode: Text.WordWrap
    horizontalAlignment: Text.AlignHCenter
    fontSizeMode: Text.Fit
    minimumPixelSize: 16
}

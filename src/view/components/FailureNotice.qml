import QtQuick
import Jamlet

// What went wrong, centred: a warning mark, the message in bold, what mends
// it, and, when there is one, the exact problem in small print.
Column {
    id: notice

    property string message
    property string advice
    property string detail

    spacing: 10

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "\u26a0"
        color: Theme.accent
        font.pixelSize: 44
    }
    Text {
        width: notice.width
        text: notice.message
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.text
        font.pixelSize: Theme.titleSize
        font.bold: true
    }
    Text {
        width: notice.width
        text: notice.advice
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.accent
        font.pixelSize: Theme.bodySize + 1
    }
    Text {
        width: notice.width
        visible: notice.detail.length > 0
        topPadding: 6
        text: notice.detail
        // A file's path has no spaces to break at.
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        horizontalAlignment: Text.AlignHCenter
        color: Theme.mutedText
        font.pixelSize: Theme.bodySize - 3
    }
}

import QtQuick
import Jamlet
import Jamlet.Templates as T

// The big-blind page of the shove panel, without a title bar of its own.
T.CalculationBBLabel {
    label: text

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Text {
        id: text
        anchors.centerIn: parent
        width: parent.width - 48
        text: "No shove range in the big blind.\n\nTap Mucklet if you folded the hand, or Jamlet if you won the blinds and antes uncontested, to move on to the small blind."
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.mutedText
        font.pixelSize: Theme.bodySize
    }
}

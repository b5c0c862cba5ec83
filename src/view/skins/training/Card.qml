import QtQuick
import Jamlet.Templates as T

// A playing card face up. Rank and suit sit in the top corners, the part
// that shows above the hero's pod; the four suits have four colours so that a
// glance tells them apart.
T.Picture {
    id: card

    objectName: "Card" + rank + suit
    implicitWidth: 84
    implicitHeight: 118

    readonly property string rank: fields.rank || ""
    readonly property string suit: fields.suit || ""
    readonly property string symbol: ({ s: "\u2660", h: "\u2665", d: "\u2666", c: "\u2663" })[suit] || ""
    readonly property color ink: ({ s: "#141414", h: "#d3212d", d: "#1d5fd6", c: "#168a3c" })[suit] || "#141414"

    Rectangle {
        anchors.fill: parent
        radius: 9
        color: "#fdfdf8"
        border.color: "#9a9a90"
        border.width: 2
    }
    Text {
        x: 7
        y: 1
        text: card.rank === "T" ? "10" : card.rank
        color: card.ink
        font.pixelSize: card.rank === "T" ? 36 : 46
        font.bold: true
        font.letterSpacing: -3
    }
    Text {
        anchors.right: parent.right
        anchors.rightMargin: 6
        y: card.rank === "T" ? 5 : 2
        text: card.symbol
        color: card.ink
        font.pixelSize: card.rank === "T" ? 32 : 40
    }
}

pragma Singleton
import QtQuick

// The app's colours and type sizes in one place.
QtObject {
    readonly property color background: "#0d3b24"
    readonly property color panel: "#145c37"
    readonly property color accent: "#f5c542"
    readonly property color text: "#ffffff"
    readonly property color mutedText: "#cfe3d6"
    readonly property color tipBackground: "#1d2b24"
    readonly property color buttonUp: "#1e6e44"
    readonly property color buttonDown: "#f5c542"
    readonly property color labelUp: "#ffffff"
    readonly property color labelDown: "#111111"
    readonly property color border: "#0a2a19"
    // The range chart: muted cells by kind of hand, the outlines of change
    // and of the dealt hand.
    readonly property color chartPair: "#1d6a43"
    readonly property color chartSuited: "#175a38"
    readonly property color chartOffsuit: "#124a2e"
    readonly property color chartJoined: "#ffffff"
    readonly property color chartLeft: "#9fc7b0"
    readonly property color chartDealt: "#ffffff"
    // The chart's lenses: a mixed hand's corner, the margins' out colour and
    // neutral, the mark of a hand in over two stretches of stacks.
    readonly property color chartMix: "#ff8fd0"
    readonly property color chartOut: "#e0645a"
    readonly property color chartNeutral: "#3d5c4b"
    readonly property color chartTwice: "#8fd3ff"
    readonly property int bodySize: 15
    readonly property int titleSize: 20
}

import Jamlet

// The button that acts on a screen's choices (Calculate, Start): round and
// white, so that it never reads as a selected choice (square and yellow)
// right above it.
ToggleButton {
    height: 46
    cornerRadius: height / 2
    colorUp: 0xffffff
    labelUp: 0x0d3b24
}

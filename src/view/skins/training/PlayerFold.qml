// A seat that has folded: its name, greyed.
PodLook {
    implicitWidth: 150
    implicitHeight: 54
    stack: "fold"
    baseColour: "#2b302d"
    edgeColour: "#4d5550"
    captionColour: "#a3aaa6"
    stackColour: "#7d8580"
    opacity: 0.85
}

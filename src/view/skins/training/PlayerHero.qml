import Jamlet

// The hero's pod, ringed in the accent colour.
PodLook {
    implicitWidth: 196
    implicitHeight: 72
    baseColour: "#10281b"
    edgeColour: Theme.accent
    edgeWidth: 4
}

import QtQuick
import Jamlet
import Jamlet.Templates as T

// The entry sits where the field shows its value: the field's value line
// starts 20 units below its top, the entry's top edge.
T.NumericEntry {
    id: entry
    input: field

    Rectangle {
        width: parent.width
        height: field.height + 8
        color: Theme.panel
        border.color: Theme.accent
        border.width: 2
        radius: 4
    }

    TextInput {
        id: field
        x: 12
        y: 4
        width: parent.width - 24
        horizontalAlignment: TextInput.AlignRight
        font.pixelSize: 30
        color: Theme.text
        selectionColor: Theme.accent
        cursorVisible: activeFocus
    }
}

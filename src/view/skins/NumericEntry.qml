import QtQuick
import Jamlet
import Jamlet.Templates as T

// The entry sits where its field shows the value, as wide and as high as the
// field: the field's value line starts 20 units below its top, the entry's
// top edge.
T.NumericEntry {
    id: entry
    input: field

    x: entry.target && entry.parent ? entry.parent.mapFromItem(entry.target, 0, 20).x : 0
    y: entry.target && entry.parent ? entry.parent.mapFromItem(entry.target, 0, 20).y : 0
    width: entry.target ? entry.target.width : 0
    height: entry.target ? entry.target.height : 0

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

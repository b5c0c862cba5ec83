import Jamlet.Templates as T
import "shares.js" as Shares

// A row of option buttons: as wide as the group it lies in, 50 high, its
// buttons sharing the width equally and overlapping by one unit so that
// neighbouring borders merge.
T.OptionRow {
    id: row

    width: parent ? parent.width : 0
    height: 50
    implicitHeight: 50

    onChildrenChanged: Shares.shareWidth(row, -1)
    onWidthChanged: Shares.shareWidth(row, -1)
    onHeightChanged: Shares.shareWidth(row, -1)
}

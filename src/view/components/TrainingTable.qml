import QtQuick
import Jamlet
import Jamlet.Templates as T

// The quiz's drawing area: the table picture in the frame the seats' places
// are given in, stretched to the area; the seats the area adds over it; and
// the score and pot panels over the seats, scaled with the table's width.
T.TrainingTableArea {
    id: area

    scorepanel: scorePanel
    middlepanel: middlePanel

    PlayerTable {
        visible: area.tableShown
        z: -1
        transformOrigin: Item.TopLeft
        // A picture scales uniformly; a stretch to another shape takes the
        // smaller factor so nothing of the table is cut.
        scale: Math.min(area.sx, area.sy)
    }
    ScorePanel {
        id: scorePanel
        visible: area.panelsShown
        z: 1
        transformOrigin: Item.TopLeft
        scale: area.sx
    }
    MiddlePanel {
        id: middlePanel
        visible: area.panelsShown
        z: 1
        transformOrigin: Item.TopLeft
        scale: area.sx
    }
}

import Jamlet
import Jamlet.Templates as T

T.PlayerSettingsView {
    list: page.list
    backbtn: page.back

    SettingsChoicePage {
        id: page
        anchors.fill: parent
        title: "Table Sizes"
        note: "Choose the five numbers of players the Shove and Call screens offer first; "
              + "the others stay one tap away under \"...\". "
              + "A sixth choice lets go of the size chosen longest ago."
    }
}

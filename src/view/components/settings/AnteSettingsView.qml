import Jamlet
import Jamlet.Templates as T

T.AnteSettingsView {
    list: page.list
    backbtn: page.back

    SettingsChoicePage {
        id: page
        anchors.fill: parent
        title: "Ante Display"
        note: "How the ante buttons of the Shove, Call and Training screens are written. "
              + "A quarter of the small blind is an eighth of the big blind, or 12.5 % of it."
    }
}

import Jamlet
import Jamlet.Templates as T

T.BigBlindSliderSettingsView {
    list: page.list
    backbtn: page.back

    SettingsChoicePage {
        id: page
        anchors.fill: parent
        title: "Slider Step"
        note: "How far one notch of the stack slider on the Shove and Call screens moves, in big blinds."
    }
}

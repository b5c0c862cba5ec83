import QtQuick
import Jamlet
import Jamlet.Templates as T

// The settings list. The share sheet lies over the list from the bottom edge
// while it is open; a tap anywhere around it closes it.
T.SettingsView {
    id: view

    playersettings: playersRow
    antesettings: anteRow
    copyclipboardgroup: copyRow
    copyclipboard: copyRow.toggle
    copyclipboardtip: copyTip
    slidersettings: sliderRow
    abbrposition: abbrRow.toggle
    helpposition: helpRow.toggle
    friendgroup: shareRow
    aboutgroup: aboutRow
    socialactionsheet: sheet
    socialactionsheetdisable: aroundSheet
    fbBtn: facebookButton
    twitterBtn: twitterButton

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            width: scroller.width

            Text {
                x: 16
                height: 50
                verticalAlignment: Text.AlignVCenter
                text: "Settings"
                color: Theme.text
                font.pixelSize: 24
                font.bold: true
            }

            SettingsSection {
                heading: "Calculator"

                SettingsRow {
                    id: playersRow
                    title: "Default Table Sizes"
                }
                SettingsRow {
                    id: anteRow
                    title: "Ante Display"
                    value: view.antesettingdefault
                }
                SettingsRow {
                    id: sliderRow
                    title: "Slider Step"
                    value: view.slidersettingsdefault
                }
            }

            SettingsSection {
                heading: "Preferences"

                SwitchRow {
                    id: abbrRow
                    title: "Short Position Names"
                }
                SwitchRow {
                    id: copyRow
                    title: "Copy to Clipboard"

                    TipButton {
                        id: copyTip
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                SwitchRow {
                    id: helpRow
                    title: "Help Tips"
                }
            }

            SettingsSection {
                heading: "Jamlet"

                SettingsRow {
                    id: shareRow
                    title: "Tell a Friend"
                }
                SettingsRow {
                    id: aboutRow
                    title: "About Jamlet"
                }
            }

            Text {
                width: parent.width
                height: 40
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: "Jamlet " + view.appversion
                color: Theme.mutedText
                font.pixelSize: 13
            }
        }
    }

    ScrollHint {
        flickable: scroller
    }

    T.TapArea {
        id: aroundSheet
        anchors.fill: parent
        visible: false

        Rectangle {
            anchors.fill: parent
            color: "#a6000000"
        }
    }

    // Taps on the sheet between its buttons stay on the sheet.
    T.TapArea {
        id: sheet
        anchors.bottom: parent.bottom
        width: parent.width
        height: sheetContent.height + 36
        visible: false

        Rectangle {
            anchors.fill: parent
            anchors.bottomMargin: -12
            radius: 12
            color: Theme.tipBackground
            border.color: Theme.accent
            border.width: 1
        }

        Column {
            id: sheetContent
            x: 16
            y: 18
            width: parent.width - 32
            spacing: 12

            Text {
                width: parent.width
                text: "Tell a friend about Jamlet"
                color: Theme.text
                font.pixelSize: 18
                font.bold: true
            }
            Text {
                width: parent.width
                text: "Recommend the app on Facebook or Twitter; the page opens in your browser. Tap outside this sheet to close it."
                wrapMode: Text.WordWrap
                color: Theme.mutedText
                font.pixelSize: 14
            }
            Row {
                width: parent.width
                spacing: 12

                ShareButton {
                    id: facebookButton
                    width: (parent.width - parent.spacing) / 2
                    brand: 0x1877f2
                    mark: "f"
                    service: "Facebook"
                }
                ShareButton {
                    id: twitterButton
                    width: (parent.width - parent.spacing) / 2
                    brand: 0x1da1f2
                    bird: true
                    service: "Twitter"
                }
            }
        }
    }
}

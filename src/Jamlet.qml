import QtQuick
import Jamlet.Templates as T
import "view/skins/shares.js" as Shares

T.Jamlet {
    id: root

    mainview: mainGroup
    navigator: screens
    navbar: navbarArea
    navmenu: menu
    quicktipgroup: tipLayer
    quicktiparea: tipHighlight
    quicktiptext: tipBox
    tiptextgroup: tipContent
    tiptext: tipLabel

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Column {
        id: mainGroup
        anchors.fill: parent

        T.ScreenNavigator {
            id: screens
            width: parent.width
            height: parent.height - (navbarArea.visible ? navbarArea.height : 0)
            firstScreen: "qrc:/Jamlet/view/components/SplashView.qml"
        }

        Item {
            id: navbarArea
            width: parent.width
            height: 50
            visible: false

            T.NavigatorMenu {
                id: menu
                width: parent.width
                height: 50
                implicitHeight: 50

                // The tabs share the bar's width equally, with no gap.
                onChildrenChanged: Shares.shareWidth(menu, 0)
                onWidthChanged: Shares.shareWidth(menu, 0)
                onHeightChanged: Shares.shareWidth(menu, 0)
            }
        }
    }

    // The quick tip: everything but the highlighted control is dimmed, and the
    // help text sits in a box below the highlight or above it.
    T.TapArea {
        id: tipLayer
        anchors.fill: parent
        visible: false

        readonly property color shade: "#a6000000"

        Rectangle {
            width: parent.width
            height: Math.max(0, tipHighlight.y)
            color: tipLayer.shade
        }
        Rectangle {
            y: Math.max(0, tipHighlight.y + tipHighlight.height)
            width: parent.width
            height: Math.max(0, parent.height - y)
            color: tipLayer.shade
        }
        Rectangle {
            y: tipHighlight.y
            width: Math.max(0, tipHighlight.x)
            height: tipHighlight.height
            color: tipLayer.shade
        }
        Rectangle {
            x: tipHighlight.x + tipHighlight.width
            y: tipHighlight.y
            width: Math.max(0, parent.width - x)
            height: tipHighlight.height
            color: tipLayer.shade
        }
        Rectangle {
            id: tipHighlight
            color: "transparent"
            border.color: Theme.accent
            border.width: 2
        }
        Rectangle {
            id: tipBox
            x: 12
            width: parent.width - 24
            height: tipContent.height + 24
            radius: 6
            color: Theme.tipBackground
            border.color: Theme.accent
            border.width: 1

            Item {
                id: tipContent
                x: 12
                y: 12
                width: parent.width - 24
                height: tipLabel.height

                Text {
                    id: tipLabel
                    width: parent.width
                    text: root.tipText
                    wrapMode: Text.WordWrap
                    color: Theme.text
                    font.pixelSize: Theme.bodySize
                }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: root.launchImageShown
        color: Theme.background
        z: 2000

        Logo {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height) * 0.7
        }
    }
}

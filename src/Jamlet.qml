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
    // help text sits in a box below the highlight or above it when there is no
    // room below. The highlight fits the target, or is a band across the
    // window 15 beyond it above and below.
    T.TapArea {
        id: tipLayer
        anchors.fill: parent
        visible: false

        readonly property color shade: "#a6000000"
        readonly property real gap: 15
        // qmllint disable type
        // This qmllint knows no QRectF, the C++ type of a QML rect.
        readonly property real targetX: root.tipTarget.x
        readonly property real targetY: root.tipTarget.y
        readonly property real targetWidth: root.tipTarget.width
        readonly property real targetHeight: root.tipTarget.height
        // qmllint enable type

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
            x: root.tipFitsTarget ? tipLayer.targetX : 0
            y: root.tipFitsTarget ? tipLayer.targetY : tipLayer.targetY - tipLayer.gap
            width: root.tipFitsTarget ? tipLayer.targetWidth : tipLayer.width
            height: root.tipFitsTarget ? tipLayer.targetHeight : tipLayer.targetHeight + 2 * tipLayer.gap
            color: "transparent"
            border.color: Theme.accent
            border.width: 2
        }
        Rectangle {
            id: tipBox

            readonly property real below: tipHighlight.y + tipHighlight.height + tipLayer.gap

            x: 12
            y: below + height > root.height ? tipHighlight.y - height - tipLayer.gap : below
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

    // The training quiz, built while it is up and over the main view and the
    // quick-tip layer.
    Loader {
        anchors.fill: parent
        z: 1000
        active: root.trainingShown
        source: "qrc:/Jamlet/view/components/TrainingView.qml"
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

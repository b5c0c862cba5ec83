import QtQuick
import Jamlet
import Jamlet.Templates as T

T.SplashView {
    id: splash
    logo: picture
    quit: quitButton

    readonly property bool failed: splash.message.length > 0

    // The launch picture alone sits in the middle; with a problem the column
    // of picture, notice and Quit does.
    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 20

        Logo {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(splash.width, splash.height) * (splash.failed ? 0.4 : 0.7)
        }
        FailureNotice {
            width: parent.width
            visible: splash.failed
            message: splash.message
            advice: splash.advice
            detail: splash.detail
        }
        PillButton {
            id: quitButton
            anchors.horizontalCenter: parent.horizontalCenter
            width: 160
            visible: splash.failed
            label: "Quit"
        }
    }
}

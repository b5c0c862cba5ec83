import QtQuick
import Jamlet
import Jamlet.Templates as T

T.SplashView {
    id: splash
    logo: picture

    Logo {
        id: picture
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) * 0.7
    }

    Text {
        anchors.top: picture.bottom
        anchors.topMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 48
        visible: splash.message.length > 0
        text: splash.message
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.accent
        font.pixelSize: Theme.bodySize
    }
}

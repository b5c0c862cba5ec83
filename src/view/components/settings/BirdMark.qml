import QtQuick

// A small bird in flight, drawn in one colour: the mark of the Twitter
// button. The outline is laid out on a 100 by 100 grid and scaled to fit.
Canvas {
    id: mark

    property color color: "#ffffff"

    onColorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.scale(width / 100, height / 100)
        ctx.fillStyle = mark.color
        ctx.beginPath()
        ctx.moveTo(6, 80)
        ctx.quadraticCurveTo(30, 86, 50, 78)
        ctx.quadraticCurveTo(86, 62, 85, 30)
        ctx.lineTo(97, 20)
        ctx.lineTo(85, 23)
        ctx.quadraticCurveTo(80, 10, 67, 10)
        ctx.quadraticCurveTo(52, 11, 51, 28)
        ctx.quadraticCurveTo(30, 27, 12, 12)
        ctx.quadraticCurveTo(10, 30, 24, 41)
        ctx.quadraticCurveTo(15, 41, 10, 37)
        ctx.quadraticCurveTo(13, 53, 30, 58)
        ctx.quadraticCurveTo(22, 61, 15, 60)
        ctx.quadraticCurveTo(22, 71, 38, 72)
        ctx.quadraticCurveTo(24, 80, 6, 80)
        ctx.closePath()
        ctx.fill()
    }
}

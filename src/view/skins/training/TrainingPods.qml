import QtQuick
import Jamlet.Templates as T

// A seat at its place on the table, scaled with it. Around the seat's origin:
// the hero's two cards face up, or the backs of a player's cards standing on
// their lower edge so that their top shows above the pod; the pod over them;
// then the seat's chip and the dealer button in one row off the pod on the
// side facing the middle of the table, the seat's own chip nearest to it
// and, above or below the pod, the row centred.
T.TrainingPods {
    id: seat

    readonly property real chipGap: 5
    readonly property bool hasChip: chipTint.valid
    readonly property real rowWidth: (hasChip ? chip.width : 0) + (dealer ? button.width : 0)
                                     + (hasChip && dealer ? chipGap : 0)
    readonly property real rowHeight: Math.max(hasChip ? chip.height : 0, dealer ? button.height : 0)
    readonly property bool onTheLeft: side === "L" || side === "LT" || side === "LB"
    readonly property real rowLeft: (side === "R" ? pod.width / 2 + rowWidth / 2 + chipGap
                                     : onTheLeft ? -(pod.width / 2 + rowWidth / 2 + chipGap) : 0) - rowWidth / 2
    readonly property real rowMiddle: side === "LT" ? -pod.height / 4
                                      : side === "LB" ? pod.height / 4
                                      : side === "B" ? pod.height / 2 + rowHeight / 2 + chipGap
                                      : side !== "T" ? 0
                                      : showsCardBacks ? backs.y - rowHeight / 2 - chipGap
                                      : -(pod.height / 2 + rowHeight / 2 + chipGap)

    visible: drawn
    transformOrigin: Item.TopLeft
    x: parent ? placeX * parent.width / frameWidth : 0
    y: parent ? placeY * parent.height / frameHeight : 0
    scale: parent ? parent.width / frameWidth : 1

    podPicture: pod
    chipPicture: chip
    buttonPicture: button
    backsPicture: backs
    firstCardPicture: firstCard
    secondCardPicture: secondCard

    component FaceUp: Card {
        property string code

        visible: code !== ""
        y: -70 - height / 2
        fields: ({ rank: code.charAt(0), suit: code.charAt(1) })
    }

    OpenCard {
        id: backs
        visible: seat.showsCardBacks
        x: -width / 2
        y: (seat.podLook === "PlayerSB" ? -20 : seat.podLook === "PlayerBB" ? -25 : -10) - height
    }
    FaceUp {
        id: firstCard
        code: seat.firstCard
        x: -48 - width / 2
    }
    FaceUp {
        id: secondCard
        code: seat.secondCard
        x: 48 - width / 2
    }
    PodLook {
        id: pod
        picture: seat.podLook
        x: -width / 2
        y: (seat.hero ? -30 : 0) - height / 2
        fields: seat.podFields
        tint: seat.podTint
    }
    Dealer {
        id: chip
        visible: seat.hasChip
        x: seat.rowLeft + (seat.onTheLeft && seat.dealer ? button.width + seat.chipGap : 0)
        y: seat.rowMiddle - height / 2
        fields: ({ label: seat.chipLabel })
        tint: seat.chipTint
    }
    Dealer {
        id: button
        visible: seat.dealer
        x: seat.rowLeft + (!seat.onTheLeft && seat.hasChip ? chip.width + seat.chipGap : 0)
        y: seat.rowMiddle - height / 2
    }
}

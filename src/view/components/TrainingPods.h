#pragma once

#include "types/SeatRecord.h"
#include "view/TableSeats.h"

#include <QColor>
#include <QQuickItem>
#include <QVariantMap>

class Picture;

Q_MOC_INCLUDE("view/components/Picture.h")

// One seat of the training table, drawn from its record: the hero with two
// cards face up, the player who went all in, a folded seat or a player still
// to act with the backs of two cards; then the seat's chips (the dealer
// button, a blind or the shover's stack). The seat decides what it shows;
// its look (skins/training/TrainingPods.qml) puts the seat at its place on
// the table and lays out the parts around the seat's origin.
class TrainingPods : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // Where the seat's origin goes, in the table picture's frame.
    Q_PROPERTY(qreal placeX READ placeX NOTIFY placeChanged)
    Q_PROPERTY(qreal placeY READ placeY NOTIFY placeChanged)
    Q_PROPERTY(qreal frameWidth READ frameWidth CONSTANT)
    Q_PROPERTY(qreal frameHeight READ frameHeight CONSTANT)

    // What the seat shows once drawn; nothing before.
    Q_PROPERTY(bool drawn READ drawn NOTIFY drawnChanged)
    Q_PROPERTY(bool hero READ hero NOTIFY drawnChanged)
    // The pod's picture: "PlayerHero", "Player", "PlayerFold", "PlayerSB" or
    // "PlayerBB", with its fields (pname, bb) and its tint (the shover's).
    Q_PROPERTY(QString podLook READ podLook NOTIFY drawnChanged)
    Q_PROPERTY(QVariantMap podFields READ podFields NOTIFY drawnChanged)
    Q_PROPERTY(QColor podTint READ podTint NOTIFY drawnChanged)
    Q_PROPERTY(bool showsCardBacks READ showsCardBacks NOTIFY drawnChanged)
    // The hero's cards face up, as codes ("As"); empty for none.
    Q_PROPERTY(QString firstCard READ firstCard NOTIFY drawnChanged)
    Q_PROPERTY(QString secondCard READ secondCard NOTIFY drawnChanged)
    // The seat's own chip, a blind or the shover's stack, tinted; an invalid
    // tint for none. The dealer button lies beside it.
    Q_PROPERTY(QString chipLabel READ chipLabel NOTIFY drawnChanged)
    Q_PROPERTY(QColor chipTint READ chipTint NOTIFY drawnChanged)
    Q_PROPERTY(bool dealer READ dealer NOTIFY drawnChanged)
    // The side of the pod the chips lie on: "T", "B", "L", "R", "LT" or "LB".
    Q_PROPERTY(QString side READ side NOTIFY drawnChanged)

    // The parts as the look declares them.
    Q_PROPERTY(Picture *podPicture MEMBER m_podPicture NOTIFY partsChanged)
    Q_PROPERTY(Picture *chipPicture MEMBER m_chipPicture NOTIFY partsChanged)
    Q_PROPERTY(Picture *buttonPicture MEMBER m_buttonPicture NOTIFY partsChanged)
    Q_PROPERTY(Picture *backsPicture MEMBER m_backsPicture NOTIFY partsChanged)
    Q_PROPERTY(Picture *firstCardPicture MEMBER m_firstCardPicture NOTIFY partsChanged)
    Q_PROPERTY(Picture *secondCardPicture MEMBER m_secondCardPicture NOTIFY partsChanged)
public:
    enum class Kind { Hero, Shover, Folded, ToAct };
    Q_ENUM(Kind)

    explicit TrainingPods(QQuickItem *parent = nullptr);

    // A seat with its look, owned by `parent`; null, with a warning, when
    // the look cannot be built.
    static TrainingPods *create(QQuickItem *parent);

    QPointF place() const { return m_place; }
    void setPlace(QPointF place);
    qreal placeX() const { return m_place.x(); }
    qreal placeY() const { return m_place.y(); }
    static qreal frameWidth() { return TableSeats::kFrameWidth; }
    static qreal frameHeight() { return TableSeats::kFrameHeight; }

    const SeatRecord &data() const { return m_data; }
    // Draws the seat now when it is on the stage, else as soon as it is.
    void setData(const SeatRecord &data);

    Kind kind() const;
    bool drawn() const { return m_drawn; }
    bool hero() const { return m_drawn && kind() == Kind::Hero; }
    QString podLook() const;
    QVariantMap podFields() const;
    QColor podTint() const;
    bool showsCardBacks() const;
    QString firstCard() const { return faceUp(m_data.card1); }
    QString secondCard() const { return faceUp(m_data.card2); }
    QString chipLabel() const { return ownChip().label; }
    QColor chipTint() const { return ownChip().tint; }
    bool dealer() const;
    QString side() const { return m_drawn ? m_data.bbpos : QString(); }

    // The parts drawn, null for a part the seat does not show.
    Picture *pod() const;
    Picture *chip() const;
    Picture *dealerButton() const;
    Picture *cardBacks() const;
    Picture *card(int index) const;
    QList<Picture *> parts() const;

    // The stack as the seat shows it: the blinds less what they have put in,
    // always with one decimal, any other seat as a plain number.
    static QString stackText(const SeatRecord &data);

signals:
    void placeChanged();
    void drawnChanged();
    void partsChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    struct Chip
    {
        QString label;
        QColor tint;
    };
    Chip ownChip() const;
    void drawWhenReady();
    QString faceUp(const QString &code) const;

    QPointF m_place;
    SeatRecord m_data;
    bool m_hasData = false;
    bool m_drawn = false;
    Picture *m_podPicture = nullptr;
    Picture *m_chipPicture = nullptr;
    Picture *m_buttonPicture = nullptr;
    Picture *m_backsPicture = nullptr;
    Picture *m_firstCardPicture = nullptr;
    Picture *m_secondCardPicture = nullptr;
};

#pragma once

#include "types/SeatRecord.h"

#include <QQuickItem>

class Picture;

// One seat of the training table, drawn from its record: the hero with two
// cards face up, the player who went all in, a folded seat or a player still
// to act with the backs of two cards; then the seat's chips (the dealer
// button, a blind or the shover's stack). Its origin is the seat's place.
class TrainingPods : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
public:
    enum class Kind { Hero, Shover, Folded, ToAct };
    Q_ENUM(Kind)

    explicit TrainingPods(QQuickItem *parent = nullptr);

    const SeatRecord &data() const { return m_data; }
    // Draws the seat now when it is on the stage, else as soon as it is.
    void setData(const SeatRecord &data);

    Kind kind() const;
    bool drawn() const { return m_pod != nullptr; }
    Picture *pod() const { return m_pod; }
    // The seat's own chip: a blind or the shover's stack.
    Picture *chip() const { return m_chip; }
    Picture *dealerButton() const { return m_button; }
    Picture *cardBacks() const { return m_cardBacks; }
    Picture *card(int index) const { return index == 0 ? m_card1 : index == 1 ? m_card2 : nullptr; }

    // The stack as the seat shows it: the blinds less what they have put in,
    // always with one decimal, any other seat as a plain number.
    static QString stackText(const SeatRecord &data);

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void drawWhenReady();
    void setUpView();
    void addCardBacks(double y);
    void addSmallChips();
    // Where a chip of width cw and height ch goes from the seat's origin: off
    // the pod on the side facing the middle of the table.
    QPointF chipCentre(double cw, double ch) const;

    SeatRecord m_data;
    bool m_hasData = false;
    Picture *m_pod = nullptr;
    Picture *m_chip = nullptr;
    Picture *m_button = nullptr;
    Picture *m_cardBacks = nullptr;
    Picture *m_card1 = nullptr;
    Picture *m_card2 = nullptr;
};

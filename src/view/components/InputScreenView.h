#pragma once

#include "ScreenView.h"

class BlueHSlider;
class QPropertyAnimation;
class TapArea;
class TipButton;
class ToggleButton;

Q_MOC_INCLUDE("view/components/BlueHSlider.h")
Q_MOC_INCLUDE("view/components/TapArea.h")
Q_MOC_INCLUDE("view/components/TipButton.h")
Q_MOC_INCLUDE("view/components/ToggleButton.h")

// The parts the Shove and Call screens share: table size, ante, the shover's
// seat, the stack with its calculator link, and Calculate.
class InputScreenView : public ScreenView
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem *players MEMBER m_players NOTIFY partsChanged)
    Q_PROPERTY(TipButton *playertip MEMBER m_playertip NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *playertipgroup MEMBER m_playertipgroup NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *antesizegroup MEMBER m_antesizegroup NOTIFY partsChanged)
    Q_PROPERTY(TipButton *antetip MEMBER m_antetip NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *antetipgroup MEMBER m_antetipgroup NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *positions MEMBER m_positions NOTIFY partsChanged)
    Q_PROPERTY(BlueHSlider *blindslider MEMBER m_blindslider NOTIFY partsChanged)
    Q_PROPERTY(TipButton *blindtip MEMBER m_blindtip NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *bigblindgroup MEMBER m_bigblindgroup NOTIFY partsChanged)
    Q_PROPERTY(TapArea *bbcalculator MEMBER m_bbcalculator NOTIFY partsChanged)
    Q_PROPERTY(ToggleButton *calculate MEMBER m_calculate NOTIFY partsChanged)
    // The row of payout scenarios, its tip and its section, which is hidden
    // when the database offers chip EV alone.
    Q_PROPERTY(QQuickItem *payouts MEMBER m_payouts NOTIFY partsChanged)
    Q_PROPERTY(TipButton *payoutstip MEMBER m_payoutstip NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *payoutsgroup MEMBER m_payoutsgroup NOTIFY partsChanged)
    // The Flickable the groups scroll in.
    Q_PROPERTY(QQuickItem *scroller MEMBER m_scroller NOTIFY partsChanged)
    // The ante group's caption, which the mediator takes from the label table.
    Q_PROPERTY(QString anteCaption READ anteCaption NOTIFY captionsChanged)
public:
    explicit InputScreenView(QQuickItem *parent = nullptr);

    QQuickItem *players() const { return m_players; }
    TipButton *playertip() const { return m_playertip; }
    QQuickItem *playertipgroup() const { return m_playertipgroup; }
    QQuickItem *antesizegroup() const { return m_antesizegroup; }
    TipButton *antetip() const { return m_antetip; }
    QQuickItem *antetipgroup() const { return m_antetipgroup; }
    QQuickItem *positions() const { return m_positions; }
    BlueHSlider *blindslider() const { return m_blindslider; }
    TipButton *blindtip() const { return m_blindtip; }
    QQuickItem *bigblindgroup() const { return m_bigblindgroup; }
    TapArea *bbcalculator() const { return m_bbcalculator; }
    ToggleButton *calculate() const { return m_calculate; }
    QQuickItem *payouts() const { return m_payouts; }
    TipButton *payoutstip() const { return m_payoutstip; }
    QQuickItem *payoutsgroup() const { return m_payoutsgroup; }
    QQuickItem *scroller() const { return m_scroller; }

    // Scrolls, gliding, just far enough for `item` (a part of the scrolling
    // content) to lie wholly in view, or its top when it is taller than the
    // view. Rows built or rebuilt just before are placed first.
    void bringIntoView(QQuickItem *item);
    bool gliding() const;

    QString anteCaption() const { return m_anteCaption; }
    void setAnteCaption(const QString &caption);

signals:
    void partsChanged();
    void captionsChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    QQuickItem *m_players = nullptr;
    TipButton *m_playertip = nullptr;
    QQuickItem *m_playertipgroup = nullptr;
    QQuickItem *m_antesizegroup = nullptr;
    TipButton *m_antetip = nullptr;
    QQuickItem *m_antetipgroup = nullptr;
    QQuickItem *m_positions = nullptr;
    BlueHSlider *m_blindslider = nullptr;
    TipButton *m_blindtip = nullptr;
    QQuickItem *m_bigblindgroup = nullptr;
    TapArea *m_bbcalculator = nullptr;
    ToggleButton *m_calculate = nullptr;
    QQuickItem *m_payouts = nullptr;
    TipButton *m_payoutstip = nullptr;
    QQuickItem *m_payoutsgroup = nullptr;
    QQuickItem *m_scroller = nullptr;
    QPropertyAnimation *m_glide = nullptr;
    QString m_anteCaption;
};

#pragma once

#include "ScreenView.h"

class BlueHSlider;
class TapArea;
class TipButton;
class ToggleButton;

Q_MOC_INCLUDE("view/components/BlueHSlider.h")
Q_MOC_INCLUDE("view/components/TapArea.h")
Q_MOC_INCLUDE("view/components/TipButton.h")
Q_MOC_INCLUDE("view/components/ToggleButton.h")

// The home screen: table size, ante, the player's seat and stack, and the
// way on to the shove range or the big blind calculator.
class ShoveView : public ScreenView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *players MEMBER m_players NOTIFY partsChanged)
    Q_PROPERTY(TipButton *playertip MEMBER m_playertip NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *playertipgroup MEMBER m_playertipgroup NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *antesizegroup MEMBER m_antesizegroup NOTIFY partsChanged)
    Q_PROPERTY(TipButton *antetip MEMBER m_antetip NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *antetipgroup MEMBER m_antetipgroup NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *positions MEMBER m_positions NOTIFY partsChanged)
    Q_PROPERTY(TipButton *positiontip MEMBER m_positiontip NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *positiontipgroup MEMBER m_positiontipgroup NOTIFY partsChanged)
    Q_PROPERTY(BlueHSlider *blindslider MEMBER m_blindslider NOTIFY partsChanged)
    Q_PROPERTY(TipButton *blindtip MEMBER m_blindtip NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *bigblindgroup MEMBER m_bigblindgroup NOTIFY partsChanged)
    Q_PROPERTY(TapArea *bbcalculator MEMBER m_bbcalculator NOTIFY partsChanged)
    Q_PROPERTY(ToggleButton *calculate MEMBER m_calculate NOTIFY partsChanged)
    // Captions the mediator takes from the label table.
    Q_PROPERTY(QString anteCaption READ anteCaption NOTIFY captionsChanged)
    Q_PROPERTY(QString positionCaption READ positionCaption NOTIFY captionsChanged)
public:
    using ScreenView::ScreenView;

    QQuickItem *players() const { return m_players; }
    TipButton *playertip() const { return m_playertip; }
    QQuickItem *playertipgroup() const { return m_playertipgroup; }
    QQuickItem *antesizegroup() const { return m_antesizegroup; }
    TipButton *antetip() const { return m_antetip; }
    QQuickItem *antetipgroup() const { return m_antetipgroup; }
    QQuickItem *positions() const { return m_positions; }
    TipButton *positiontip() const { return m_positiontip; }
    QQuickItem *positiontipgroup() const { return m_positiontipgroup; }
    BlueHSlider *blindslider() const { return m_blindslider; }
    TipButton *blindtip() const { return m_blindtip; }
    QQuickItem *bigblindgroup() const { return m_bigblindgroup; }
    TapArea *bbcalculator() const { return m_bbcalculator; }
    ToggleButton *calculate() const { return m_calculate; }

    QString anteCaption() const { return m_anteCaption; }
    QString positionCaption() const { return m_positionCaption; }
    void setCaptions(const QString &ante, const QString &position);

signals:
    void partsChanged();
    void captionsChanged();

protected:
    std::unique_ptr<BaseMediator> createMediator() override;

private:
    QQuickItem *m_players = nullptr;
    TipButton *m_playertip = nullptr;
    QQuickItem *m_playertipgroup = nullptr;
    QQuickItem *m_antesizegroup = nullptr;
    TipButton *m_antetip = nullptr;
    QQuickItem *m_antetipgroup = nullptr;
    QQuickItem *m_positions = nullptr;
    TipButton *m_positiontip = nullptr;
    QQuickItem *m_positiontipgroup = nullptr;
    BlueHSlider *m_blindslider = nullptr;
    TipButton *m_blindtip = nullptr;
    QQuickItem *m_bigblindgroup = nullptr;
    TapArea *m_bbcalculator = nullptr;
    ToggleButton *m_calculate = nullptr;
    QString m_anteCaption;
    QString m_positionCaption;
};

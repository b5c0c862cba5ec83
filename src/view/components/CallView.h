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

// The Shove screen's twin for calling an all-in: table size, ante, the
// shover's seat and stack, and the seat of the player who may call.
class CallView : public ScreenView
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
    Q_PROPERTY(TipButton *shovingpositiontip MEMBER m_shovingpositiontip NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *shovepositiontipgroup MEMBER m_shovepositiontipgroup NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *callerpositions MEMBER m_callerpositions NOTIFY partsChanged)
    Q_PROPERTY(TipButton *callingpositiontip MEMBER m_callingpositiontip NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *callingpositiontipgroup MEMBER m_callingpositiontipgroup NOTIFY partsChanged)
    Q_PROPERTY(BlueHSlider *blindslider MEMBER m_blindslider NOTIFY partsChanged)
    Q_PROPERTY(TipButton *blindtip MEMBER m_blindtip NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *bigblindgroup MEMBER m_bigblindgroup NOTIFY partsChanged)
    Q_PROPERTY(TapArea *bbcalculator MEMBER m_bbcalculator NOTIFY partsChanged)
    Q_PROPERTY(ToggleButton *calculate MEMBER m_calculate NOTIFY partsChanged)
    // Captions the mediator takes from the label table.
    Q_PROPERTY(QString anteCaption READ anteCaption NOTIFY captionsChanged)
    Q_PROPERTY(QString stackCaption READ stackCaption NOTIFY captionsChanged)
public:
    using ScreenView::ScreenView;

    QQuickItem *players() const { return m_players; }
    TipButton *playertip() const { return m_playertip; }
    QQuickItem *playertipgroup() const { return m_playertipgroup; }
    QQuickItem *antesizegroup() const { return m_antesizegroup; }
    TipButton *antetip() const { return m_antetip; }
    QQuickItem *antetipgroup() const { return m_antetipgroup; }
    QQuickItem *positions() const { return m_positions; }
    TipButton *shovingpositiontip() const { return m_shovingpositiontip; }
    QQuickItem *shovepositiontipgroup() const { return m_shovepositiontipgroup; }
    QQuickItem *callerpositions() const { return m_callerpositions; }
    TipButton *callingpositiontip() const { return m_callingpositiontip; }
    QQuickItem *callingpositiontipgroup() const { return m_callingpositiontipgroup; }
    BlueHSlider *blindslider() const { return m_blindslider; }
    TipButton *blindtip() const { return m_blindtip; }
    QQuickItem *bigblindgroup() const { return m_bigblindgroup; }
    TapArea *bbcalculator() const { return m_bbcalculator; }
    ToggleButton *calculate() const { return m_calculate; }

    QString anteCaption() const { return m_anteCaption; }
    QString stackCaption() const { return m_stackCaption; }
    void setCaptions(const QString &ante, const QString &stack);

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
    TipButton *m_shovingpositiontip = nullptr;
    QQuickItem *m_shovepositiontipgroup = nullptr;
    QQuickItem *m_callerpositions = nullptr;
    TipButton *m_callingpositiontip = nullptr;
    QQuickItem *m_callingpositiontipgroup = nullptr;
    BlueHSlider *m_blindslider = nullptr;
    TipButton *m_blindtip = nullptr;
    QQuickItem *m_bigblindgroup = nullptr;
    TapArea *m_bbcalculator = nullptr;
    ToggleButton *m_calculate = nullptr;
    QString m_anteCaption;
    QString m_stackCaption;
};

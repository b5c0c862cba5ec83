#pragma once

#include "ScreenView.h"

class BlueHSliderMultipleThumb;
class ToggleButton;
class ToggleSwitch;

Q_MOC_INCLUDE("view/components/BlueHSliderMultipleThumb.h")
Q_MOC_INCLUDE("view/components/ToggleButton.h")
Q_MOC_INCLUDE("view/components/ToggleSwitch.h")

// The Training tab: what the quiz asks (shove or call questions, how many),
// the table size, the ante and the band of stacks, or a fully random run, and
// Start.
class TrainingSettingsView : public ScreenView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *types MEMBER m_types NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *questionnumber MEMBER m_questionnumber NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *players MEMBER m_players NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *antesizegroup MEMBER m_antesizegroup NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *bigblindgroup MEMBER m_bigblindgroup NOTIFY partsChanged)
    Q_PROPERTY(BlueHSliderMultipleThumb *blindslider MEMBER m_blindslider NOTIFY partsChanged)
    Q_PROPERTY(ToggleSwitch *randomToggle MEMBER m_randomToggle NOTIFY partsChanged)
    Q_PROPERTY(ToggleButton *start_btn MEMBER m_startButton NOTIFY partsChanged)
    // The payout scenarios the quiz's ranges are read under, and the section
    // holding them, hidden when the database offers chip EV alone.
    Q_PROPERTY(QQuickItem *payouts MEMBER m_payouts NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *payoutsgroup MEMBER m_payoutsgroup NOTIFY partsChanged)
    // The caption of the ante row: what its buttons measure.
    Q_PROPERTY(QString anteCaption READ anteCaption NOTIFY anteCaptionChanged)
public:
    using ScreenView::ScreenView;

    QQuickItem *types() const { return m_types; }
    QQuickItem *questionnumber() const { return m_questionnumber; }
    QQuickItem *players() const { return m_players; }
    QQuickItem *antesizegroup() const { return m_antesizegroup; }
    QQuickItem *bigblindgroup() const { return m_bigblindgroup; }
    BlueHSliderMultipleThumb *blindslider() const { return m_blindslider; }
    ToggleSwitch *randomToggle() const { return m_randomToggle; }
    ToggleButton *startButton() const { return m_startButton; }
    QQuickItem *payouts() const { return m_payouts; }
    QQuickItem *payoutsgroup() const { return m_payoutsgroup; }
    QString anteCaption() const { return m_anteCaption; }
    void setAnteCaption(const QString &caption);

signals:
    void partsChanged();
    void anteCaptionChanged();

protected:
    std::unique_ptr<BaseMediator> createMediator() override;

private:
    QQuickItem *m_types = nullptr;
    QQuickItem *m_questionnumber = nullptr;
    QQuickItem *m_players = nullptr;
    QQuickItem *m_antesizegroup = nullptr;
    QQuickItem *m_bigblindgroup = nullptr;
    BlueHSliderMultipleThumb *m_blindslider = nullptr;
    ToggleSwitch *m_randomToggle = nullptr;
    ToggleButton *m_startButton = nullptr;
    QQuickItem *m_payouts = nullptr;
    QQuickItem *m_payoutsgroup = nullptr;
    QString m_anteCaption;
};

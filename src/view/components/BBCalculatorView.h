#pragma once

#include "ScreenView.h"

class NumericEntry;
class TapArea;
class TipButton;
class ToggleButton;

Q_MOC_INCLUDE("view/components/NumericEntry.h")
Q_MOC_INCLUDE("view/components/TapArea.h")
Q_MOC_INCLUDE("view/components/TipButton.h")
Q_MOC_INCLUDE("view/components/ToggleButton.h")

// The big blind calculator: a chip stack and a big blind in chips become a
// stack in big blinds, and, when opened from the Shove screen, an ante choice
// becomes the ante in chips. The two number fields are tappable groups whose
// texts the mediator sets; the entry is laid over a field while it is edited.
class BBCalculatorView : public ScreenView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TapArea *currentstack MEMBER m_currentstack NOTIFY partsChanged)
    Q_PROPERTY(TapArea *bigblindsize MEMBER m_bigblindsize NOTIFY partsChanged)
    Q_PROPERTY(ToggleButton *bigblind MEMBER m_bigblind NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *antesizegroup MEMBER m_antesizegroup NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *antetipgroup MEMBER m_antetipgroup NOTIFY partsChanged)
    Q_PROPERTY(TipButton *antetip MEMBER m_antetip NOTIFY partsChanged)
    Q_PROPERTY(ToggleButton *noante MEMBER m_noante NOTIFY partsChanged)
    Q_PROPERTY(ToggleButton *backbtn MEMBER m_backbtn NOTIFY partsChanged)
    Q_PROPERTY(NumericEntry *entry MEMBER m_entry NOTIFY partsChanged)
    // What the two fields show.
    Q_PROPERTY(QString currentStackText READ currentStackText NOTIFY currentStackTextChanged)
    Q_PROPERTY(QString bigBlindSizeText READ bigBlindSizeText NOTIFY bigBlindSizeTextChanged)
    // The caption of the ante row: what its buttons measure.
    Q_PROPERTY(QString anteCaption READ anteCaption NOTIFY anteCaptionChanged)
public:
    using ScreenView::ScreenView;

    TapArea *currentstack() const { return m_currentstack; }
    TapArea *bigblindsize() const { return m_bigblindsize; }
    ToggleButton *bigblind() const { return m_bigblind; }
    QQuickItem *antesizegroup() const { return m_antesizegroup; }
    QQuickItem *antetipgroup() const { return m_antetipgroup; }
    TipButton *antetip() const { return m_antetip; }
    ToggleButton *noante() const { return m_noante; }
    ToggleButton *backbtn() const { return m_backbtn; }
    NumericEntry *entry() const { return m_entry; }

    QString currentStackText() const { return m_currentStackText; }
    void setCurrentStackText(const QString &text);
    QString bigBlindSizeText() const { return m_bigBlindSizeText; }
    void setBigBlindSizeText(const QString &text);
    QString anteCaption() const { return m_anteCaption; }
    void setAnteCaption(const QString &caption);

signals:
    void partsChanged();
    void currentStackTextChanged();
    void bigBlindSizeTextChanged();
    void anteCaptionChanged();

protected:
    std::unique_ptr<BaseMediator> createMediator() override;

private:
    TapArea *m_currentstack = nullptr;
    TapArea *m_bigblindsize = nullptr;
    ToggleButton *m_bigblind = nullptr;
    QQuickItem *m_antesizegroup = nullptr;
    QQuickItem *m_antetipgroup = nullptr;
    TipButton *m_antetip = nullptr;
    ToggleButton *m_noante = nullptr;
    ToggleButton *m_backbtn = nullptr;
    NumericEntry *m_entry = nullptr;
    QString m_currentStackText;
    QString m_bigBlindSizeText;
    QString m_anteCaption;
};

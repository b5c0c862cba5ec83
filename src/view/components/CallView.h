/*
 * Adds to the shared input screen the parts and texts that only the call question needs. The
 * layout assigns the items, C++ sets the two texts, and the layout reads those back through
 * bindings. The signals partsChanged and captionsChanged are inherited, so a listener to either
 * also hears of changes to the base screen's parts or captions.
 */
#pragma once

#include "InputScreenView.h"

// The Shove screen's twin for calling an all-in: table size, ante, the
// shover's seat and stack, and the seat of the player who may call.
class CallView : public InputScreenView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TipButton *shovingpositiontip MEMBER m_shovingpositiontip NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *shovepositiontipgroup MEMBER m_shovepositiontipgroup NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *callerpositions MEMBER m_callerpositions NOTIFY partsChanged)
    Q_PROPERTY(TipButton *callingpositiontip MEMBER m_callingpositiontip NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *callingpositiontipgroup MEMBER m_callingpositiontipgroup NOTIFY partsChanged)
    Q_PROPERTY(QString stackCaption READ stackCaption NOTIFY captionsChanged)
    // The optional seat of a player who called before the caller.
    Q_PROPERTY(QQuickItem *othercallerpositions MEMBER m_othercallerpositions NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *othercallergroup MEMBER m_othercallergroup NOTIFY partsChanged)
    Q_PROPERTY(TipButton *othercallertip MEMBER m_othercallertip NOTIFY partsChanged)
    // Why no seat is on offer there; empty when seats are.
    Q_PROPERTY(QString otherCallerNote READ otherCallerNote NOTIFY captionsChanged)
public:
    using InputScreenView::InputScreenView;

    // These getters return null until the layout has assigned the part.
    TipButton *shovingpositiontip() const { return m_shovingpositiontip; }
    QQuickItem *shovepositiontipgroup() const { return m_shovepositiontipgroup; }
    QQuickItem *callerpositions() const { return m_callerpositions; }
    TipButton *callingpositiontip() const { return m_callingpositiontip; }
    QQuickItem *callingpositiontipgroup() const { return m_callingpositiontipgroup; }
    QQuickItem *othercallerpositions() const { return m_othercallerpositions; }
    QQuickItem *othercallergroup() const { return m_othercallergroup; }
    TipButton *othercallertip() const { return m_othercallertip; }
    QString otherCallerNote() const { return m_otherCallerNote; }
    // An empty note takes the explanation away. Only the text changes here; the seats on offer
    // have to be updated separately.
    void setOtherCallerNote(const QString &note);

    QString stackCaption() const { return m_stackCaption; }
    // QML can only read the caption; it changes through this setter, which stays silent when the
    // text is the same.
    void setStackCaption(const QString &caption);

protected:
    std::unique_ptr<BaseMediator> createMediator() override;

private:
    // Items of the layout, written through the MEMBER properties above and not deleted by this
    // class.
    TipButton *m_shovingpositiontip = nullptr;
    QQuickItem *m_shovepositiontipgroup = nullptr;
    QQuickItem *m_callerpositions = nullptr;
    TipButton *m_callingpositiontip = nullptr;
    QQuickItem *m_callingpositiontipgroup = nullptr;
    QQuickItem *m_othercallerpositions = nullptr;
    QQuickItem *m_othercallergroup = nullptr;
    TipButton *m_othercallertip = nullptr;
    QString m_stackCaption;
    QString m_otherCallerNote;
};

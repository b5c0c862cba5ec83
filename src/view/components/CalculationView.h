/*
 * Holds the result screen's state as QML properties and hands the view to the mediator that
 * createMediator() makes. Data runs both ways: the layout assigns its items to the part
 * properties, where C++ picks them up through the getters, while C++ sets the texts that the
 * layout shows through bindings. The texts report by signals of their own, the parts share
 * partsChanged. Part pointers start null, so code that uses one depends on the layout having
 * assigned it.
 */
#pragma once

#include "ScreenView.h"

// Declarations are enough for the pointers kept here; a source file that calls into one of these
// parts has to include its header itself.
class CalculationList;
class PageNavigator;
class TipButton;
class ToggleButton;

// The code moc generates for the pointer properties needs the full types. These lines put the
// includes there alone, so files that include this header do not pull them in.
Q_MOC_INCLUDE("view/components/CalculationList.h")
Q_MOC_INCLUDE("view/components/PageNavigator.h")
Q_MOC_INCLUDE("view/components/TipButton.h")
Q_MOC_INCLUDE("view/components/ToggleButton.h")

// The result screen: the answer to the question the Shove or Call screen
// stored, as a sentence and as range grids. A shove result has a panel of
// grid pages and the Mucklet and Jamlet buttons that walk the hand on; a call
// result has a panel with the caller's and the shover's range.
class CalculationView : public ScreenView
{
    Q_OBJECT
    QML_ELEMENT
    // The result sentence: simple HTML (bold) when infoRich, else plain text
    // with line breaks.
    Q_PROPERTY(QString info READ info NOTIFY infoChanged)
    Q_PROPERTY(bool infoRich READ infoRich NOTIFY infoChanged)
    // What went wrong when no range can be read at all, and what mends it;
    // empty while the screen shows answers.
    Q_PROPERTY(QString failure READ failure NOTIFY failureChanged)
    Q_PROPERTY(QString failureAdvice READ failureAdvice NOTIFY failureChanged)
    Q_PROPERTY(TipButton *infotip MEMBER m_infotip NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *infotipgroup MEMBER m_infotipgroup NOTIFY partsChanged)
    // The two faces of every range on the screen: rows of hand groups, or
    // the 13 x 13 chart. The one on display is selected.
    Q_PROPERTY(ToggleButton *rowsFaceButton MEMBER m_rowsFaceButton NOTIFY partsChanged)
    Q_PROPERTY(ToggleButton *chartFaceButton MEMBER m_chartFaceButton NOTIFY partsChanged)

    Q_PROPERTY(QQuickItem *shoveResultView MEMBER m_shoveResultView NOTIFY partsChanged)
    Q_PROPERTY(PageNavigator *shoveView MEMBER m_shoveView NOTIFY partsChanged)
    Q_PROPERTY(ToggleButton *fold MEMBER m_fold NOTIFY partsChanged)
    Q_PROPERTY(TipButton *foldtip MEMBER m_foldtip NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *foldtipgroup MEMBER m_foldtipgroup NOTIFY partsChanged)
    Q_PROPERTY(ToggleButton *shove MEMBER m_shove NOTIFY partsChanged)
    Q_PROPERTY(TipButton *blindtip MEMBER m_blindtip NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *blindtipgroup MEMBER m_blindtipgroup NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *foldprompt MEMBER m_foldprompt NOTIFY partsChanged)
    Q_PROPERTY(QString foldprompttext READ foldprompttext WRITE setFoldprompttext NOTIFY foldprompttextChanged)
    Q_PROPERTY(QQuickItem *blindprompt MEMBER m_blindprompt NOTIFY partsChanged)
    Q_PROPERTY(QString blindprompttext READ blindprompttext WRITE setBlindprompttext NOTIFY blindprompttextChanged)

    Q_PROPERTY(QQuickItem *callView MEMBER m_callView NOTIFY partsChanged)
    Q_PROPERTY(ToggleButton *heroCallButton MEMBER m_heroCallButton NOTIFY partsChanged)
    Q_PROPERTY(CalculationList *herocall MEMBER m_herocall NOTIFY partsChanged)
    Q_PROPERTY(ToggleButton *villainShoveButton MEMBER m_villainShoveButton NOTIFY partsChanged)
    Q_PROPERTY(CalculationList *villainShove MEMBER m_villainShove NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *spacer MEMBER m_spacer NOTIFY partsChanged)

    Q_PROPERTY(ToggleButton *back MEMBER m_back NOTIFY partsChanged)
public:
    using ScreenView::ScreenView;

    const QString &info() const { return m_info; }
    bool infoRich() const { return m_infoRich; }
    // Each of the two setters fixes the format along with the text, so a caller cannot change one
    // and forget the other. The html is stored as given, so a literal "<" in it has to arrive
    // already escaped.
    void setRichInfo(const QString &html) { setInfo(html, true); }
    void setPlainInfo(const QString &text) { setInfo(text, false); }
    const QString &failure() const { return m_failure; }
    const QString &failureAdvice() const { return m_failureAdvice; }
    // Both texts change in one call and under one signal, so the advice never lags behind its
    // failure. Two empty strings clear the failure; the result sentence is left alone.
    void setFailure(const QString &failure, const QString &advice);

    const QString &foldprompttext() const { return m_foldprompttext; }
    // Sets the words only. Showing or hiding the foldprompt item is a separate step, and the same
    // holds for the blind prompt below.
    void setFoldprompttext(const QString &text);
    const QString &blindprompttext() const { return m_blindprompttext; }
    void setBlindprompttext(const QString &text);

    // The getters from here on return the item the layout assigned last, or null if it has
    // assigned none.
    TipButton *infotip() const { return m_infotip; }
    QQuickItem *infotipgroup() const { return m_infotipgroup; }
    ToggleButton *rowsFaceButton() const { return m_rowsFaceButton; }
    ToggleButton *chartFaceButton() const { return m_chartFaceButton; }
    QQuickItem *shoveResultView() const { return m_shoveResultView; }
    PageNavigator *shoveView() const { return m_shoveView; }
    ToggleButton *fold() const { return m_fold; }
    TipButton *foldtip() const { return m_foldtip; }
    QQuickItem *foldtipgroup() const { return m_foldtipgroup; }
    ToggleButton *shove() const { return m_shove; }
    TipButton *blindtip() const { return m_blindtip; }
    QQuickItem *blindtipgroup() const { return m_blindtipgroup; }
    QQuickItem *foldprompt() const { return m_foldprompt; }
    QQuickItem *blindprompt() const { return m_blindprompt; }
    QQuickItem *callView() const { return m_callView; }
    ToggleButton *heroCallButton() const { return m_heroCallButton; }
    CalculationList *herocall() const { return m_herocall; }
    ToggleButton *villainShoveButton() const { return m_villainShoveButton; }
    CalculationList *villainShove() const { return m_villainShove; }
    QQuickItem *spacer() const { return m_spacer; }
    ToggleButton *back() const { return m_back; }

signals:
    // One signal serves all the parts and does not say which one changed, so a listener has to
    // read again whatever it uses.
    void partsChanged();
    void infoChanged();
    void failureChanged();
    void foldprompttextChanged();
    void blindprompttextChanged();

protected:
    // Makes a new mediator at each call and passes its ownership to the caller; this class keeps
    // no pointer to it.
    std::unique_ptr<BaseMediator> createMediator() override;

private:
    // The one place that writes m_info and m_infoRich. Both are stored before infoChanged goes
    // out, so a binding that reads one on the signal finds the other already matching.
    void setInfo(const QString &text, bool rich);

    QString m_info;
    bool m_infoRich = false;
    // Empty from the start, which means no failure; setFailure() writes this and the advice
    // together.
    QString m_failure;
    QString m_failureAdvice;
    QString m_foldprompttext;
    QString m_blindprompttext;

    // The MEMBER properties write these pointers directly and emit partsChanged when one changes.
    // The view does not delete them, and a plain pointer does not turn null when its item goes, so
    // each is good only while the layout's item lives.
    TipButton *m_infotip = nullptr;
    QQuickItem *m_infotipgroup = nullptr;
    ToggleButton *m_rowsFaceButton = nullptr;
    ToggleButton *m_chartFaceButton = nullptr;
    QQuickItem *m_shoveResultView = nullptr;
    PageNavigator *m_shoveView = nullptr;
    ToggleButton *m_fold = nullptr;
    TipButton *m_foldtip = nullptr;
    QQuickItem *m_foldtipgroup = nullptr;
    ToggleButton *m_shove = nullptr;
    TipButton *m_blindtip = nullptr;
    QQuickItem *m_blindtipgroup = nullptr;
    QQuickItem *m_foldprompt = nullptr;
    QQuickItem *m_blindprompt = nullptr;
    QQuickItem *m_callView = nullptr;
    ToggleButton *m_heroCallButton = nullptr;
    CalculationList *m_herocall = nullptr;
    ToggleButton *m_villainShoveButton = nullptr;
    CalculationList *m_villainShove = nullptr;
    QQuickItem *m_spacer = nullptr;
    ToggleButton *m_back = nullptr;
};

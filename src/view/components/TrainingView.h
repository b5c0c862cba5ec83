#pragma once

#include "ScreenView.h"

class RangeChart;
class ToggleButton;
class TrainingTableArea;

Q_MOC_INCLUDE("view/components/RangeChart.h")
Q_MOC_INCLUDE("view/components/ToggleButton.h")
Q_MOC_INCLUDE("view/components/TrainingTableArea.h")

// The training quiz, laid over the whole window in landscape: the loading
// page, the question page with its table and answer buttons, the reveal of
// the right range, the results page, the leave confirmation, and the notice
// that ends a run which cannot go on (the settings have no ranges, or the
// range database cannot be read).
class TrainingView : public ScreenView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *loadingtrainingview MEMBER m_loadingtrainingview NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *maintrainingview MEMBER m_maintrainingview NOTIFY partsChanged)
    Q_PROPERTY(TrainingTableArea *playertable MEMBER m_playertable NOTIFY partsChanged)
    Q_PROPERTY(ToggleButton *option1 MEMBER m_option1 NOTIFY partsChanged)
    Q_PROPERTY(ToggleButton *option2 MEMBER m_option2 NOTIFY partsChanged)
    Q_PROPERTY(ToggleButton *exit_btn MEMBER m_exit_btn NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *middlerangegroup MEMBER m_middlerangegroup NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *result MEMBER m_result NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *rangelabel MEMBER m_rangelabel NOTIFY partsChanged)
    // The reveal's range again as the 13 x 13 chart, the dealt hand ringed.
    Q_PROPERTY(RangeChart *revealchart MEMBER m_revealchart NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *trainingresultview MEMBER m_trainingresultview NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *finalresult1 MEMBER m_finalresult1 NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *finalresult2 MEMBER m_finalresult2 NOTIFY partsChanged)
    Q_PROPERTY(ToggleButton *againBtn MEMBER m_againBtn NOTIFY partsChanged)
    Q_PROPERTY(ToggleButton *exit_btn1 MEMBER m_exit_btn1 NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *trainingexit MEMBER m_trainingexit NOTIFY partsChanged)
    Q_PROPERTY(ToggleButton *yesBtn MEMBER m_yesBtn NOTIFY partsChanged)
    Q_PROPERTY(ToggleButton *noBtn MEMBER m_noBtn NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *noranges MEMBER m_noranges NOTIFY partsChanged)
    Q_PROPERTY(ToggleButton *noranges_btn MEMBER m_noranges_btn NOTIFY partsChanged)

    // The texts the parts above show: simple HTML, as the quiz writes it.
    Q_PROPERTY(QString resultText READ resultText NOTIFY textsChanged)
    Q_PROPERTY(QString rangeText READ rangeText NOTIFY textsChanged)
    Q_PROPERTY(QString finalresult1Text READ finalresult1Text NOTIFY textsChanged)
    Q_PROPERTY(QString finalresult2Text READ finalresult2Text NOTIFY textsChanged)
    // What the revealed range is for: the seat, the stack, the table.
    Q_PROPERTY(QString spotText READ spotText NOTIFY textsChanged)
    // The payout scenario the run's ranges are read under; empty for chip EV.
    Q_PROPERTY(QString payoutsText READ payoutsText NOTIFY textsChanged)
    // What the revealed answer was worth, and what the run gave up; empty
    // when the range database has no margins for them.
    Q_PROPERTY(QString evText READ evText NOTIFY textsChanged)
    Q_PROPERTY(QString evSummaryText READ evSummaryText NOTIFY textsChanged)
    // What leaving costs, under the confirmation's question.
    Q_PROPERTY(QString leaveNote READ leaveNote NOTIFY textsChanged)
    // The notice's heading and what it says below, plain text.
    Q_PROPERTY(QString noticeTitle READ noticeTitle NOTIFY textsChanged)
    Q_PROPERTY(QString noticeText READ noticeText NOTIFY textsChanged)
    // The same HTML with pixel font sizes written so the text engine honours them.
    Q_PROPERTY(QString resultDisplay READ resultDisplay NOTIFY textsChanged)
    Q_PROPERTY(QString finalresult2Display READ finalresult2Display NOTIFY textsChanged)
public:
    using ScreenView::ScreenView;

    QQuickItem *loadingtrainingview() const { return m_loadingtrainingview; }
    QQuickItem *maintrainingview() const { return m_maintrainingview; }
    TrainingTableArea *playertable() const { return m_playertable; }
    ToggleButton *option1() const { return m_option1; }
    ToggleButton *option2() const { return m_option2; }
    ToggleButton *exit_btn() const { return m_exit_btn; }
    QQuickItem *middlerangegroup() const { return m_middlerangegroup; }
    QQuickItem *result() const { return m_result; }
    QQuickItem *rangelabel() const { return m_rangelabel; }
    RangeChart *revealchart() const { return m_revealchart; }
    QQuickItem *trainingresultview() const { return m_trainingresultview; }
    QQuickItem *finalresult1() const { return m_finalresult1; }
    QQuickItem *finalresult2() const { return m_finalresult2; }
    ToggleButton *againBtn() const { return m_againBtn; }
    ToggleButton *exit_btn1() const { return m_exit_btn1; }
    QQuickItem *trainingexit() const { return m_trainingexit; }
    ToggleButton *yesBtn() const { return m_yesBtn; }
    ToggleButton *noBtn() const { return m_noBtn; }
    QQuickItem *noranges() const { return m_noranges; }
    ToggleButton *noranges_btn() const { return m_noranges_btn; }

    const QString &resultText() const { return m_resultText; }
    void setResultText(const QString &html);
    const QString &rangeText() const { return m_rangeText; }
    void setRangeText(const QString &html);
    const QString &finalresult1Text() const { return m_finalresult1Text; }
    void setFinalresult1Text(const QString &html);
    const QString &finalresult2Text() const { return m_finalresult2Text; }
    void setFinalresult2Text(const QString &html);
    const QString &spotText() const { return m_spotText; }
    const QString &payoutsText() const { return m_payoutsText; }
    void setPayoutsText(const QString &text);
    void setSpotText(const QString &text);
    const QString &evText() const { return m_evText; }
    void setEvText(const QString &text);
    const QString &evSummaryText() const { return m_evSummaryText; }
    void setEvSummaryText(const QString &text);
    const QString &leaveNote() const { return m_leaveNote; }
    void setLeaveNote(const QString &text);
    const QString &noticeTitle() const { return m_noticeTitle; }
    const QString &noticeText() const { return m_noticeText; }
    void setNotice(const QString &title, const QString &text);
    QString resultDisplay() const { return withPixelSizes(m_resultText); }
    QString finalresult2Display() const { return withPixelSizes(m_finalresult2Text); }

    // The quiz's frame (1334 by 750) is a phone screen at double density, so
    // a text size of the quiz's HTML is two of the frame's pixels.
    static constexpr int kFramePixelsPerPoint = 2;
    // `<font size='30px'>` as a style the rich text engine reads (its own
    // reading of size takes only the logical sizes 1 to 7), in frame pixels.
    static QString withPixelSizes(const QString &html);

signals:
    void partsChanged();
    void textsChanged();

protected:
    std::unique_ptr<BaseMediator> createMediator() override;

private:
    void setText(QString &member, const QString &html);

    QQuickItem *m_loadingtrainingview = nullptr;
    QQuickItem *m_maintrainingview = nullptr;
    TrainingTableArea *m_playertable = nullptr;
    ToggleButton *m_option1 = nullptr;
    ToggleButton *m_option2 = nullptr;
    ToggleButton *m_exit_btn = nullptr;
    QQuickItem *m_middlerangegroup = nullptr;
    QQuickItem *m_result = nullptr;
    QQuickItem *m_rangelabel = nullptr;
    RangeChart *m_revealchart = nullptr;
    QQuickItem *m_trainingresultview = nullptr;
    QQuickItem *m_finalresult1 = nullptr;
    QQuickItem *m_finalresult2 = nullptr;
    ToggleButton *m_againBtn = nullptr;
    ToggleButton *m_exit_btn1 = nullptr;
    QQuickItem *m_trainingexit = nullptr;
    ToggleButton *m_yesBtn = nullptr;
    ToggleButton *m_noBtn = nullptr;
    QQuickItem *m_noranges = nullptr;
    ToggleButton *m_noranges_btn = nullptr;

    QString m_resultText;
    QString m_rangeText;
    QString m_finalresult1Text;
    QString m_finalresult2Text;
    QString m_spotText;
    QString m_payoutsText;
    QString m_evText;
    QString m_evSummaryText;
    QString m_leaveNote;
    QString m_noticeTitle;
    QString m_noticeText;
};

/*
 * Stores the quiz's texts for the layout and converts their font sizes for display. The setters
 * share one signal, textsChanged, so a change to one text makes bindings on the others, the
 * converted ones included, read again.
 */
#include "TrainingView.h"

#include "view/TrainingViewMediator.h"

#include <QRegularExpression>

// The member is passed by reference so that every single-text setter shares this check; an equal
// text emits nothing.
void TrainingView::setText(QString &member, const QString &html)
{
    if (member == html)
        return;
    member = html;
    emit textsChanged();
}

void TrainingView::setResultText(const QString &html)
{
    setText(m_resultText, html);
}

void TrainingView::setRangeText(const QString &html)
{
    setText(m_rangeText, html);
}

void TrainingView::setFinalresult1Text(const QString &html)
{
    setText(m_finalresult1Text, html);
}

void TrainingView::setFinalresult2Text(const QString &html)
{
    setText(m_finalresult2Text, html);
}

void TrainingView::setSpotText(const QString &text)
{
    setText(m_spotText, text);
}

void TrainingView::setPayoutsText(const QString &text)
{
    setText(m_payoutsText, text);
}

void TrainingView::setEvText(const QString &text)
{
    setText(m_evText, text);
}

void TrainingView::setEvSummaryText(const QString &text)
{
    setText(m_evSummaryText, text);
}

void TrainingView::setLeaveNote(const QString &text)
{
    setText(m_leaveNote, text);
}

void TrainingView::setNotice(const QString &title, const QString &text)
{
    if (m_noticeTitle == title && m_noticeText == text)
        return;
    // Both are stored before the one signal, so bindings never pair a new heading with the old
    // text.
    m_noticeTitle = title;
    m_noticeText = text;
    emit textsChanged();
}

QString TrainingView::withPixelSizes(const QString &html)
{
    // Matches only single-quoted whole numbers ending in px; other size attributes pass through
    // unchanged.
    static const QRegularExpression pixelSize(QStringLiteral("size='(\\d+)px'"));
    QString out;
    qsizetype from = 0;
    for (const QRegularExpressionMatch &match : pixelSize.globalMatch(html)) {
        out += QStringView(html).mid(from, match.capturedStart() - from);
        // With two frame pixels per point, size='30px' becomes style='font-size:60px'.
        out += QStringLiteral("style='font-size:%1px'").arg(match.captured(1).toInt() * kFramePixelsPerPoint);
        from = match.capturedEnd();
    }
    // Copies what follows the last match, or the whole text when nothing matched.
    out += QStringView(html).mid(from);
    return out;
}

std::unique_ptr<BaseMediator> TrainingView::createMediator()
{
    return std::make_unique<TrainingViewMediator>(this);
}

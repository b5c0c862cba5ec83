#include "InputScreenView.h"

#include <QEasingCurve>
#include <QMetaMethod>
#include <QPropertyAnimation>

#include <algorithm>

namespace {
constexpr int kGlideMs = 250;

void polishInside(QQuickItem *item)
{
    for (QQuickItem *child : item->childItems())
        polishInside(child);
    item->ensurePolished();
}
}  // namespace

InputScreenView::InputScreenView(QQuickItem *parent)
    : ScreenView(parent), m_glide(new QPropertyAnimation(this))
{
    m_glide->setPropertyName("contentY");
    m_glide->setDuration(kGlideMs);
    m_glide->setEasingCurve(QEasingCurve::OutCubic);
}

void InputScreenView::setAnteCaption(const QString &caption)
{
    if (m_anteCaption == caption)
        return;
    m_anteCaption = caption;
    emit captionsChanged();
}

void InputScreenView::itemChange(ItemChange change, const ItemChangeData &value)
{
    // A glide still running when the screen leaves its window would be
    // stopped later, by the screen's deletion, after the window's animation
    // driver has gone quiet; Qt then warns that the driver is not running.
    if (change == ItemSceneChange && !value.window)
        m_glide->stop();
    ScreenView::itemChange(change, value);
}

bool InputScreenView::gliding() const
{
    return m_glide->state() == QAbstractAnimation::Running;
}

void InputScreenView::bringIntoView(QQuickItem *item)
{
    if (!m_scroller || !item)
        return;
    auto *content = m_scroller->property("contentItem").value<QQuickItem *>();
    if (!content || !content->isAncestorOf(item))
        return;
    // Rows and columns place their children at the next polish; the item's
    // size and place are wanted now, so its parts are placed first, then it,
    // then what holds it.
    polishInside(item);
    for (QQuickItem *holder = item->parentItem(); holder && holder != content; holder = holder->parentItem())
        holder->ensurePolished();

    const QRectF place = item->mapRectToItem(content, item->boundingRect());
    const qreal viewHeight = m_scroller->height();
    const qreal top = m_scroller->property("contentY").toReal();
    const qreal lowest = std::max(0.0, m_scroller->property("contentHeight").toReal() - viewHeight);
    qreal target = top;
    if (place.bottom() > top + viewHeight)
        target = place.bottom() - viewHeight;
    if (place.top() < target)
        target = place.top();
    target = std::clamp(target, 0.0, lowest);
    if (qFuzzyCompare(target + 1, top + 1))
        return;
    m_glide->stop();
    if (m_glide->targetObject() != m_scroller) {
        // A finger that takes hold of the content ends the glide.
        const QMetaObject *flickable = m_scroller->metaObject();
        const QMetaMethod grabbed = flickable->method(flickable->indexOfSignal("movementStarted()"));
        const QMetaMethod stop = m_glide->metaObject()->method(m_glide->metaObject()->indexOfSlot("stop()"));
        if (grabbed.isValid() && stop.isValid())
            connect(m_scroller, grabbed, m_glide, stop);
    }
    m_glide->setTargetObject(m_scroller);
    m_glide->setStartValue(top);
    m_glide->setEndValue(target);
    m_glide->start();
}

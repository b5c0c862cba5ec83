#include "QuickTipPresenter.h"

#include "Jamlet.h"
#include "view/components/TapArea.h"

namespace {
constexpr qreal kMargin = 15;
}

QuickTipPresenter::QuickTipPresenter(Jamlet *root, QObject *parent) : QObject(parent), m_root(root) {}

void QuickTipPresenter::show(const QuickTipRecord &record)
{
    TapArea *layer = m_root ? m_root->quicktipgroup() : nullptr;
    QQuickItem *area = m_root ? m_root->quicktiparea() : nullptr;
    if (!layer || !area || !record.target)
        return;
    layer->setVisible(true);

    const QRectF bounds = record.target->mapRectToItem(m_root, record.target->boundingRect());
    if (record.b) {
        area->setPosition(bounds.topLeft());
        area->setSize(bounds.size());
    } else {
        area->setPosition({0, bounds.y() - kMargin});
        area->setSize({layer->width(), bounds.height() + 2 * kMargin});
    }

    disconnect(m_tap);
    m_tap = connect(layer, &TapArea::tapped, this, &QuickTipPresenter::dismiss);
    disconnect(m_textResized);
    // The box's height follows the label's as the text wraps; watching the
    // box rather than the label places it only once its height is final.
    if (QQuickItem *box = m_root->quicktiptext())
        m_textResized = connect(box, &QQuickItem::heightChanged, this, &QuickTipPresenter::placeTextBox);
    m_root->setTipText(record.tip);
    placeTextBox();
}

void QuickTipPresenter::placeTextBox()
{
    QQuickItem *area = m_root ? m_root->quicktiparea() : nullptr;
    QQuickItem *box = m_root ? m_root->quicktiptext() : nullptr;
    if (!area || !box)
        return;
    qreal top = area->y() + area->height() + kMargin;
    if (top + box->height() > m_root->height())
        top = area->y() - box->height() - kMargin;
    box->setY(top);
}

void QuickTipPresenter::dismiss()
{
    disconnect(m_tap);
    disconnect(m_textResized);
    if (m_root && m_root->quicktipgroup())
        m_root->quicktipgroup()->setVisible(false);
}

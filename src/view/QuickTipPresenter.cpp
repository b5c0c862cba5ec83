/*
 * Hands a record's target area and text to the root and shows its tip layer until the next tap on
 * it, holding one tap connection at a time.
 */
#include "QuickTipPresenter.h"

#include "Jamlet.h"
#include "view/components/TapArea.h"

QuickTipPresenter::QuickTipPresenter(Jamlet *root, QObject *parent) : QObject(parent), m_root(root) {}

void QuickTipPresenter::show(const QuickTipRecord &record)
{
    TapArea *layer = m_root ? m_root->quicktipgroup() : nullptr;
    if (!layer || !record.target)
        return;
    // The target's rectangle goes over in the root's coordinates.
    m_root->setTipTarget(record.target->mapRectToItem(m_root, record.target->boundingRect()), record.b);
    m_root->setTipText(record.tip);
    layer->setVisible(true);
    disconnect(m_tap);
    m_tap = connect(layer, &TapArea::tapped, this, &QuickTipPresenter::dismiss);
}

void QuickTipPresenter::dismiss()
{
    disconnect(m_tap);
    if (m_root && m_root->quicktipgroup())
        m_root->quicktipgroup()->setVisible(false);
}

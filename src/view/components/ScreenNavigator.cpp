/*
 * Keeps a stack of screen addresses with the items built from them. A push covers the old top,
 * then builds the new one; a pop discards the top and shows or rebuilds the entry beneath. Items
 * above the bottom one last only while on top, so state held in them is lost when they are
 * covered.
 */
#include "ScreenNavigator.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

ScreenNavigator::ScreenNavigator(QQuickItem *parent) : QQuickItem(parent)
{
    setClip(true);
}

void ScreenNavigator::setFirstScreen(const QUrl &url)
{
    if (m_firstScreen == url)
        return;
    m_firstScreen = url;
    emit firstScreenChanged();
}

QQuickItem *ScreenNavigator::currentItem() const
{
    return m_stack.isEmpty() ? nullptr : m_stack.constLast().item.data();
}

void ScreenNavigator::componentComplete()
{
    QQuickItem::componentComplete();
    // Waits for completion so that firstScreen has already been set from QML; a screen pushed
    // earlier takes precedence.
    if (m_firstScreen.isValid() && m_stack.isEmpty())
        pushScreen(m_firstScreen);
}

void ScreenNavigator::pushScreen(const QUrl &url)
{
    if (!m_stack.isEmpty())
        cover(m_stack.last());
    m_stack.append({url, nullptr});
    m_stack.last().item = build(url);
    emit depthChanged();
    emit currentItemChanged();
}

void ScreenNavigator::popScreen()
{
    // The bottom screen is never popped, so a stack that has held a screen stays non-empty.
    if (m_stack.size() < 2)
        return;
    discard(m_stack.takeLast().item);
    Entry &top = m_stack.last();
    if (top.item)
        top.item->setVisible(true);
    else
        top.item = build(top.url);
    emit depthChanged();
    emit currentItemChanged();
}

void ScreenNavigator::cover(Entry &entry)
{
    // With one entry, first and last are the same, so the bottom screen is hidden, not destroyed.
    if (&entry == &m_stack.first()) {
        if (entry.item)
            entry.item->setVisible(false);
        return;
    }
    discard(entry.item);
    // Deletion is deferred, so the QPointer would not be null yet; popScreen tests it to decide
    // whether to rebuild.
    entry.item = nullptr;
}

void ScreenNavigator::discard(QQuickItem *item)
{
    if (!item)
        return;
    // The covered screen may be the one whose button started this navigation.
    item->setVisible(false);
    item->setParentItem(nullptr);
    item->deleteLater();
}

QQuickItem *ScreenNavigator::build(const QUrl &url)
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine) {
        qWarning("ScreenNavigator: no QML engine to build %s", qPrintable(url.toString()));
        return nullptr;
    }
    QQmlComponent component(engine, url);
    // The screen is put into the navigator before it completes, so that it is
    // on the window when its view registers its mediator.
    QObject *object = component.beginCreate(qmlContext(this));
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        qWarning("ScreenNavigator: cannot build %s: %s", qPrintable(url.toString()),
                 qPrintable(component.errorString()));
        // The object may exist without being a visual item, and deleting null is harmless.
        delete object;
        return nullptr;
    }
    item->setParent(this);
    item->setParentItem(this);
    fit(item);
    component.completeCreate();
    return item;
}

void ScreenNavigator::fit(QQuickItem *item) const
{
    item->setPosition({0, 0});
    item->setSize(size());
}

void ScreenNavigator::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    for (const Entry &entry : std::as_const(m_stack))
        if (entry.item)
            fit(entry.item);
}

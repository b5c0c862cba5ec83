/*
 * Keeps a stack of pages built from QML and slides the newest in over the one before it. The first
 * page is built when the navigator itself completes; later ones come through pushPage, which
 * remembers the covered page and starts the slide. finishSlide settles the result, whether the
 * animation ran to its end, was cut short by another push or a new width, or was not needed at
 * all.
 */
#include "PageNavigator.h"

#include <QEasingCurve>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

PageNavigator::PageNavigator(QQuickItem *parent) : QQuickItem(parent), m_slide(new QPropertyAnimation(this))
{
    setClip(true);
    m_slide->setPropertyName("x");
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_slide, &QPropertyAnimation::finished, this, &PageNavigator::finishSlide);
}

PageNavigator::~PageNavigator()
{
    m_slide->stop();
}

// Once the navigator has completed, a new url is only stored and announced; it builds no page.
void PageNavigator::setFirstPage(const QUrl &url)
{
    if (m_firstPage == url)
        return;
    m_firstPage = url;
    emit firstPageChanged();
}

QQuickItem *PageNavigator::currentPage() const
{
    return m_pages.isEmpty() ? nullptr : m_pages.constLast().data();
}

bool PageNavigator::sliding() const
{
    return m_slide->state() == QAbstractAnimation::Running;
}

void PageNavigator::componentComplete()
{
    QQuickItem::componentComplete();
    // A page pushed before completion keeps its place, and the first page is then not built.
    if (m_firstPage.isValid() && m_pages.isEmpty()) {
        if (QQuickItem *page = build(m_firstPage, {})) {
            m_pages.append(page);
            emit depthChanged();
            emit currentPageChanged();
        }
    }
}

QQuickItem *PageNavigator::pushPage(const QUrl &url, const QVariantMap &properties)
{
    // A push during a slide lands the running one first, so that at most one
    // page is ever moving.
    if (sliding()) {
        // stop() short of the end does not emit finished, so the landing has to be called by hand.
        m_slide->stop();
        finishSlide();
    }
    QQuickItem *page = build(url, properties);
    if (!page)
        return nullptr;
    // Read before the append, after which currentPage() is the new page.
    m_covered = currentPage();
    m_pages.append(page);
    emit depthChanged();
    emit currentPageChanged();

    // With nothing to cover, no duration or no width, the page lands at once, and slideFinished
    // goes out before pushPage returns.
    if (!m_covered || m_slideDuration <= 0 || width() <= 0) {
        finishSlide();
        return page;
    }
    page->setX(width());
    m_slide->setTargetObject(page);
    m_slide->setDuration(m_slideDuration);
    m_slide->setStartValue(width());
    m_slide->setEndValue(0.0);
    m_slide->start();
    return page;
}

void PageNavigator::finishSlide()
{
    // A slide that was cut short leaves the page somewhere between the right edge and 0.
    if (QQuickItem *page = currentPage())
        page->setX(0);
    if (m_covered)
        m_covered->setVisible(false);
    m_covered = nullptr;
    emit slideFinished();
}

QQuickItem *PageNavigator::build(const QUrl &url, const QVariantMap &properties)
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine) {
        qWarning("PageNavigator: no QML engine to build %s", qPrintable(url.toString()));
        return nullptr;
    }
    QQmlComponent component(engine, url);
    // Creation is split in two so that parent, size and properties are all set before the page's
    // componentComplete runs.
    QObject *object = component.beginCreate(qmlContext(this));
    auto *page = qobject_cast<QQuickItem *>(object);
    if (!page) {
        qWarning("PageNavigator: cannot build %s: %s", qPrintable(url.toString()),
                 qPrintable(component.errorString()));
        delete object;
        return nullptr;
    }
    // The QObject parent owns the page; the parent item makes it part of the scene.
    page->setParent(this);
    page->setParentItem(this);
    page->setPosition({0, 0});
    page->setSize(size());
    if (!properties.isEmpty())
        component.setInitialProperties(page, properties);
    component.completeCreate();
    return page;
}

void PageNavigator::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    for (const QPointer<QQuickItem> &page : std::as_const(m_pages))
        if (page)
            page->setSize(size());
    // The slide runs towards an x that no longer fits a new width.
    if (sliding() && newGeometry.width() != oldGeometry.width()) {
        m_slide->stop();
        finishSlide();
    }
}

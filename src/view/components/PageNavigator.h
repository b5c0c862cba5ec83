#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QVariantMap>

class QPropertyAnimation;

// The pages of one panel of a screen, built from QML files. A pushed page
// slides in from the right over the page it covers; once it is in place the
// covered page is hidden. Pages are never popped: they live as long as the
// navigator.
class PageNavigator : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl firstPage READ firstPage WRITE setFirstPage NOTIFY firstPageChanged)
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
    Q_PROPERTY(QQuickItem *currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(int slideDuration MEMBER m_slideDuration NOTIFY slideDurationChanged)
public:
    explicit PageNavigator(QQuickItem *parent = nullptr);
    ~PageNavigator() override;

    QUrl firstPage() const { return m_firstPage; }
    void setFirstPage(const QUrl &url);
    int depth() const { return int(m_pages.size()); }
    QQuickItem *currentPage() const;
    bool sliding() const;

    // `properties` are set on the page before it completes. Returns the new
    // page, or null when it cannot be built.
    QQuickItem *pushPage(const QUrl &url, const QVariantMap &properties = {});

signals:
    void firstPageChanged();
    void depthChanged();
    void currentPageChanged();
    void slideDurationChanged();
    void slideFinished();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QQuickItem *build(const QUrl &url, const QVariantMap &properties);
    void finishSlide();

    QUrl m_firstPage;
    QList<QPointer<QQuickItem>> m_pages;
    QPropertyAnimation *m_slide = nullptr;
    QPointer<QQuickItem> m_covered;
    int m_slideDuration = 250;
};

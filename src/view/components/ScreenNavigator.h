#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

// A stack of screens built from QML files. A push discards the screen it
// covers; a pop builds the uncovered screen anew, so each screen derives what
// it shows from the model every time it appears. The first screen is kept for
// the whole run.
class ScreenNavigator : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl firstScreen READ firstScreen WRITE setFirstScreen NOTIFY firstScreenChanged)
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
    Q_PROPERTY(QQuickItem *currentItem READ currentItem NOTIFY currentItemChanged)
public:
    explicit ScreenNavigator(QQuickItem *parent = nullptr);

    QUrl firstScreen() const { return m_firstScreen; }
    void setFirstScreen(const QUrl &url);
    int depth() const { return int(m_stack.size()); }
    QQuickItem *currentItem() const;

    void pushScreen(const QUrl &url);
    void popScreen();

signals:
    void firstScreenChanged();
    void depthChanged();
    void currentItemChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    struct Entry {
        QUrl url;
        QPointer<QQuickItem> item;
    };
    QQuickItem *build(const QUrl &url);
    void cover(Entry &entry);
    void discard(QQuickItem *item);
    void fit(QQuickItem *item) const;

    QUrl m_firstScreen;
    QList<Entry> m_stack;
};

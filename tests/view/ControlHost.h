#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

// One control (or a few) on a plain offscreen window, declared in a QML
// snippet that imports the app's looks, and found by objectName.
class ControlHost
{
public:
    explicit ControlHost(const QByteArray &qml, QSize size = {360, 640})
    {
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&m_engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/ControlHostSnippet.qml")));
        m_root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!m_root) {
            QTest::qFail(qPrintable(component.errorString()), __FILE__, __LINE__);
            return;
        }
        m_window.resize(size);
        m_root->setSize(size);
        m_root->setParentItem(m_window.contentItem());
        m_window.show();
        if (!QTest::qWaitForWindowExposed(&m_window))
            QTest::qFail("the window was not exposed", __FILE__, __LINE__);
    }

    ~ControlHost()
    {
        // The items go before their window and engine.
        m_root.reset();
    }

    bool ready() const { return m_root && m_window.isExposed(); }
    QQuickWindow *window() { return &m_window; }
    QQuickItem *root() const { return m_root.get(); }

    template <typename T>
    T *item(const char *objectName) const
    {
        return m_root ? m_root->findChild<T *>(QLatin1String(objectName)) : nullptr;
    }

private:
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
};

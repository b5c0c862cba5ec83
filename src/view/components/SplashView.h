#pragma once

#include "ScreenView.h"

// The navigator's first screen: the launch picture while the app gets ready,
// or a message when the range database cannot be opened.
class SplashView : public ScreenView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *logo MEMBER m_logo NOTIFY partsChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
public:
    using ScreenView::ScreenView;

    QQuickItem *logo() const { return m_logo; }
    QString message() const { return m_message; }
    void setMessage(const QString &message);

signals:
    void partsChanged();
    void messageChanged();

protected:
    std::unique_ptr<BaseMediator> createMediator() override;

private:
    QQuickItem *m_logo = nullptr;
    QString m_message;
};

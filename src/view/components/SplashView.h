#pragma once

#include "ScreenView.h"

class ToggleButton;

Q_MOC_INCLUDE("view/components/ToggleButton.h")

// The navigator's first screen: the launch picture while the app gets ready,
// or, when the range database cannot be opened, what went wrong, what mends
// it, and a way to quit.
class SplashView : public ScreenView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *logo MEMBER m_logo NOTIFY partsChanged)
    Q_PROPERTY(ToggleButton *quit MEMBER m_quit NOTIFY partsChanged)
    // Empty while nothing is wrong.
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(QString advice READ advice NOTIFY messageChanged)
    // What exactly is wrong with the file, in smaller print.
    Q_PROPERTY(QString detail READ detail NOTIFY messageChanged)
public:
    using ScreenView::ScreenView;

    QQuickItem *logo() const { return m_logo; }
    ToggleButton *quit() const { return m_quit; }
    QString message() const { return m_message; }
    QString advice() const { return m_advice; }
    QString detail() const { return m_detail; }
    void setMessage(const QString &message, const QString &advice, const QString &detail);

signals:
    void partsChanged();
    void messageChanged();

protected:
    std::unique_ptr<BaseMediator> createMediator() override;

private:
    QQuickItem *m_logo = nullptr;
    ToggleButton *m_quit = nullptr;
    QString m_message;
    QString m_advice;
    QString m_detail;
};

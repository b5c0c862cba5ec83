#pragma once

#include <QObject>

// Eats the application's key presses and the release of the hardware back key,
// so that no key navigates or leaves the app. Keys typed into a text entry
// that has the focus still reach it.
class KeyConsumer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

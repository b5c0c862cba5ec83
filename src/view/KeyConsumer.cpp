/*
 * Swallows back and Escape on press and release, and other keys on press alone, unless a text
 * input has the focus.
 */
#include "KeyConsumer.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {
bool textEntryHasFocus()
{
    QObject *focus = QGuiApplication::focusObject();
    // Compared by class name, since Qt declares QQuickTextInput in a private header only.
    return focus && focus->inherits("QQuickTextInput");
}
}  // namespace

bool KeyConsumer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool back = key->key() == Qt::Key_Back || key->key() == Qt::Key_Escape;
    if (textEntryHasFocus() && !back)
        return false;
    if (event->type() == QEvent::KeyPress || back) {
        event->accept();
        return true;
    }
    return false;
}

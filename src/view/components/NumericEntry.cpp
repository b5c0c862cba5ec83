#include "NumericEntry.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QRegularExpressionValidator>
#include <QTouchEvent>

NumericEntry::NumericEntry(QQuickItem *parent)
    : QQuickItem(parent),
      m_validator(new QRegularExpressionValidator(
          QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(kMaximumDigits)), this))
{
    setVisible(false);
    // A phone's keyboard can be put away without the input losing the focus.
    QInputMethod *keyboard = QGuiApplication::inputMethod();
    connect(keyboard, &QInputMethod::visibleChanged, this, [this, keyboard] {
        if (!m_open)
            return;
        if (keyboard->isVisible())
            m_keyboardShown = true;
        else if (m_keyboardShown)
            close();
    });
}

NumericEntry::~NumericEntry()
{
    // Taking the item off its window moves the focus, which must not call back
    // into a half-destroyed entry.
    m_open = false;
    disconnect(m_focusWatch);
    if (m_input)
        m_input->removeEventFilter(this);
    watchWindow(nullptr);
}

void NumericEntry::setInput(QQuickItem *input)
{
    if (m_input == input)
        return;
    if (m_input) {
        m_input->removeEventFilter(this);
        disconnect(m_focusWatch);
    }
    m_input = input;
    if (m_input) {
        // The input is the look's TextInput; its properties are reached by name
        // because its class is not public API.
        const bool configured =
            m_input->setProperty("validator", QVariant::fromValue<QValidator *>(m_validator))
            && m_input->setProperty("inputMethodHints",
                                    QVariant::fromValue(Qt::InputMethodHints(Qt::ImhDigitsOnly)))
            && m_input->setProperty("maximumLength", kMaximumDigits);
        if (!configured)
            qWarning("NumericEntry: the input is not a text input");
        m_input->installEventFilter(this);
        m_focusWatch = connect(m_input, &QQuickItem::activeFocusChanged, this, [this](bool focused) {
            if (!focused)
                close();
        });
    }
    emit inputChanged();
}

void NumericEntry::open(QQuickItem *target)
{
    if (!m_input || !target)
        return;
    m_target = target;
    // Told even for the same field, which may have moved since.
    emit targetChanged();
    m_input->setProperty("text", QString());
    setVisible(true);
    m_open = true;
    m_keyboardShown = false;
    watchWindow(window());
    m_input->forceActiveFocus(Qt::OtherFocusReason);
}

void NumericEntry::close()
{
    if (!m_open)
        return;
    // Cleared first: hiding the input takes its focus, which calls back here.
    m_open = false;
    watchWindow(nullptr);
    const QString entered = text();
    if (m_input && m_input->hasActiveFocus())
        m_input->setFocus(false);
    setVisible(false);
    emit closed(entered);
}

QString NumericEntry::text() const
{
    return m_input ? m_input->property("text").toString() : QString();
}

void NumericEntry::watchWindow(QQuickWindow *window)
{
    if (m_watchedWindow == window)
        return;
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    m_watchedWindow = window;
    if (m_watchedWindow)
        m_watchedWindow->installEventFilter(this);
}

bool NumericEntry::outside(const QPointF &scenePoint) const
{
    return !mapRectToScene(boundingRect()).contains(scenePoint);
}

bool NumericEntry::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_open)
        return QQuickItem::eventFilter(watched, event);
    if (watched == m_input && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            close();
            return true;
        }
    } else if (watched == m_watchedWindow) {
        // A press elsewhere ends the edit and then goes on to whatever it hit,
        // so a tap on another control both commits the entry and works.
        if (event->type() == QEvent::MouseButtonPress) {
            if (outside(static_cast<QMouseEvent *>(event)->scenePosition()))
                close();
        } else if (event->type() == QEvent::TouchBegin) {
            const auto *touch = static_cast<QTouchEvent *>(event);
            if (!touch->points().isEmpty() && outside(touch->points().constFirst().scenePosition()))
                close();
        }
    }
    return QQuickItem::eventFilter(watched, event);
}

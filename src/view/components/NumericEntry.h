#pragma once

#include <QPointer>
#include <QQuickItem>

class QQuickWindow;
class QRegularExpressionValidator;

// The native single-line entry a screen lays over a number field while the
// player types into it: digits only, the numeric keyboard on a phone. Its look
// (skins/NumericEntry.qml) supplies the text input as `input`. Once opened it
// stays open until the input loses the focus, Enter is pressed, the soft
// keyboard it brought up is put away, or a press lands anywhere outside it; it
// then hides and reports the text it held. The look lays the entry over the
// field it was opened for, `target`.
class NumericEntry : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *input READ input WRITE setInput NOTIFY inputChanged)
    Q_PROPERTY(QQuickItem *target READ target NOTIFY targetChanged)
public:
    // Twelve digits keep every product the calculator forms within 64 bits.
    static constexpr int kMaximumDigits = 12;

    explicit NumericEntry(QQuickItem *parent = nullptr);
    ~NumericEntry() override;

    QQuickItem *input() const { return m_input; }
    void setInput(QQuickItem *input);

    QQuickItem *target() const { return m_target; }

    bool isOpen() const { return m_open; }
    // Opens the entry over `target`: empties it, shows it and gives it the
    // focus.
    void open(QQuickItem *target);
    // Hides the entry and reports its text with closed(); nothing when shut.
    void close();
    QString text() const;

signals:
    void inputChanged();
    void targetChanged();
    void closed(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchWindow(QQuickWindow *window);
    bool outside(const QPointF &scenePoint) const;

    QPointer<QQuickItem> m_input;
    QPointer<QQuickItem> m_target;
    QRegularExpressionValidator *m_validator;
    QPointer<QQuickWindow> m_watchedWindow;
    QMetaObject::Connection m_focusWatch;
    bool m_open = false;
    bool m_keyboardShown = false;  // since the entry was opened
};

#pragma once

#include <QString>
#include <QVariant>

// A named message with an optional body (a record, a text or an object).
class Notification
{
public:
    explicit Notification(QString name, QVariant body = {})
        : m_name(std::move(name)), m_body(std::move(body)) {}

    const QString &name() const { return m_name; }
    const QVariant &body() const { return m_body; }

    template <typename T>
    T bodyAs() const { return m_body.value<T>(); }

private:
    QString m_name;
    QVariant m_body;
};

#pragma once

#include <QString>
#include <QVariant>

// An event raised by a model singleton or a responder: a type and a payload.
class AbstractEvent
{
public:
    explicit AbstractEvent(QString type, QVariant data = {})
        : m_type(std::move(type)), m_data(std::move(data)) {}

    const QString &type() const { return m_type; }
    const QVariant &data() const { return m_data; }

private:
    QString m_type;
    QVariant m_data;
};

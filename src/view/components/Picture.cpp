/*
 * Holds a picture's text fields and tint, signalling only when a stored value differs.
 */
#include "Picture.h"

Picture::Picture(QQuickItem *parent) : QQuickItem(parent) {}

void Picture::setFieldValues(const QVariant &fields)
{
    const QVariantMap map = fields.toMap();
    if (m_fields == map)
        return;
    // Replaces the whole map, so a field absent from the new one is gone.
    m_fields = map;
    emit fieldsChanged();
}

void Picture::setField(const QString &name, const QString &text)
{
    if (m_fields.value(name) == text)
        return;
    m_fields.insert(name, text);
    emit fieldsChanged();
}

void Picture::colorChip(const QColor &colour)
{
    if (m_tint == colour)
        return;
    m_tint = colour;
    emit tintChanged();
}

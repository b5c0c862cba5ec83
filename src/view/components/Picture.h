#pragma once

#include <QColor>
#include <QQuickItem>
#include <QVariantMap>

// A picture drawn in advance (a look under view/skins/training) with named
// text fields and one part that can be tinted. Its name (the object name) is
// the picture's: the look's file name, or the card's or the pod's own.
class Picture : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // A plain value to QML, whose linter takes a QVariantMap for an object
    // without properties: a look reads fields.name.
    Q_PROPERTY(QVariant fields READ fieldValues WRITE setFieldValues NOTIFY fieldsChanged)
    // Invalid until colorChip: the look then keeps its own colour.
    Q_PROPERTY(QColor tint READ tint WRITE colorChip NOTIFY tintChanged)
public:
    explicit Picture(QQuickItem *parent = nullptr);

    QString name() const { return objectName(); }
    const QVariantMap &fields() const { return m_fields; }
    QVariant fieldValues() const { return m_fields; }
    void setFieldValues(const QVariant &fields);
    QString field(const QString &name) const { return m_fields.value(name).toString(); }
    void setField(const QString &name, const QString &text);

    QColor tint() const { return m_tint; }
    // Fills the picture's tintable part with the one colour.
    void colorChip(const QColor &colour);

signals:
    void fieldsChanged();
    void tintChanged();

private:
    QVariantMap m_fields;
    QColor m_tint;
};

#pragma once

#include <QColor>
#include <QQuickItem>
#include <QVariantMap>

// A picture drawn in advance (a look under view/skins/training) with named
// text fields and one part that can be tinted. It is placed by its centre.
class Picture : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // A plain value to QML, whose linter takes a QVariantMap for an object
    // without properties: a look reads fields.name.
    Q_PROPERTY(QVariant fields READ fieldValues NOTIFY fieldsChanged)
    // Invalid until colorChip: the look then keeps its own colour.
    Q_PROPERTY(QColor tint READ tint NOTIFY tintChanged)
public:
    explicit Picture(QQuickItem *parent = nullptr);

    // The picture `name` (its look's file name), owned by `parent`; its size
    // follows the look's own (a chip grows with its label) until it is set.
    // Null, with a warning, when there is no such look.
    static Picture *create(const QString &name, QQuickItem *parent);

    QString name() const { return objectName(); }
    const QVariantMap &fields() const { return m_fields; }
    QVariant fieldValues() const { return m_fields; }
    QString field(const QString &name) const { return m_fields.value(name).toString(); }
    void setField(const QString &name, const QString &text);

    QColor tint() const { return m_tint; }
    // Fills the picture's tintable part with the one colour.
    void colorChip(const QColor &colour);

    // Moves the picture so that its centre lies at `point` of its parent.
    void centreAt(QPointF point);

signals:
    void fieldsChanged();
    void tintChanged();

private:
    QVariantMap m_fields;
    QColor m_tint;
};

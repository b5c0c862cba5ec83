#include "Picture.h"

#include "SkinFactory.h"

#include <QUrl>

Picture::Picture(QQuickItem *parent) : QQuickItem(parent) {}

Picture *Picture::create(const QString &name, QQuickItem *parent)
{
    const QUrl look(QStringLiteral("qrc:/Jamlet/view/skins/training/%1.qml").arg(name));
    QQuickItem *item = SkinFactory::create(look, parent);
    auto *picture = qobject_cast<Picture *>(item);
    if (!picture) {
        if (item)
            qWarning("Picture: the look of %s is not a Picture", qPrintable(name));
        delete item;
        return nullptr;
    }
    picture->setObjectName(name);
    return picture;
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

void Picture::centreAt(QPointF point)
{
    setPosition(point - QPointF(width() / 2, height() / 2));
}

#include "SkinFactory.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace {
QQmlComponent *componentFor(QQmlEngine *engine, const QUrl &look)
{
    const QString key = QStringLiteral("look:") + look.toString();
    if (auto *cached = engine->findChild<QQmlComponent *>(key, Qt::FindDirectChildrenOnly))
        return cached;
    auto *component = new QQmlComponent(engine, look, QQmlComponent::PreferSynchronous, engine);
    component->setObjectName(key);
    return component;
}

// A parent made in C++ (an option row) has no context of its own: the look
// joins that of the nearest ancestor declared in QML.
QQmlContext *contextAbove(QQuickItem *item)
{
    for (; item; item = item->parentItem())
        if (QQmlContext *context = qmlContext(item))
            return context;
    return nullptr;
}
}  // namespace

void SkinFactory::warnWrongRoot(const QUrl &look, const char *type)
{
    qWarning("SkinFactory: the root of %s is not a %s", qPrintable(look.toString()), type);
}

QQuickItem *SkinFactory::create(const QUrl &look, QQuickItem *parent)
{
    QQmlContext *context = contextAbove(parent);
    QQmlEngine *engine = context ? context->engine() : nullptr;
    if (!engine) {
        qWarning("SkinFactory: %s needs a parent that lives in a QML engine", qPrintable(look.toString()));
        return nullptr;
    }
    QQmlComponent *component = componentFor(engine, look);
    QObject *object = component->beginCreate(context);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        qWarning("SkinFactory: cannot build %s: %s", qPrintable(look.toString()),
                 qPrintable(component->errorString()));
        delete object;
        return nullptr;
    }
    // Parented before completion so that the look's bindings to its parent
    // resolve at once.
    item->setParent(parent);
    item->setParentItem(parent);
    component->completeCreate();
    return item;
}

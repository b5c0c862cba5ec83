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
}  // namespace

QQuickItem *SkinFactory::create(const QUrl &look, QQuickItem *parent)
{
    QQmlEngine *engine = parent ? qmlEngine(parent) : nullptr;
    if (!engine) {
        qWarning("SkinFactory: %s needs a parent that lives in a QML engine", qPrintable(look.toString()));
        return nullptr;
    }
    QQmlComponent *component = componentFor(engine, look);
    QQmlContext *context = qmlContext(parent) ? qmlContext(parent) : engine->rootContext();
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

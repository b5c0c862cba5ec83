#pragma once

#include <QQuickItem>
#include <QUrl>

// Builds a control together with its QML look from C++ code, the way a QML
// file would declare it, owned by `parent` as its QObject and visual parent.
// Each look is compiled once per engine and kept for the rest of the run.
class SkinFactory
{
public:
    // Null, with a warning, when the parent is not in a QML engine or the look
    // cannot be built.
    static QQuickItem *create(const QUrl &look, QQuickItem *parent);

    // The same for a look whose root must be a `Control`; null, with a
    // warning, when it is another type.
    template <typename Control>
    static Control *createAs(const QUrl &look, QQuickItem *parent)
    {
        QQuickItem *item = create(look, parent);
        auto *control = qobject_cast<Control *>(item);
        if (item && !control) {
            warnWrongRoot(look, Control::staticMetaObject.className());
            delete item;
        }
        return control;
    }

private:
    static void warnWrongRoot(const QUrl &look, const char *type);
};

#pragma once

#include <QUrl>

class QQuickItem;

// Builds a control together with its QML look from C++ code, the way a QML
// file would declare it, owned by `parent` as its QObject and visual parent.
// Each look is compiled once per engine and kept for the rest of the run.
class SkinFactory
{
public:
    // Null, with a warning, when the parent is not in a QML engine or the look
    // cannot be built.
    static QQuickItem *create(const QUrl &look, QQuickItem *parent);
};

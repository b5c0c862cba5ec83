#pragma once

#include <QObject>

// The window's orientation as the phone platform offers it: ask for one, and
// hear when the turn has ended (in the orientation asked for or another).
class Orientation : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Default, RotatedLeft, RotatedRight, UpsideDown };
    Q_ENUM(Kind)

    using QObject::QObject;

    virtual Kind current() const = 0;
    virtual void request(Kind orientation) = 0;

signals:
    void orientationChanged(Orientation::Kind after);
};

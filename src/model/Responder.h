#pragma once

#include "types/RangeRows.h"

#include <QObject>

// The receiver of one caller's database answers. The caller owns it and
// connects to `result` before making a request; answers arrive on the thread
// the responder lives in.
class Responder : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void result(const RangeRows &rows);
};

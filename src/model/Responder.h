#pragma once

#include "types/RangeRows.h"

#include <QObject>

// The receiver of one caller's database answers. The caller owns it and
// connects to `result` and `failed` before making a request; each request
// ends in exactly one of the two, on the thread the responder lives in.
class Responder : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // The rows the query found; none when the database holds no such situation.
    void result(const RangeRows &rows);
    // The query could not be answered: the file could not be read (a damaged
    // page, a file changed under the app). `problem` is for the debug output.
    void failed(const QString &problem);
};

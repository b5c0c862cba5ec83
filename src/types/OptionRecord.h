#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

// An entry of a value table: what a button shows and what it stands for. Seat
// rows add the seat code (`abbrlabel`); table-size rows add `p` (10 - players).
struct OptionRecord
{
    QString label;
    QVariant data;
    QString abbrlabel;
    int p = -1;  // -1: not a table-size row, or the "..." row

    bool operator==(const OptionRecord &) const = default;
};

using OptionTable = QList<OptionRecord>;

Q_DECLARE_METATYPE(OptionRecord)

#pragma once

#include <QList>
#include <QMetaType>
#include <QVariantMap>

// A database answer: rows keyed by column name.
using RangeRows = QList<QVariantMap>;

#pragma once

#include <QMetaType>
#include <QString>

// The body of ANALYTICS: which kind of report and what it names.
struct AnalyticsRecord
{
    QString type;
    QString value;
};

Q_DECLARE_METATYPE(AnalyticsRecord)

#pragma once

#include "types/OptionRecord.h"

#include "Payouts.h"

#include <QList>
#include <QString>

#include <optional>

// The payout scenarios a range can be read under, as the app names them: the
// settings value that remembers one, the caption of its option button, the
// words a result sentence ends with, and the options of the Payouts row.
// Chip EV names no scenario: its sentences stay as they always were.
class PayoutScenarios
{
public:
    // "CHIP", "FINAL", "BUBBLE", "SATELLITE".
    static QString settingOf(engine::PayoutModel model);
    // The model of one of those values (exactly as written); none otherwise.
    static std::optional<engine::PayoutModel> fromSetting(const QString &value);
    // "Chip EV", "Final Table", "Bubble", "Satellite".
    static QString label(engine::PayoutModel model);
    // " at a final table", " on the money bubble", " in a satellite"; empty
    // for chip EV. Appended to a result's sentence.
    static QString phrase(engine::PayoutModel model);
    // One option per model of `offered`, in the order of the engine's models,
    // carrying its settings value as data.
    static OptionTable options(const QList<engine::PayoutModel> &offered);
};

#pragma once

#include <QString>

// Keys of the settings store (each equal to its constant's name) and the values
// of the two choice settings.
namespace SettingsType {
inline const QString APP_STARTED = QStringLiteral("APP_STARTED");
inline const QString ANTE_TYPE = QStringLiteral("ANTE_TYPE");
inline const QString ANTE_INDEX = QStringLiteral("ANTE_INDEX");
inline const QString SLIDER_TYPE = QStringLiteral("SLIDER_TYPE");
inline const QString SLIDER_INDEX = QStringLiteral("SLIDER_INDEX");
inline const QString DEFAULT_PLAYERS = QStringLiteral("DEFAULT_PLAYERS");
inline const QString POSITION_ABBR = QStringLiteral("POSITION_ABBR");
inline const QString COPY_CLIPBOARD = QStringLiteral("COPY_CLIPBOARD");
inline const QString HELP_POSITION = QStringLiteral("HELP_POSITION");
inline const QString HIGH_SCORE = QStringLiteral("HIGH_SCORE");
// True: the result screen shows ranges as the 13 x 13 chart, not as rows.
inline const QString RANGE_CHART = QStringLiteral("RANGE_CHART");
// The chart's lens: RANGE_LENS_RANGE, RANGE_LENS_EV or RANGE_LENS_UP_TO;
// absent until one is chosen, which reads as the range.
inline const QString RANGE_LENS = QStringLiteral("RANGE_LENS");
inline const QString RANGE_LENS_RANGE = QStringLiteral("RANGE");
inline const QString RANGE_LENS_EV = QStringLiteral("EV");
inline const QString RANGE_LENS_UP_TO = QStringLiteral("UP_TO");
// The payouts the ranges are read under: PAYOUTS_CHIP, PAYOUTS_FINAL,
// PAYOUTS_BUBBLE or PAYOUTS_SATELLITE; absent until one is chosen, which
// reads as chip EV.
inline const QString PAYOUTS = QStringLiteral("PAYOUTS");
inline const QString PAYOUTS_CHIP = QStringLiteral("CHIP");
inline const QString PAYOUTS_FINAL = QStringLiteral("FINAL");
inline const QString PAYOUTS_BUBBLE = QStringLiteral("BUBBLE");
inline const QString PAYOUTS_SATELLITE = QStringLiteral("SATELLITE");
inline const QString TRAINING_RANDOM = QStringLiteral("TRAINING_RANDOM");
inline const QString TRAINING_PLAYER = QStringLiteral("TRAINING_PLAYER");
inline const QString TRAINING_ANTES = QStringLiteral("TRAINING_ANTES");
inline const QString TRAINING_BLINDS_START = QStringLiteral("TRAINING_BLINDS_START");
inline const QString TRAINING_BLINDS_ENDS = QStringLiteral("TRAINING_BLINDS_ENDS");
inline const QString TRAINING_QUESTION_TYPE = QStringLiteral("TRAINING_QUESTION_TYPE");
inline const QString TRAINING_QUESTION_TOTAL = QStringLiteral("TRAINING_QUESTION_TOTAL");

inline const QString ANTE_TYPE_PERCENTAGE = QStringLiteral("ANTE_TYPE_PERCENTAGE");
inline const QString ANTE_TYPE_FRACTION_BB = QStringLiteral("ANTE_TYPE_FRACTION_BB");
inline const QString ANTE_TYPE_FRACTION_SB = QStringLiteral("ANTE_TYPE_FRACTION_SB");

inline constexpr double BB_SLIDER_INCREMENT_TYPE1 = 0.1;
inline constexpr double BB_SLIDER_INCREMENT_TYPE2 = 0.2;
inline constexpr double BB_SLIDER_INCREMENT_TYPE3 = 0.5;
inline constexpr double BB_SLIDER_INCREMENT_TYPE4 = 1;
}  // namespace SettingsType

/*
 * Holds two shared string constants, each with its own name as value.
 */
#pragma once

#include <QString>

namespace AnalyticsType {
inline const QString PAGE_ANALYTICS = QStringLiteral("PAGE_ANALYTICS");
inline const QString BUTTON_ANALYTICS = QStringLiteral("BUTTON_ANALYTICS");
}  // namespace AnalyticsType

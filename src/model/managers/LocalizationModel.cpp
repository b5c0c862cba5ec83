/*
 * Holds a fixed list of key and text pairs, filled on construction, and answers each lookup with a
 * linear search.
 */
#include "LocalizationModel.h"

LocalizationModel::LocalizationModel(const Token *token)
    : BaseManager(token),
      m_labels{{QStringLiteral("LBL_ANTE"), QStringLiteral("Ante/Big Blind")},
               {QStringLiteral("LBL_ANTE_SMALL_BLIND"), QStringLiteral("Ante/Small Blind")},
               {QStringLiteral("LBL_SHOVE_POSITION"), QStringLiteral("My Position")},
               {QStringLiteral("LBL_CALL_BIG_BLINDS"), QStringLiteral("Effective Big Blinds")}}
{
}

QString LocalizationModel::getLabel(const QString &key) const
{
    // Backwards, so the search can stop at its first match and still return the last pair.
    for (auto it = m_labels.crbegin(); it != m_labels.crend(); ++it)
        if (it->first == key)
            return it->second;
    return {};
}

/*
 * Returns JAMLET_VERSION, a macro that must expand to a string literal.
 */
#include "AppVersion.h"

QString AppVersion::text()
{
    return QStringLiteral(JAMLET_VERSION);
}

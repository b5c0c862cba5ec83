/*
 * Builds paths from the executable's folder, so the application object must exist before the first
 * call.
 */
#include "ShippedFiles.h"

#include <QCoreApplication>
#include <QDir>

QString ShippedFiles::folder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/jamlet"));
}

QString ShippedFiles::filePath(const QString &name)
{
    return QDir(folder()).filePath(name);
}

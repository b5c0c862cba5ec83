#pragma once

#include <QString>

// Where the files shipped with the app (its database and configuration) are:
// share/jamlet/ under the prefix the program runs from, <prefix>/bin/jamlet
// reading <prefix>/share/jamlet/. An install and a build folder are laid out
// alike, so the app finds them in both, whatever the working folder.
class ShippedFiles
{
public:
    static QString folder();
    static QString filePath(const QString &name);
};

#pragma once

#include <QString>

// The app's version number: the one the build declares for the project, so
// there is no second copy to keep in step.
class AppVersion
{
public:
    static QString text();
};

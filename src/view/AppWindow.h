#pragma once

#include <QQuickView>

class Jamlet;

// The window the app runs in: a phone-sized portrait view of the root object
// from the app's QML module. It is never smaller than the phone's screen
// (the landscape quiz turns the minimum with the window); larger, the
// screens scale up with it.
class AppWindow : public QQuickView
{
    Q_OBJECT
public:
    static inline const QSize kPortraitSize{360, 640};

    // `initialProperties` are set on the root before it completes (tests
    // shorten the launch and splash times with them).
    explicit AppWindow(const QVariantMap &initialProperties = {});

    Jamlet *root() const;
};

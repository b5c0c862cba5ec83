#pragma once

#include "view/BaseMediator.h"

#include <QList>

class PlayerSettingsView;

// The default table sizes: which five of the nine sizes the Shove and Call
// screens offer first. Several rows may be chosen; every change is stored at
// once and rebuilds the calculator screens' short list.
//
// A sixth row gives way to the tap: the row chosen longest ago is let go, so
// the row just tapped always takes. Rows that were chosen when the screen
// opened count as chosen before any tap, in the list's order from the top.
//
// The store is never left holding fewer than five sizes: however the screen
// is left (its Back button, a tab, the app closing), the choice is topped up
// with the largest sizes not chosen, as the Shove and Call screens expect.
class PlayerSettingsViewMediator : public BaseMediator
{
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("PlayerSettingsViewMediator");
    static constexpr int kSizes = 5;

    explicit PlayerSettingsViewMediator(PlayerSettingsView *view);
    ~PlayerSettingsViewMediator() override;

    void init() override;
    void onRemove() override;

private:
    void choose();
    void store(const QList<int> &indices);
    // Tops the choice up to five and stores it; once per screen.
    void leave();

    PlayerSettingsView *m_playerView;
    QList<int> m_chosen;
    bool m_shown = false;
    bool m_left = false;
};

#pragma once

#include "view/BaseMediator.h"

#include <QVariantList>

class AboutView;

// The About page's logic: its one button goes back to the settings list; the
// payout scenarios' tables come from the engine's own payouts, and their part
// of the page is shown only when the database offers them.
class AboutViewMediator : public BaseMediator
{
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("AboutViewMediator");

    explicit AboutViewMediator(AboutView *view);

    void init() override;

    // {place: "1st", prize: "25 %"} for each place of a final table of ten.
    static QVariantList finalTablePrizes();
    // {players: "5 players", seats: "3 × 33.3 %"} (seats × each seat's
    // share) for 2 to 10.
    static QVariantList satelliteSeats();

private:
    AboutView *m_about;
};

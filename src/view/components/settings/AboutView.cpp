/*
 * Supplies the About page's version, payout tables and scenario flags. Both setters emit
 * tablesChanged on each call, even when the values are the same.
 */
#include "AboutView.h"

#include "utils/AppVersion.h"
#include "view/settings/AboutViewMediator.h"

QString AboutView::version() const
{
    return AppVersion::text();
}

void AboutView::setPayoutTables(const QVariantList &finalTablePrizes, const QVariantList &satelliteSeats)
{
    m_finalTablePrizes = finalTablePrizes;
    m_satelliteSeats = satelliteSeats;
    emit tablesChanged();
}

void AboutView::setScenariosShown(bool finalTable, bool bubble, bool satellite)
{
    // All three flags are set before the signal, so bindings see them change together.
    m_finalTableShown = finalTable;
    m_bubbleShown = bubble;
    m_satelliteShown = satellite;
    emit tablesChanged();
}

std::unique_ptr<BaseMediator> AboutView::createMediator()
{
    return std::make_unique<AboutViewMediator>(this);
}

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

std::unique_ptr<BaseMediator> AboutView::createMediator()
{
    return std::make_unique<AboutViewMediator>(this);
}

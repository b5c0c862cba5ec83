/*
 * Fills the About page once, in init(): it turns the engine's payouts into display strings, hands
 * them to the view, and shows the parts that match the models the database offers. The tables are
 * computed from the engine alone, so they are set even when their section is hidden.
 */
#include "AboutViewMediator.h"

#include "Payouts.h"

#include "events/ApplicationEvent.h"
#include "model/managers/DatabaseManager.h"
#include "view/components/ToggleButton.h"
#include "view/components/settings/AboutView.h"

AboutViewMediator::AboutViewMediator(AboutView *view) : BaseMediator(NAME, view), m_about(view) {}

namespace {

QString percent(double share)
{
    // Three significant digits, with trailing zeros dropped: 0.25 gives "25 %" and a third gives
    // "33.3 %". The last "%" has no digit after it, so arg() leaves it as text.
    return QStringLiteral("%1 %").arg(QString::number(share * 100, 'g', 3));
}

QString ordinal(int place)
{
    // The last digit picks the suffix, except that 11, 12 and 13 take "th": 2 gives "2nd", 12
    // gives "12th".
    const char *suffix = place % 10 == 1 && place != 11 ? "st" : place % 10 == 2 && place != 12 ? "nd"
        : place % 10 == 3 && place != 13                  ? "rd"
                                                          : "th";
    return QString::number(place) + QLatin1String(suffix);
}

}  // namespace

QVariantList AboutViewMediator::finalTablePrizes()
{
    const engine::Payouts table(engine::PayoutModel::FinalTable, engine::Payouts::kMaxPlayers);
    QVariantList prizes;
    // The engine counts places from 0, the page from 1.
    for (int place = 0; place < table.paidPlaces(); ++place)
        prizes.append(QVariantMap{{QStringLiteral("place"), ordinal(place + 1)},
                                  {QStringLiteral("prize"), percent(table.prize(place))}});
    return prizes;
}

QVariantList AboutViewMediator::satelliteSeats()
{
    QVariantList seats;
    for (int players = engine::Payouts::kMinPlayers; players <= engine::Payouts::kMaxPlayers; ++players) {
        const engine::Payouts satellite(engine::PayoutModel::Satellite, players);
        // The first prize stands for every seat, since the seats of a satellite share equally.
        seats.append(QVariantMap{
            {QStringLiteral("players"), QStringLiteral("%1 players").arg(players)},
            {QStringLiteral("seats"),
             QStringLiteral("%1 \u00d7 %2").arg(satellite.paidPlaces()).arg(percent(satellite.prize(0)))}});
    }
    return seats;
}

void AboutViewMediator::init()
{
    const QList<engine::PayoutModel> &models = DatabaseManager::getInstance().offeredModels();
    // A single model leaves nothing to compare, so the section appears from two models up.
    const bool offered = models.size() > 1;
    if (QQuickItem *section = m_about->payoutsection())
        section->setVisible(offered);
    m_about->setPayoutTables(finalTablePrizes(), satelliteSeats());
    m_about->setScenariosShown(models.contains(engine::PayoutModel::FinalTable),
                               models.contains(engine::PayoutModel::Bubble),
                               models.contains(engine::PayoutModel::Satellite));
    if (ToggleButton *back = m_about->backbtn())
        connect(back, &ToggleButton::clicked, this,
                [this] { sendNotification(ApplicationEvent::BACK_TO_SETTINGS); });
    sendPageAnalytics(ApplicationEvent::SHOW_ABOUT_PAGE);
}

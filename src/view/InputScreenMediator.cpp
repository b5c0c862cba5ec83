/*
 * Builds the choices that the input screens share and passes on what the player does with them. A
 * change of table size rebuilds the seats, and a selected seat reaches the derived screen through
 * seatChosen(). Both ways out, Calculate and the calculator link, have the derived screen store
 * its description first and send their notification last, so whoever answers it finds the state
 * written.
 */
#include "InputScreenMediator.h"

#include "QuickTipRecord.h"
#include "StackSlider.h"
#include "events/ApplicationEvent.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/SettingsManager.h"
#include "types/SettingsType.h"
#include "types/TipType.h"
#include "view/components/BlueHSlider.h"
#include "view/components/InputScreenView.h"
#include "view/components/TapArea.h"
#include "view/components/TipButton.h"
#include "view/components/ToggleButton.h"

namespace {
int seatRowCount(int p)
{
    // A negative p gives two rows as well, but buildSeatRows() then passes no records and nothing
    // is laid out.
    if (p == 0)
        return 3;
    return p <= 5 ? 2 : 1;
}
}  // namespace

InputScreenMediator::InputScreenMediator(QString mediatorName, InputScreenView *view)
    : BaseMediator(std::move(mediatorName), view),
      m_input(view),
      m_tableSizes([this](ToggleButton *button) { sendButtonAnalytics(QStringLiteral("Player ") + button->label()); },
                   [this] { buildSeatRows(); }),
      m_ante([this](ToggleButton *button) { sendButtonAnalytics(QStringLiteral("Ante ") + button->label()); }),
      m_seats(
          [this](ToggleButton *button) {
              seatChosen();
              sendButtonAnalytics(QStringLiteral("Position ") + button->label());
          },
          [this](ToggleButton *button) {
              // choose() runs seatChosen() through the handler above, so rows that depend on the
              // seat are rebuilt before seatTapped() scrolls to them.
              m_seats.choose(button);
              seatTapped();
          }),
      m_payouts([this](ToggleButton *button) { sendButtonAnalytics(QStringLiteral("Payouts ") + button->label()); })
{
}

void InputScreenMediator::setUpInput()
{
    m_input->setAnteCaption(SettingsManager::getInstance().getAnteCaption());
    StackSlider::setUp(m_input->blindslider(), LocalDataManager::getInstance().bigblind());
}

void InputScreenMediator::buildTableSizeRows()
{
    m_tableSizes.appear(m_input->players());
}

void InputScreenMediator::buildAnteRow()
{
    m_ante.build(m_input->antesizegroup(), SettingsManager::getInstance().getAnteArray(), 1,
                 LocalDataManager::getInstance().anteSize());
}

void InputScreenMediator::buildSeatRows()
{
    LocalDataManager &state = LocalDataManager::getInstance();
    const int p = tableSize().p;
    const OptionTable seatList = p >= 0 ? state.shovePositionsFor(p) : OptionTable{};
    // Must precede the build: selecting a seat runs seatChosen(), and the Call screen's override
    // reads this list to find the callers.
    state.setPlayerPositions(seatList);
    m_seats.build(m_input->positions(), seatList, seatRowCount(p), state.playerPosition(), abbreviatedSeats());
    // Takes the first seat when the stored one is not offered at this table size. With an empty
    // list nothing is selected and seatChosen() does not run.
    m_seats.selectFirstIfNone();
}

void InputScreenMediator::buildPayoutRow()
{
    m_payouts.build(m_input->payoutsgroup(), m_input->payouts());
    offerTip(m_input->payoutstip(), m_input->payoutsgroup(), TipType::PAYOUTS_TIP);
}

void InputScreenMediator::wireActions()
{
    connect(m_input->bbcalculator(), &TapArea::tapped, this, &InputScreenMediator::openCalculator);
    connect(m_input->calculate(), &ToggleButton::clicked, this, &InputScreenMediator::calculate);
}

void InputScreenMediator::offerTip(TipButton *button, QQuickItem *target, const QString &tip)
{
    if (!SettingsManager::getInstance().isOn(SettingsType::HELP_POSITION)) {
        button->setVisible(false);
        return;
    }
    button->setVisible(true);
    // Each call adds a connection, so a button is to be offered once per screen, or one tap would
    // ask for its tip twice. The QPointer turns null if the target is destroyed before the tap.
    connect(button, &TipButton::clicked, this, [this, target = QPointer<QQuickItem>(target), tip] {
        sendNotification(ApplicationEvent::SHOW_QUICK_TIP, QVariant::fromValue(QuickTipRecord{target, tip}));
    });
}

QString InputScreenMediator::stackText() const
{
    return StackSlider::stackText(m_input->blindslider()->value());
}

bool InputScreenMediator::abbreviatedSeats()
{
    return SettingsManager::getInstance().isOn(SettingsType::POSITION_ABBR);
}

void InputScreenMediator::calculate()
{
    storeDescription();
    sendButtonAnalytics(m_input->calculate()->label());
    sendNotification(ApplicationEvent::SHOW_CALCULATION);
}

void InputScreenMediator::openCalculator()
{
    storeDescription();
    sendButtonAnalytics(QStringLiteral("Big Blind Calculator"));
    sendNotification(ApplicationEvent::SHOW_BB_CALCULATOR_VIEW);
}

/*
 * Fills the training settings screen and hands its choices to the quiz. init builds the rows with
 * their starting choices, the stack slider and the random switch, then connects Start. From then
 * on the widgets themselves hold the choices, and the row handlers passed in the constructor just
 * send analytics. Start reads the widgets back, caches the values in SettingsManager and sends the
 * notifications that lead to the quiz.
 */
#include "TrainingSettingsViewMediator.h"

#include "StackSlider.h"
#include "events/ApplicationEvent.h"
#include "model/managers/SettingsManager.h"
#include "types/SettingsType.h"
#include "view/components/BlueHSliderMultipleThumb.h"
#include "view/components/ToggleButton.h"
#include "view/components/ToggleSwitch.h"
#include "view/components/TrainingSettingsView.h"

const OptionTable &TrainingSettingsViewMediator::questionTypes()
{
    // The number is what Start stores as the question type, and it is not the row position: Mixed
    // stands third but is 0.
    static const OptionTable table{
        {QStringLiteral("Shove"), 1, {}, -1}, {QStringLiteral("Call"), 2, {}, -1}, {QStringLiteral("Mixed"), 0, {}, -1}};
    return table;
}

const OptionTable &TrainingSettingsViewMediator::questionNumbers()
{
    static const OptionTable table{{QStringLiteral("10"), 10, {}, -1},
                                   {QStringLiteral("25"), 25, {}, -1},
                                   {QStringLiteral("50"), 50, {}, -1},
                                   {QStringLiteral("100"), 100, {}, -1}};
    return table;
}

// The handlers read the button's label when they are called. m_players gets an empty second
// callback, which TableSizeRows tests before calling, as no other row here is rebuilt for a new
// table size.
TrainingSettingsViewMediator::TrainingSettingsViewMediator(TrainingSettingsView *view)
    : BaseMediator(NAME, view),
      m_view(view),
      m_types([this](ToggleButton *button) {
          sendButtonAnalytics(QStringLiteral("Training Question Type ") + button->label());
      }),
      m_players([this](ToggleButton *button) { sendButtonAnalytics(QStringLiteral("Player ") + button->label()); },
                {}),
      m_ante([this](ToggleButton *button) { sendButtonAnalytics(QStringLiteral("Ante ") + button->label()); }),
      m_questionNumber([this](ToggleButton *button) {
          sendButtonAnalytics(QStringLiteral("Training Question Number ") + button->label());
      }),
      m_payouts([this](ToggleButton *button) { sendButtonAnalytics(QStringLiteral("Payouts ") + button->label()); })
{
}

OptionTable TrainingSettingsViewMediator::anteOptions(const OptionTable &anteTable)
{
    OptionTable options = anteTable;
    options.append({QStringLiteral("Mixed"), MIXED_ANTE, {}, -1});
    return options;
}

void TrainingSettingsViewMediator::init()
{
    // The order of the rows is the order of their reports.
    m_types.build(m_view->types(), questionTypes(), 1, QStringLiteral("1"));
    m_players.appear(m_view->players());
    m_view->setAnteCaption(SettingsManager::getInstance().getAnteCaption());
    m_ante.build(m_view->antesizegroup(), anteOptions(SettingsManager::getInstance().getAnteArray()), 1,
                 QStringLiteral("0"));
    m_questionNumber.build(m_view->questionnumber(), questionNumbers(), 1, QStringLiteral("10"));
    m_payouts.build(m_view->payoutsgroup(), m_view->payouts());
    setUpStackBand();

    ToggleSwitch *random = m_view->randomToggle();
    random->setEnabled(true);
    random->setSelected(SettingsManager::getInstance().isOn(SettingsType::TRAINING_RANDOM));

    // One init per mediator: a second connect would run the Start handler twice for one click.
    connect(m_view->startButton(), &ToggleButton::clicked, this, &TrainingSettingsViewMediator::trainingInitHandler);
    sendPageAnalytics(ApplicationEvent::SHOW_TRAINING_SETTINGS);
}

void TrainingSettingsViewMediator::setUpStackBand()
{
    BlueHSliderMultipleThumb *slider = m_view->blindslider();
    slider->setMinimum(StackSlider::MINIMUM);
    slider->setMaximum(StackSlider::MAXIMUM);
    slider->setStepSize(STACK_STEP);
    // One decimal matches STACK_STEP of 0.1; a finer step would need more decimals here as well.
    slider->setDecimals(1);
    slider->setFormatFunction([](double value) { return StackSlider::labelText(value, STACK_STEP); });
    // The high value first: the gap is kept against the value already there.
    slider->setEndValue(FIRST_HIGH_STACK);
    slider->setStartValue(FIRST_LOW_STACK);
}

void TrainingSettingsViewMediator::trainingInitHandler()
{
    using namespace SettingsType;
    SettingsManager &settings = SettingsManager::getInstance();
    const BlueHSliderMultipleThumb *slider = m_view->blindslider();
    // The values are cached before the notifications below go out, because the quiz draws its
    // questions from SettingsManager. The payout choice is not among them: the quiz asks
    // DatabaseManager for that model.
    settings.cacheSetting(TRAINING_RANDOM, m_view->randomToggle()->isSelected());
    settings.cacheSetting(TRAINING_PLAYER, m_players.current().data.toInt());
    // Stored as it stands, without the toInt used for the table size and the question rows, which
    // would cut a fractional ante.
    settings.cacheSetting(TRAINING_ANTES, m_ante.currentRecord().data);
    settings.cacheSetting(TRAINING_BLINDS_START, slider->startValue());
    settings.cacheSetting(TRAINING_BLINDS_ENDS, slider->endValue());
    settings.cacheSetting(TRAINING_QUESTION_TYPE, m_types.currentRecord().data.toInt());
    settings.cacheSetting(TRAINING_QUESTION_TOTAL, m_questionNumber.currentRecord().data.toInt());
    sendNotification(ApplicationEvent::HIDE_MAIN_VIEW);
    sendNotification(ApplicationEvent::PREPARE_TRAINING);
}

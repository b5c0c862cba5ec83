#include "BBCalculatorViewMediator.h"

#include "events/ApplicationEvent.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/SettingsManager.h"
#include "types/QuickTipRecord.h"
#include "types/SettingsType.h"
#include "types/TipType.h"
#include "utils/UtilMethods.h"
#include "view/components/BBCalculatorView.h"
#include "view/components/ButtonRows.h"
#include "view/components/NumericEntry.h"
#include "view/components/TapArea.h"
#include "view/components/TipButton.h"
#include "view/components/ToggleButton.h"

#include <cmath>

namespace {

const QString kShoveViewMediator = QStringLiteral("ShoveViewMediator");
const QString kOverLimit = QStringLiteral("Error: Over 25 BB");
constexpr qint64 kMaximumTenths = 250;

// The fields only ever hold digits, so the sums are done in whole numbers:
// halves are then exact and round up as they should.
qint64 chipsOf(const QString &text)
{
    const double value = text.toDouble();
    return std::isfinite(value) && value > 0 ? std::llround(value) : 0;
}

// stack / size in tenths of a big blind, halves up; -1 when the big blind is 0
// under a stack of chips (no finite quotient).
qint64 bigBlindTenths(qint64 stack, qint64 size)
{
    if (size == 0)
        return stack == 0 ? 0 : -1;
    return (20 * stack + size) / (2 * size);
}

// size x ante / 100 rounded to hundredths, then to a whole chip, halves up.
// The ante comes in per cent with at most three decimals ("16.666").
qint64 anteChips(qint64 size, const QString &antePercent)
{
    const qint64 thousandths = std::llround(antePercent.toDouble() * 1000);
    const qint64 hundredths = (2 * size * thousandths + 1000) / 2000;
    return (hundredths + 50) / 100;
}

}  // namespace

BBCalculatorViewMediator::BBCalculatorViewMediator(BBCalculatorView *view)
    : BaseMediator(NAME, view), m_calculator(view)
{
}

bool BBCalculatorViewMediator::openedFromShove() const
{
    // The navigator builds this screen while the record still names the screen
    // being left as the current one; once the record has moved on, that screen
    // is the previous one.
    const LocalDataManager &record = LocalDataManager::getInstance();
    const QString &origin = record.currentMediator() == NAME ? record.lastMediator() : record.currentMediator();
    return origin == kShoveViewMediator;
}

void BBCalculatorViewMediator::init()
{
    BBCalculatorView *view = m_calculator;
    NumericEntry *entry = view->entry();
    if (entry) {
        entry->close();
        connect(entry, &NumericEntry::closed, this, &BBCalculatorViewMediator::finishEdit);
    }

    showStoredValues();
    computeBigBlinds();

    m_fromShove = openedFromShove();
    if (m_fromShove) {
        buildAnteRow();
    } else {
        if (view->antetipgroup())
            view->antetipgroup()->setVisible(false);
        if (view->noante())
            view->noante()->setVisible(false);
    }

    for (ToggleButton *control : {view->backbtn(), view->noante(), view->bigblind()})
        if (control)
            connect(control, &ToggleButton::clicked, this, [this, control] { goBack(control); });
    if (TapArea *field = view->currentstack())
        connect(field, &TapArea::tapped, this, [this] { startEdit(Field::CurrentStack); });
    if (TapArea *field = view->bigblindsize())
        connect(field, &TapArea::tapped, this, [this] { startEdit(Field::BigBlindSize); });

    if (TipButton *tip = view->antetip()) {
        if (SettingsManager::getInstance().isOn(SettingsType::HELP_POSITION)) {
            connect(tip, &TipButton::clicked, this, [this] {
                sendNotification(ApplicationEvent::SHOW_QUICK_TIP,
                                 QVariant::fromValue(QuickTipRecord{m_calculator->antetipgroup(), TipType::getAnteTip()}));
            });
        } else {
            tip->setVisible(false);
        }
    }

    sendPageAnalytics(ApplicationEvent::SHOW_BB_CALCULATOR_VIEW);
}

void BBCalculatorViewMediator::showStoredValues()
{
    const LocalDataManager &data = LocalDataManager::getInstance();
    m_calculator->setBigBlindSizeText(UtilMethods::numberText(data.bigBlindSize()));
    m_calculator->setCurrentStackText(UtilMethods::numberText(data.currentStack()));
}

void BBCalculatorViewMediator::computeBigBlinds()
{
    const qint64 size = chipsOf(m_calculator->bigBlindSizeText());
    const qint64 stack = chipsOf(m_calculator->currentStackText());
    const qint64 tenths = bigBlindTenths(stack, size);
    const bool over = tenths < 0 || tenths > kMaximumTenths;
    const QString stored = UtilMethods::numberText((tenths < 0 ? kMaximumTenths : tenths) / 10.0);
    if (ToggleButton *result = m_calculator->bigblind())
        result->setLabel(over ? kOverLimit : stored + QStringLiteral(" Big Blinds"));

    LocalDataManager &data = LocalDataManager::getInstance();
    data.setBigBlindSize(double(size));
    data.setCurrentStack(double(stack));
    data.setBigblind(stored);
}

void BBCalculatorViewMediator::recompute()
{
    computeBigBlinds();
    if (m_fromShove)
        computeAnte();
}

void BBCalculatorViewMediator::buildAnteRow()
{
    QQuickItem *group = m_calculator->antesizegroup();
    if (!group)
        return;
    m_calculator->setAnteCaption(SettingsManager::getInstance().getAnteCaption());
    ButtonRows::getPressedButtonRow(group, SettingsManager::getInstance().getAnteArray(), m_anteButtons,
                                    [this](ToggleButton *button) { selectAnte(button); });
    if (!m_anteButtons.isEmpty())
        selectAnte(m_anteButtons.constFirst());
}

void BBCalculatorViewMediator::selectAnte(ToggleButton *button)
{
    if (m_currentAnte && m_currentAnte != button)
        m_currentAnte->setSelected(false);
    button->setSelected(true);
    m_currentAnte = button;
    computeAnte();
}

void BBCalculatorViewMediator::computeAnte()
{
    if (!m_currentAnte)
        return;
    const QString ante = m_currentAnte->record().data.toString();
    const qint64 chips = anteChips(chipsOf(m_calculator->bigBlindSizeText()), ante);
    if (ToggleButton *result = m_calculator->noante())
        result->setLabel(QString::number(chips) + QStringLiteral(" Ante"));
    LocalDataManager::getInstance().setAnteSize(ante);
}

TapArea *BBCalculatorViewMediator::fieldItem(Field field) const
{
    switch (field) {
    case Field::CurrentStack:
        return m_calculator->currentstack();
    case Field::BigBlindSize:
        return m_calculator->bigblindsize();
    case Field::None:
        break;
    }
    return nullptr;
}

void BBCalculatorViewMediator::startEdit(Field field)
{
    NumericEntry *entry = m_calculator->entry();
    TapArea *item = fieldItem(field);
    if (!entry || !item)
        return;
    // A press on a field while the other is edited has already closed the entry.
    entry->close();
    m_editedField = field;
    if (field == Field::CurrentStack)
        m_calculator->setCurrentStackText(QString());
    else
        m_calculator->setBigBlindSizeText(QString());
    QQuickItem *parent = entry->parentItem() ? entry->parentItem() : m_calculator;
    const QRectF area = item->mapRectToItem(parent, item->boundingRect());
    entry->open(area.translated(0, 20));
}

void BBCalculatorViewMediator::finishEdit(const QString &text)
{
    const Field field = m_editedField;
    m_editedField = Field::None;
    if (field == Field::None)
        return;
    if (text.isEmpty()) {
        const LocalDataManager &data = LocalDataManager::getInstance();
        if (field == Field::CurrentStack)
            m_calculator->setCurrentStackText(UtilMethods::numberText(data.currentStack()));
        else
            m_calculator->setBigBlindSizeText(UtilMethods::numberText(data.bigBlindSize()));
        return;
    }
    const QString chips = UtilMethods::numberText(double(chipsOf(text)));
    if (field == Field::CurrentStack)
        m_calculator->setCurrentStackText(chips);
    else
        m_calculator->setBigBlindSizeText(chips);
    recompute();
}

void BBCalculatorViewMediator::goBack(ToggleButton *control)
{
    sendButtonAnalytics(control->label());
    sendNotification(ApplicationEvent::BACK_FROM_BB_CALCULATOR_VIEW);
}

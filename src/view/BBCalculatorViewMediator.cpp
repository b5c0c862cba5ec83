/*
 * Runs the big blind calculator: two digit fields go in, a big blind count and, when opened from
 * the shove screen, an ante in chips come out. init() fills the fields from LocalDataManager,
 * computes once and connects the controls. An edit then runs from startEdit() through the entry's
 * closed signal to finishEdit(), which recomputes. The field texts are the input of each
 * computation, and the results are written back to LocalDataManager, so a field must hold its text
 * before anything is computed.
 */
#include "BBCalculatorViewMediator.h"

#include "QuickTipRecord.h"
#include "events/ApplicationEvent.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/SettingsManager.h"
#include "types/SettingsType.h"
#include "types/TipType.h"
#include "utils/ChipArithmetic.h"
#include "utils/UtilMethods.h"
#include "view/components/BBCalculatorView.h"
#include "view/components/ButtonRows.h"
#include "view/components/NumericEntry.h"
#include "view/components/TapArea.h"
#include "view/components/TipButton.h"
#include "view/components/ToggleButton.h"

namespace {

const QString kShoveViewMediator = QStringLiteral("ShoveViewMediator");
const QString kOverLimit = QStringLiteral("Error: Over 25 BB");
// The limit of 25 BB in tenths; exactly 25 is still accepted.
constexpr qint64 kMaximumTenths = 250;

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
        // Closed before the signal is connected, so an entry left open does not reach
        // finishEdit().
        entry->close();
        connect(entry, &NumericEntry::closed, this, &BBCalculatorViewMediator::finishEdit);
    }

    // The fields must be filled first: computeBigBlinds() reads them and stores what it reads, so
    // empty fields would overwrite the stored stack and blind with 0.
    showStoredValues();
    computeBigBlinds();

    // Kept for recompute(), which updates the ante only for a screen opened from the shove screen.
    m_fromShove = openedFromShove();
    if (m_fromShove) {
        buildAnteRow();
    } else {
        if (view->antetipgroup())
            view->antetipgroup()->setVisible(false);
        if (view->noante())
            view->noante()->setVisible(false);
    }

    // The two result buttons leave the screen just as the back button does; the control is
    // captured because its label goes into the analytics.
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
    const qint64 size = ChipArithmetic::chipsOf(m_calculator->bigBlindSizeText());
    const qint64 stack = ChipArithmetic::chipsOf(m_calculator->currentStackText());
    // A stack of 1500 at a big blind of 200 gives (30000 + 200) / 400 = 75 tenths, shown as "7.5
    // Big Blinds".
    const qint64 tenths = ChipArithmetic::bigBlindTenths(stack, size);
    // A negative result means chips over a big blind of 0, which counts as over the limit.
    const bool over = tenths < 0 || tenths > kMaximumTenths;
    // Only that case is stored as 25. A finite ratio above the limit keeps its own value: 6000 at
    // 200 stores "30" while the label shows the error.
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
    // Selecting the first button also computes and stores its ante, so opening from the shove
    // screen replaces the ante size stored before.
    if (!m_anteButtons.isEmpty())
        selectAnte(m_anteButtons.constFirst());
}

void BBCalculatorViewMediator::selectAnte(ToggleButton *button)
{
    // Keeps one button selected at a time; pressing the current one again leaves it selected.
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
    // For a big blind of 200 and "16.666" this gives 33.33, then 33 chips.
    const qint64 chips = ChipArithmetic::anteChips(ChipArithmetic::chipsOf(m_calculator->bigBlindSizeText()), ante);
    if (ToggleButton *result = m_calculator->noante())
        result->setLabel(QString::number(chips) + QStringLiteral(" Ante"));
    // What is stored is the percentage text of the button, not the chips on the label.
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
    // Set only after close(), because finishEdit() clears it when the entry reports closed; set
    // earlier, it could be lost and the new text ignored.
    m_editedField = field;
    // Only the shown text is emptied. The stored value stays, so that an edit ended without input
    // can bring it back.
    if (field == Field::CurrentStack)
        m_calculator->setCurrentStackText(QString());
    else
        m_calculator->setBigBlindSizeText(QString());
    entry->open(item);
}

void BBCalculatorViewMediator::finishEdit(const QString &text)
{
    const Field field = m_editedField;
    // Cleared before any other work, so a closed signal without a running edit is ignored.
    m_editedField = Field::None;
    if (field == Field::None)
        return;
    // Nothing was typed: the stored value returns to the field, and as no input changed there is
    // nothing to recompute.
    if (text.isEmpty()) {
        const LocalDataManager &data = LocalDataManager::getInstance();
        if (field == Field::CurrentStack)
            m_calculator->setCurrentStackText(UtilMethods::numberText(data.currentStack()));
        else
            m_calculator->setBigBlindSizeText(UtilMethods::numberText(data.bigBlindSize()));
        return;
    }
    // Writes the number back in plain form, "007" as "7"; a text that chipsOf() rejects becomes
    // "0".
    const QString chips = UtilMethods::numberText(double(ChipArithmetic::chipsOf(text)));
    if (field == Field::CurrentStack)
        m_calculator->setCurrentStackText(chips);
    else
        m_calculator->setBigBlindSizeText(chips);
    // Reads both fields from the view, so the new text has to be in place by now.
    recompute();
}

void BBCalculatorViewMediator::goBack(ToggleButton *control)
{
    // Sent first, while the control is certain to exist: the notification makes
    // ApplicationMediator remove the screen's mediator and pop the screen.
    sendButtonAnalytics(control->label());
    sendNotification(ApplicationEvent::BACK_FROM_BB_CALCULATOR_VIEW);
}

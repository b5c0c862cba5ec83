/*
 * Derives what one seat at the table shows from its SeatRecord: pod picture, text fields, tint,
 * cards, chip and dealer button. Nothing is stored per part; the getters work it out from m_data
 * on each call, and drawnChanged tells the look to read them again. They report nothing until
 * m_drawn is set, which takes both a record and a window, in either order. The picture getters
 * then return the look's items that are in use, and parts() gathers them.
 */
#include "TrainingPods.h"

#include "Picture.h"
#include "PodCards.h"
#include "SkinFactory.h"
#include "utils/UtilMethods.h"
#include "view/ScreenUrls.h"

#include <QQuickWindow>

namespace {

const QString kSmallBlind = QStringLiteral("SB");
const QString kBigBlind = QStringLiteral("BB");

const QColor kShoverOrange(0xFF, 0xAE, 0x20);
const QColor kSmallBlindRed(0x9E, 0x0B, 0x0F);
const QColor kBigBlindRed(0xED, 0x1C, 0x24);

}  // namespace

TrainingPods::TrainingPods(QQuickItem *parent) : QQuickItem(parent) {}

TrainingPods *TrainingPods::create(QQuickItem *parent)
{
    QQuickItem *item = SkinFactory::create(ScreenUrls::skin("training/TrainingPods"), parent);
    auto *seat = qobject_cast<TrainingPods *>(item);
    if (item && !seat) {
        qWarning("TrainingPods: the look's root is not a TrainingPods");
        delete item;
    }
    return seat;
}

void TrainingPods::setPlace(QPointF place)
{
    if (m_place == place)
        return;
    m_place = place;
    emit placeChanged();
}

void TrainingPods::setData(const SeatRecord &data)
{
    m_data = data;
    m_hasData = true;
    // The first record may have to wait for a window; later ones just refresh what is already
    // drawn.
    if (m_drawn)
        emit drawnChanged();
    else
        drawWhenReady();
}

// The order settles records with several flags set: the player's own seat is Hero even after a
// shove or fold, and a shove outranks a fold.
TrainingPods::Kind TrainingPods::kind() const
{
    if (m_data.player)
        return Kind::Hero;
    if (m_data.shove)
        return Kind::Shover;
    if (m_data.fold)
        return Kind::Folded;
    return Kind::ToAct;
}

QString TrainingPods::stackText(const SeatRecord &data)
{
    const QString seat = data.seat();
    // The blinds' stacks are shown less what they have posted: with bb at 10 the small blind reads
    // "9.5 BB" and the big blind "9.0 BB". Other seats show the whole number of blinds they hold,
    // unreduced.
    if (seat == kSmallBlind)
        return QString::number(data.bb - 0.5, 'f', 1) + QStringLiteral(" BB");
    if (seat == kBigBlind)
        return QString::number(data.bb - 1, 'f', 1) + QStringLiteral(" BB");
    return UtilMethods::numberText(data.bb) + QStringLiteral(" BB");
}

void TrainingPods::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange && value.window)
        drawWhenReady();
}

void TrainingPods::drawWhenReady()
{
    // Happens once: m_drawn is not reset here, so moving to another window does not announce the
    // seat again.
    if (m_hasData && !m_drawn && window()) {
        m_drawn = true;
        emit drawnChanged();
    }
}

QString TrainingPods::podLook() const
{
    if (!m_drawn)
        return {};
    switch (kind()) {
    case Kind::Hero:
        return QStringLiteral("PlayerHero");
    case Kind::Folded:
        return QStringLiteral("PlayerFold");
    // A shover gets the plain pod even in the blinds, so podFields() has to supply its name.
    case Kind::Shover:
        break;
    case Kind::ToAct:
        // The blinds' names are part of their pictures.
        if (m_data.seat() == kSmallBlind)
            return QStringLiteral("PlayerSB");
        if (m_data.seat() == kBigBlind)
            return QStringLiteral("PlayerBB");
        break;
    }
    return QStringLiteral("Player");
}

QVariantMap TrainingPods::podFields() const
{
    if (!m_drawn)
        return {};
    const QString seat = m_data.seat();
    // The fields follow the look chosen by podLook(): a blind still to act has its name in the
    // picture and gets only a stack, a folded seat only a name, and a shover the word "Shove" in
    // place of the stack.
    switch (kind()) {
    case Kind::Hero:
        return {{QStringLiteral("pname"), seat}, {QStringLiteral("bb"), stackText(m_data)}};
    case Kind::Shover:
        return {{QStringLiteral("pname"), seat}, {QStringLiteral("bb"), QStringLiteral("Shove")}};
    case Kind::Folded:
        return {{QStringLiteral("pname"), seat}};
    case Kind::ToAct:
        break;
    }
    if (seat == kSmallBlind || seat == kBigBlind)
        return {{QStringLiteral("bb"), stackText(m_data)}};
    return {{QStringLiteral("pname"), seat}, {QStringLiteral("bb"), stackText(m_data)}};
}

QColor TrainingPods::podTint() const
{
    // An invalid colour stands for no tint.
    return m_drawn && kind() == Kind::Shover ? kShoverOrange : QColor();
}

bool TrainingPods::showsCardBacks() const
{
    return m_drawn && (kind() == Kind::Shover || kind() == Kind::ToAct);
}

QString TrainingPods::faceUp(const QString &code) const
{
    // An invalid card code becomes an empty string, which card() in turn treats as no card to
    // show.
    return hero() && PodCards::isCard(code) ? code : QString();
}

bool TrainingPods::dealer() const
{
    return m_drawn && m_data.seat() == m_data.delear;
}

TrainingPods::Chip TrainingPods::ownChip() const
{
    // The order matters. A shove comes first and shows the full bb, so a small blind shoving 8
    // gets an orange 8, not a red .5. Next, the dealer and folded seats get no chip, even when
    // they posted a blind.
    if (!m_drawn)
        return {};
    // The button does not hide what its holder went all in with.
    if (m_data.shove)
        return {UtilMethods::numberText(m_data.bb), kShoverOrange};
    if (dealer() || m_data.fold)
        return {};
    if (m_data.seat() == kSmallBlind)
        return {QStringLiteral(".5"), kSmallBlindRed};
    if (m_data.seat() == kBigBlind)
        return {QStringLiteral("1"), kBigBlindRed};
    return {};
}

Picture *TrainingPods::pod() const
{
    return m_drawn ? m_podPicture : nullptr;
}

Picture *TrainingPods::chip() const
{
    // The empty chip is recognised by its tint, so a new kind of chip needs a valid colour to
    // appear.
    return chipTint().isValid() ? m_chipPicture : nullptr;
}

Picture *TrainingPods::dealerButton() const
{
    return dealer() ? m_buttonPicture : nullptr;
}

Picture *TrainingPods::cardBacks() const
{
    return showsCardBacks() ? m_backsPicture : nullptr;
}

Picture *TrainingPods::card(int index) const
{
    // An index other than 0 or 1 gives null, as does a card that is not face up.
    if (index == 0)
        return firstCard().isEmpty() ? nullptr : m_firstCardPicture;
    if (index == 1)
        return secondCard().isEmpty() ? nullptr : m_secondCardPicture;
    return nullptr;
}

QList<Picture *> TrainingPods::parts() const
{
    QList<Picture *> shown;
    // Parts not in use come back as null and are left out, so the list varies in length and a
    // position in it does not identify a part.
    for (Picture *part : {cardBacks(), card(0), card(1), pod(), chip(), dealerButton()})
        if (part)
            shown.append(part);
    return shown;
}

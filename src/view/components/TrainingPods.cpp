#include "TrainingPods.h"

#include "Picture.h"
#include "PodCards.h"
#include "utils/UtilMethods.h"

#include <QQuickWindow>

#include <algorithm>

namespace {

const QString kSmallBlind = QStringLiteral("SB");
const QString kBigBlind = QStringLiteral("BB");
const QString kName = QStringLiteral("pname");
const QString kStack = QStringLiteral("bb");
const QString kLabel = QStringLiteral("label");

const QColor kShoverOrange(0xFF, 0xAE, 0x20);
const QColor kSmallBlindRed(0x9E, 0x0B, 0x0F);
const QColor kBigBlindRed(0xED, 0x1C, 0x24);

constexpr double kChipGap = 5;

}  // namespace

TrainingPods::TrainingPods(QQuickItem *parent) : QQuickItem(parent) {}

void TrainingPods::setData(const SeatRecord &data)
{
    m_data = data;
    m_hasData = true;
    drawWhenReady();
}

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
    if (m_hasData && !drawn() && window())
        setUpView();
}

void TrainingPods::setUpView()
{
    const QString seat = m_data.seat();
    switch (kind()) {
    case Kind::Hero:
        m_card1 = PodCards::getCard(m_data.card1, this);
        m_card2 = PodCards::getCard(m_data.card2, this);
        if (m_card1)
            m_card1->centreAt({-48, -70});
        if (m_card2)
            m_card2->centreAt({48, -70});
        m_pod = Picture::create(QStringLiteral("PlayerHero"), this);
        if (m_pod) {
            m_pod->centreAt({0, -30});
            m_pod->setField(kName, seat);
            m_pod->setField(kStack, stackText(m_data));
        }
        break;
    case Kind::Shover:
        addCardBacks(-10);
        m_pod = Picture::create(QStringLiteral("Player"), this);
        if (m_pod) {
            m_pod->colorChip(kShoverOrange);
            m_pod->setField(kName, seat);
            m_pod->setField(kStack, QStringLiteral("Shove"));
        }
        break;
    case Kind::Folded:
        m_pod = Picture::create(QStringLiteral("PlayerFold"), this);
        if (m_pod)
            m_pod->setField(kName, seat);
        break;
    case Kind::ToAct:
        if (seat == kSmallBlind) {
            addCardBacks(-20);
            m_pod = Picture::create(QStringLiteral("PlayerSB"), this);
        } else if (seat == kBigBlind) {
            addCardBacks(-25);
            m_pod = Picture::create(QStringLiteral("PlayerBB"), this);
        } else {
            addCardBacks(-10);
            m_pod = Picture::create(QStringLiteral("Player"), this);
            if (m_pod)
                m_pod->setField(kName, seat);
        }
        if (m_pod)
            m_pod->setField(kStack, stackText(m_data));
        break;
    }
    if (!m_pod)
        return;
    if (kind() != Kind::Hero)
        m_pod->centreAt({0, 0});
    addSmallChips();
}

// The backs stand on their lower edge at `y`, so that their top shows above
// the pod drawn over them.
void TrainingPods::addCardBacks(double y)
{
    m_cardBacks = Picture::create(QStringLiteral("OpenCard"), this);
    if (m_cardBacks)
        m_cardBacks->setPosition({-m_cardBacks->width() / 2, y - m_cardBacks->height()});
}

void TrainingPods::addSmallChips()
{
    const QString seat = m_data.seat();
    const bool dealer = seat == m_data.delear;
    QString label;
    QColor tint;
    if (dealer && m_data.shove) {
        // The button does not hide what its holder went all in with.
        label = UtilMethods::numberText(m_data.bb);
        tint = kShoverOrange;
    } else if (dealer) {
        // The dealer button alone.
    } else if (!m_data.fold && seat == kSmallBlind) {
        label = QStringLiteral(".5");
        tint = kSmallBlindRed;
    } else if (!m_data.fold && seat == kBigBlind) {
        label = QStringLiteral("1");
        tint = kBigBlindRed;
    } else if (m_data.shove) {
        label = UtilMethods::numberText(m_data.bb);
        tint = kShoverOrange;
    }
    if (dealer)
        m_button = Picture::create(QStringLiteral("Dealer"), this);
    if (tint.isValid()) {
        m_chip = Picture::create(QStringLiteral("Dealer"), this);
        if (m_chip) {
            m_chip->setField(kLabel, label);
            m_chip->colorChip(tint);
        }
    }

    // The chips stand in one row off the pod, the seat's own chip nearest
    // to it and the button beyond; above or below the pod the row is centred.
    QList<Picture *> row;
    for (Picture *chip : {m_chip, m_button})
        if (chip)
            row.append(chip);
    if (row.isEmpty())
        return;
    double rowWidth = kChipGap * double(row.size() - 1), rowHeight = 0;
    for (const Picture *chip : std::as_const(row)) {
        rowWidth += chip->width();
        rowHeight = std::max(rowHeight, chip->height());
    }
    const QPointF centre = chipCentre(rowWidth, rowHeight);
    if (m_data.bbpos.startsWith(QLatin1Char('L')))
        std::reverse(row.begin(), row.end());
    double left = centre.x() - rowWidth / 2;
    for (Picture *chip : std::as_const(row)) {
        chip->centreAt({left + chip->width() / 2, centre.y()});
        left += chip->width() + kChipGap;
    }
}

QPointF TrainingPods::chipCentre(double cw, double ch) const
{
    const double w = m_pod->width(), h = m_pod->height();
    const QString &side = m_data.bbpos;
    double x = 0, y = 0;
    if (side == QLatin1String("R"))
        x = w / 2 + cw / 2 + kChipGap;
    else if (side == QLatin1String("L") || side == QLatin1String("LT") || side == QLatin1String("LB"))
        x = -(w / 2 + cw / 2 + kChipGap);
    if (side == QLatin1String("LT"))
        y = -h / 4;
    else if (side == QLatin1String("LB"))
        y = h / 4;
    else if (side == QLatin1String("B"))
        y = h / 2 + ch / 2 + kChipGap;
    else if (side == QLatin1String("T"))
        y = m_cardBacks ? -(m_cardBacks->height() - (m_cardBacks->y() + m_cardBacks->height()) + ch / 2 + kChipGap)
                        : -(h / 2 + ch / 2 + kChipGap);
    return {x, y};
}

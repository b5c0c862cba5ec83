#include "LocalDataManager.h"

#include "SettingsManager.h"
#include "types/SettingsType.h"
#include "utils/UtilMethods.h"

#include <algorithm>

namespace {

OptionTable tableSizes()
{
    OptionTable rows;
    for (int players = 10; players >= 2; --players)
        rows.append({QString::number(players), players, QString(), 10 - players});
    rows.append({QStringLiteral("..."), 0, QString(), -1});
    return rows;
}

OptionRecord seat(const char *label, const char *code)
{
    const QString data = QString::fromLatin1(code);
    return {QString::fromLatin1(label), data, data, -1};
}

OptionTable shoveSeats()
{
    return {seat("Under the Gun", "UTG"), seat("Under the Gun +1", "UTG+1"),
            seat("Under the Gun +2", "UTG+2"), seat("Under the Gun +3", "UTG+3"),
            seat("Lojack", "LJ"), seat("Hijack", "HJ"), seat("Cut Off", "CO"),
            seat("Button", "BTN"), seat("Small Blind", "SB")};
}

OptionTable callerSeats()
{
    OptionTable rows = shoveSeats().mid(1);
    rows.append(seat("Big Blind", "BB"));
    return rows;
}

// The antes in per cent of the big blind, shared by the three ways of writing them.
OptionTable anteTable(const char *none, const char *tenth, const char *eighth, const char *sixth,
                      const char *quarter)
{
    return {{QString::fromLatin1(none), 0, QString(), -1},
            {QString::fromLatin1(tenth), QStringLiteral("10"), QString(), -1},
            {QString::fromLatin1(eighth), QStringLiteral("12.5"), QString(), -1},
            {QString::fromLatin1(sixth), QStringLiteral("16.666"), QString(), -1},
            {QString::fromLatin1(quarter), QStringLiteral("25"), QString(), -1}};
}

const QString kBigBlindSeat = QStringLiteral("BB");
const QString kSmallBlindSeat = QStringLiteral("SB");
constexpr double kBothBlinds = 1.5;

double blindPostedIn(const QString &seat)
{
    if (seat == kSmallBlindSeat)
        return 0.5;
    return seat == kBigBlindSeat ? 1.0 : 0.0;
}

}  // namespace

LocalDataManager::LocalDataManager(const Token *token)
    : BaseManager(token),
      m_playerfull(tableSizes()),
      m_shovePositionArray(shoveSeats()),
      m_callerPositionArray(callerSeats()),
      m_anteSizePercentileArray(anteTable("None", "10%", "12.5%", "16.67%", "25%")),
      m_anteSizeFractionBBArray(anteTable("None", "1/10", "1/8", "1/6", "1/4")),
      m_anteSizeFractionSBArray(anteTable("None", "1/5", "1/4", "1/3", "1/2"))
{
}

double LocalDataManager::antePerPlayer() const
{
    return m_anteSize.toDouble() / 100.0;
}

void LocalDataManager::startWalkStack()
{
    if (m_walkStarted)
        return;
    m_walkStarted = true;
    m_lastBigBlind = m_bigblind.toDouble();
    m_handSeat = seatCodeAt(seatOfCalculation());
}

int LocalDataManager::seatOfCalculation() const
{
    for (qsizetype i = 0; i < m_playerPositions.size(); ++i)
        if (m_playerPositions[i].data.toString() == m_playerPosition)
            return int(i);
    return m_totalPlayers - 2;
}

QString LocalDataManager::seatCodeAt(int index) const
{
    if (index < 0 || index >= m_playerPositions.size())
        return {};
    return m_playerPositions[index].data.toString();
}

void LocalDataManager::startWalkSeat()
{
    if (m_lastShovePosition.isEmpty())
        m_lastShovePositionIndex = seatOfCalculation();
}

void LocalDataManager::stepIntoBigBlind()
{
    m_lastShovePosition = kBigBlindSeat;
    // The next getNextPlayer() then lands on the last seat, the small blind,
    // where the next hand is played.
    m_lastShovePositionIndex = int(m_playerPositions.size());
    m_handSeat = seatCodeAt(m_lastShovePositionIndex - 1);
}

double LocalDataManager::foldCost(const QString &handSeat) const
{
    return antePerPlayer() + blindPostedIn(handSeat);
}

// The other players' antes and blinds; a blind the player posted himself only
// comes back to him.
double LocalDataManager::uncontestedWin(const QString &handSeat) const
{
    return (m_totalPlayers - 1) * antePerPlayer() + kBothBlinds - blindPostedIn(handSeat);
}

QString LocalDataManager::settleHand(double change)
{
    m_lastBigBlind += change;
    // The next hand is played where the walk now stands; while it has not
    // moved off the first seat, in the big blind.
    startWalkSeat();
    const QString walkSeat = seatCodeAt(m_lastShovePositionIndex);
    m_handSeat = walkSeat == m_handSeat ? kBigBlindSeat : walkSeat;
    return UtilMethods::roundedStackText(m_lastBigBlind);
}

void LocalDataManager::reset()
{
    m_lastBigBlind = -1;
    m_walkStarted = false;
    m_lastShovePosition.clear();
}

bool LocalDataManager::getShoveNextPositionEnabled()
{
    startWalkSeat();
    return m_lastShovePositionIndex > 0;
}

QString LocalDataManager::getNextPlayer()
{
    startWalkSeat();
    --m_lastShovePositionIndex;
    if (m_lastShovePositionIndex < 0 || m_lastShovePositionIndex >= m_playerPositions.size())
        return {};
    m_lastShovePosition = m_playerPositions[m_lastShovePositionIndex].data.toString();
    return m_lastShovePosition;
}

QString LocalDataManager::getMuckletBigBlind()
{
    m_anteBigBlind = antePerPlayer();
    startWalkStack();
    return settleHand(-foldCost(m_handSeat));
}

QString LocalDataManager::getMuckletBigBlindInfinite()
{
    m_anteBigBlind = antePerPlayer();
    startWalkStack();
    m_lastBigBlind -= foldCost(kBigBlindSeat);
    stepIntoBigBlind();
    return UtilMethods::roundedStackText(m_lastBigBlind);
}

QString LocalDataManager::getJamletBigBlind()
{
    startWalkStack();
    m_anteBigBlind = uncontestedWin(m_handSeat);
    return settleHand(m_anteBigBlind);
}

QString LocalDataManager::getJamletBigBlindInfinite()
{
    startWalkStack();
    m_anteBigBlind = uncontestedWin(kBigBlindSeat);
    m_lastBigBlind += m_anteBigBlind;
    stepIntoBigBlind();
    return UtilMethods::roundedStackText(m_lastBigBlind);
}

void LocalDataManager::initialiseData()
{
    updatePlayerArray();
}

void LocalDataManager::updatePlayerArray()
{
    const QList<int> chosen = SettingsManager::getInstance().sortDefaultPlayers();
    OptionTable sizes;
    for (int position : chosen)
        if (position >= 0 && position < m_playerfull.size() - 1)
            sizes.append(m_playerfull[position]);
    sizes.append(m_playerfull.last());
    m_playerArraySmall = sizes;
    m_totalPlayers = m_playerArraySmall.first().data.toInt();
}

QString LocalDataManager::getPositionFullLabel() const
{
    if (m_lastShovePositionIndex < 0 || m_lastShovePositionIndex >= m_playerPositions.size())
        return {};
    return m_playerPositions[m_lastShovePositionIndex].label;
}

QString LocalDataManager::getShovePositionFullLabel() const
{
    for (const OptionRecord &row : m_playerPositions)
        if (row.data.toString() == m_playerPosition)
            return row.label;
    return m_playerPositions.isEmpty() ? QString() : m_playerPositions.first().label;
}

QString LocalDataManager::getCallPositionFullLabel() const
{
    for (const OptionRecord &row : m_callerPositionArray)
        if (row.data.toString() == m_callPosition)
            return row.label;
    return m_callerPositionArray.first().label;
}

OptionTable LocalDataManager::shovePositionsFor(int p) const
{
    const qsizetype late = 5;  // LJ, HJ, CO, BTN, SB are in play at every size from 6 up
    const OptionTable lateSeats = m_shovePositionArray.mid(m_shovePositionArray.size() - late);
    if (p < 4)
        return m_shovePositionArray.mid(0, std::min(4, 4 - p)) + lateSeats;
    const int count = std::max(0, 9 - p);
    return m_shovePositionArray.mid(m_shovePositionArray.size() - count);
}

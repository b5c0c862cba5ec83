/*
 * Follows a player's stack from hand to hand in big blinds, and builds the seat and table-size
 * lists of the input screens. The walk rests on three values: the index of the seat it stands on,
 * the seat of the hand still to be settled, and the unrounded stack. For an ordinary hand
 * getNextPlayer() moves the seat first and the stack operation then settles the hand left behind.
 * The Infinite operations settle a big-blind hand and put the index past the end of the list, so
 * they come before the move.
 */
#include "LocalDataManager.h"

#include "SettingsManager.h"
#include "types/SettingsType.h"
#include "utils/UtilMethods.h"

#include <algorithm>

namespace {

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
    : BaseManager(token)
{
}

double LocalDataManager::antePerPlayer() const
{
    // The setting is a percentage, so "12.5" becomes 0.125 big blinds.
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
    // Used when the stored seat is not in the list: 9 players give index 7, the last one in a list
    // of eight seats.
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
    // An empty last seat marks a walk that has not moved; once a step has filled it, the index is
    // left alone.
    if (m_lastShovePosition.isEmpty())
        m_lastShovePositionIndex = seatOfCalculation();
}

void LocalDataManager::stepIntoBigBlind()
{
    m_lastShovePosition = kBigBlindSeat;
    // The next getNextPlayer() then lands on the last seat, the small blind,
    // where the next hand is played.
    m_lastShovePositionIndex = int(m_playerPositions.size());
    // With eight seats the index is now 8, so this reads seat 7, the one getNextPlayer() will step
    // to.
    m_handSeat = seatCodeAt(m_lastShovePositionIndex - 1);
}

double LocalDataManager::foldCost(const QString &handSeat) const
{
    // An ante of 0.125 in the small blind costs 0.125 + 0.5 = 0.625.
    return antePerPlayer() + blindPostedIn(handSeat);
}

// The other players' antes and blinds; a blind the player posted himself only
// comes back to him.
double LocalDataManager::uncontestedWin(const QString &handSeat) const
{
    // Nine players, an ante of 0.125 and a shove from the small blind win 8 * 0.125 + 1.5 - 0.5 =
    // 2 big blinds.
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
    // Only the returned text is rounded; the member keeps the exact stack, so rounding does not
    // add up over the walk.
    return UtilMethods::roundedStackText(m_lastBigBlind);
}

void LocalDataManager::reset()
{
    // The hand seat and the index may keep old values, because the start functions set both again
    // once these three are cleared.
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
    // After a big-blind step the index was one past the end, so the range is checked only after
    // the decrement.
    if (m_lastShovePositionIndex < 0 || m_lastShovePositionIndex >= m_playerPositions.size())
        return {};
    m_lastShovePosition = m_playerPositions[m_lastShovePositionIndex].data.toString();
    return m_lastShovePosition;
}

QString LocalDataManager::getMuckletBigBlind()
{
    // Records the ante alone, while the stack below also loses the blind the hand posted.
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
    // Needs startWalkStack() first, which sets m_handSeat on the first step; unlike after a fold,
    // the recorded value is the whole change.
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
    // The last row is left out here because it is appended below whatever was chosen, which also
    // means first() has a row to read.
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
    // For p = 1, nine players, this takes the first three seats and the five late ones, eight in
    // all.
    if (p < 4)
        return m_shovePositionArray.mid(0, std::min(4, 4 - p)) + lateSeats;
    // Six players (p = 4) get the last five seats and two players (p = 8) the last one; from p = 9
    // the list is empty.
    const int count = std::max(0, 9 - p);
    return m_shovePositionArray.mid(m_shovePositionArray.size() - count);
}

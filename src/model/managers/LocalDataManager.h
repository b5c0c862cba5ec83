#pragma once

#include "BaseManager.h"
#include "model/ValueTables.h"
#include "types/OptionRecord.h"

#include <QString>

// The situation the player has described, the screen record, the big blind
// calculator's values, the stack walk of the result screen and the fixed value
// tables the input screens build their buttons from. Lives in memory only.
class LocalDataManager : public BaseManager, public ManagerSingleton<LocalDataManager>
{
    Q_OBJECT
public:
    explicit LocalDataManager(const Token *token = nullptr);

    int totalPlayers() const { return m_totalPlayers; }
    void setTotalPlayers(int players) { m_totalPlayers = players; }
    const QString &playerPosition() const { return m_playerPosition; }
    void setPlayerPosition(const QString &seat) { m_playerPosition = seat; }
    const QString &callPosition() const { return m_callPosition; }
    void setCallPosition(const QString &seat) { m_callPosition = seat; }
    // The seat of a player who called the shove before the caller; empty
    // when nobody did (the caller then simply calls).
    const QString &otherCallerPosition() const { return m_otherCallerPosition; }
    void setOtherCallerPosition(const QString &seat) { m_otherCallerPosition = seat; }
    // The stack in big blinds as the screens wrote it ("10", "7.5").
    const QString &bigblind() const { return m_bigblind; }
    void setBigblind(const QString &stack) { m_bigblind = stack; }
    // The ante in per cent of the big blind: "0", "10", "12.5", "16.666", "25".
    const QString &anteSize() const { return m_anteSize; }
    void setAnteSize(const QString &ante) { m_anteSize = ante; }
    const QString &action() const { return m_action; }
    void setAction(const QString &action) { m_action = action; }

    const QString &currentMediator() const { return m_currentMediator; }
    void setCurrentMediator(const QString &name) { m_currentMediator = name; }
    const QString &lastMediator() const { return m_lastMediator; }
    void setLastMediator(const QString &name) { m_lastMediator = name; }

    const QString &lastShovePosition() const { return m_lastShovePosition; }
    void setLastShovePosition(const QString &seat) { m_lastShovePosition = seat; }
    int lastShovePositionIndex() const { return m_lastShovePositionIndex; }
    void setLastShovePositionIndex(int index) { m_lastShovePositionIndex = index; }
    // Unrounded; -1 until the walk's first step, which walkStarted() tells
    // apart from a stack that has come down to -1.
    double lastBigBlind() const { return m_lastBigBlind; }
    bool walkStarted() const { return m_walkStarted; }
    // Puts a walk under way at `stack`.
    void setLastBigBlind(double stack)
    {
        m_lastBigBlind = stack;
        m_walkStarted = true;
    }
    double anteBigBlind() const { return m_anteBigBlind; }
    void setAnteBigBlind(double change) { m_anteBigBlind = change; }

    double currentStack() const { return m_currentStack; }
    void setCurrentStack(double chips) { m_currentStack = chips; }
    double bigBlindSize() const { return m_bigBlindSize; }
    void setBigBlindSize(double chips) { m_bigBlindSize = chips; }

    const OptionTable &playerPositions() const { return m_playerPositions; }
    void setPlayerPositions(const OptionTable &seats) { m_playerPositions = seats; }
    const OptionTable &playerArraySmall() const { return m_playerArraySmall; }
    void setPlayerArraySmall(const OptionTable &sizes) { m_playerArraySmall = sizes; }

    // The stack walk. Callers move the seat only while
    // getShoveNextPositionEnabled() is true or right after a big-blind step;
    // getNextPlayer() returns an empty code rather than leave the seat list.
    // Each stack operation settles the hand the player has just played: a fold
    // costs the ante and any blind that hand posted, an uncontested shove wins
    // the other players' antes and blinds. The non-Infinite ones settle the
    // hand of the seat the walk has just left, or, while the walk has not
    // moved from the first seat, that seat's hand with the big blind to come.
    void reset();
    bool getShoveNextPositionEnabled();
    QString getNextPlayer();
    QString getMuckletBigBlind();
    QString getMuckletBigBlindInfinite();
    QString getJamletBigBlind();
    QString getJamletBigBlindInfinite();

    void initialiseData();
    // Rebuilds playerArraySmall from the DEFAULT_PLAYERS setting and makes the
    // largest chosen size the current one.
    void updatePlayerArray();

    QString getPositionFullLabel() const;
    QString getShovePositionFullLabel() const;
    QString getCallPositionFullLabel() const;

    const OptionTable &playerfull() const { return m_playerfull; }
    const OptionTable &shovePositionArray() const { return m_shovePositionArray; }
    const OptionTable &callerPositionArray() const { return m_callerPositionArray; }
    const OptionTable &anteSizePercentileArray() const { return m_anteSizePercentileArray; }
    const OptionTable &anteSizeFractionBBArray() const { return m_anteSizeFractionBBArray; }
    const OptionTable &anteSizeFractionSBArray() const { return m_anteSizeFractionSBArray; }

    // The seats that can shove at the table size of a playerfull row's `p`
    // (10 - players), earliest first.
    OptionTable shovePositionsFor(int p) const;

private:
    double antePerPlayer() const;
    void startWalkStack();
    void startWalkSeat();
    int seatOfCalculation() const;
    QString seatCodeAt(int index) const;
    void stepIntoBigBlind();
    double foldCost(const QString &handSeat) const;
    double uncontestedWin(const QString &handSeat) const;
    QString settleHand(double change);

    int m_totalPlayers = 9;
    QString m_playerPosition = QStringLiteral("UTG");
    QString m_callPosition;
    QString m_otherCallerPosition;
    QString m_bigblind = QStringLiteral("10.0");
    QString m_anteSize = QStringLiteral("0");
    QString m_action;
    QString m_currentMediator;
    QString m_lastMediator;
    QString m_lastShovePosition;
    int m_lastShovePositionIndex = 0;
    double m_lastBigBlind = -1;
    bool m_walkStarted = false;
    // The seat of the hand the next stack operation settles.
    QString m_handSeat;
    double m_anteBigBlind = -1;
    double m_currentStack = 6000;
    double m_bigBlindSize = 600;
    OptionTable m_playerPositions;
    OptionTable m_playerArraySmall;

    const OptionTable &m_playerfull = ValueTables::tableSizesAndMore();
    const OptionTable &m_shovePositionArray = ValueTables::shoveSeats();
    const OptionTable &m_callerPositionArray = ValueTables::callerSeats();
    const OptionTable &m_anteSizePercentileArray = ValueTables::antePercentages();
    const OptionTable &m_anteSizeFractionBBArray = ValueTables::anteFractionsOfBigBlind();
    const OptionTable &m_anteSizeFractionSBArray = ValueTables::anteFractionsOfSmallBlind();
};

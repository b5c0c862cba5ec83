/*
 * Keeps the wording of the quick tips as constants shared by every source file that includes it.
 * Being inline, each text is one object for the whole program. They are built during start-up, so
 * the initialiser of a global in another source file must not count on them being ready.
 */
#pragma once

#include <QString>

// The texts of the quick tips.
namespace TipType {
inline const QString PLAYER_TIP = QStringLiteral(
    "Select the number of players at the table who are dealt into the hand.");
// Neighbouring literals are joined with nothing between them, so each piece but the last carries
// the blank that separates the words.
inline const QString ANTE_TIP = QStringLiteral(
    "Select the size of the ante, if any. Antes are automatically displayed as a percentage of "
    "the big blind. Use the settings to customise your display.");
inline const QString SHOVE_POSITION_TIP = QStringLiteral(
    "Select which position you are currently in. You can change from full titles to "
    "abbreviations in the Settings tab.");
inline const QString SHOVE_BIG_BLIND_TIP = QStringLiteral(
    "Enter the number of big blinds currently in your stack. If unsure, use the Big Blind "
    "Calculator.");
inline const QString CALL_SHOVE_POSITION_TIP = QStringLiteral(
    "Choose the position of the player who moved all in.");
inline const QString CALL_CALLING_POSITION_TIP = QStringLiteral(
    "Choose the position of the player who is calling the all in.");
inline const QString CALL_OTHER_CALLER_TIP = QStringLiteral(
    "If another player has already called the all in, choose his position: the result is then the range you can "
    "overcall with.");
// The names here stand for the payout choices kept under the PAYOUTS setting; a choice added or
// renamed there needs this text changed as well.
inline const QString PAYOUTS_TIP = QStringLiteral(
    "Chip EV counts every chip alike. Final Table, Bubble and Satellite read the ranges by what the places pay, "
    "with every stack equal and the players at the table the last of the tournament: busting then costs more "
    "than doubling up gains. The About page lists the payouts.");
inline const QString CALL_BIG_BLIND_TIP = QStringLiteral(
    "Enter the number of big blinds for the shoving player. if unsure, use the big blind "
    "calculator.");
// The notation is explained again in the calling tip, so a change to it belongs in both. In the
// example, 44+ covers eleven pairs, from 44 to AA.
inline const QString SHOVE_CALCULATION_TIP = QStringLiteral(
    "This is the range of hands you can profitably shove. When a hand is followed by a + symbol "
    "you can shove that hand as well as every hand better. For example, 44+ includes 55, 66 all "
    "the way up to AA. An \"s\" indicates that a hand is suited and an \"o\" refers to an off "
    "suit hand.");
// Calling has its own text because it also points to the range of the player who moved all in.
inline const QString CALL_CALCULATION_TIP = QStringLiteral(
    "This is the range of hands you can profitably call the all in with. When a hand is followed by a + "
    "symbol you can call with that hand as well as every hand better. For example, 44+ includes 55, 66 "
    "all the way up to AA. An \"s\" indicates that a hand is suited and an \"o\" refers to an off suit "
    "hand. Tap Villain shoves to see the range of the player who moved all in.");
inline const QString MUCKLET_TIP = QStringLiteral(
    "Mucklet lets you quickly fold a hand you are unable to play and move onto the next one. "
    "Your stack will lose any antes or blinds and recalculate from the next position.");
inline const QString JAMLET_TIP = QStringLiteral(
    "Jamlet lets you update the calculation when you shove all in and get no callers, winning "
    "the blinds and antes. If you shove and double up you must return to the Shove screen to "
    "recalculate optimal ranges. ");
inline const QString SETTINGS_COPY_TIP = QStringLiteral(
    "Enabling this option automatically copies the shove or call results to your device's "
    "clipboard ready to share with friends.");

// Returns a reference to the shared constant, so no copy is made and the reference stays good
// until the program's globals are destroyed.
inline const QString &getAnteTip() { return ANTE_TIP; }
}  // namespace TipType

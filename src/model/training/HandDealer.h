#pragma once

#include <QString>

#include <optional>

class RandomSource;

// The hero's two cards for a quiz question, dealt next to the edge of one
// drawn hand group of the range: the group's lowest hand or one of the two
// above it (inside), or one to three ranks below it (outside).
class HandDealer
{
public:
    struct Hand
    {
        // 1: dealt as inside the group, 0: as outside it.
        int answerType = 0;
        QString card1;
        QString card2;
        QString token;  // the group the hand was dealt from
    };

    // Ranks from the highest (index 0) to the lowest (index 12).
    static const QString &cardStack();

    // Blanks in the text are dropped. Nothing when the drawn group does not
    // start with two ranks, the higher first.
    static std::optional<Hand> setUpAnswer(const QString &rangeText, RandomSource &random);

    // Whether the two cards (codes such as "As", "Kd") make a hand of the
    // range, read with the engine's range notation after its blanks are
    // dropped, as for the dealing. Throws
    // std::invalid_argument when the text or a card cannot be read.
    static bool inRange(const QString &rangeText, const QString &card1, const QString &card2);
    // The hand class of the two cards, as its index in the 13 x 13 grid of
    // engine::HandClass. Throws std::invalid_argument when a card cannot be
    // read.
    static int handIndex(const QString &card1, const QString &card2);
};

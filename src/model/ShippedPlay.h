#pragma once

#include <QList>
#include <QString>

#include <optional>

// The few hands the shipped strategy of one decision plays part of the
// time, read from a row's "play" text ("ATo:0.570 KQs:0.620": hand and
// frequency, in grid order). A hand listed is played that often whatever
// the range text says; every other hand plays as the range text does. Under
// chip EV, and in files without plays, the text is empty: nothing is mixed.
class ShippedPlay
{
public:
    struct Mix
    {
        int hand = -1;  // grid index, as engine::HandClass
        QString name;   // "ATo"
        double frequency = 0;
    };

    // Nothing mixed for an empty text; also for one that cannot be read,
    // which is no strategy to tell the player about.
    static ShippedPlay fromText(const QString &play);

    bool isEmpty() const { return m_mixes.isEmpty(); }
    const QList<Mix> &mixes() const { return m_mixes; }
    // How often the hand is played, when the strategy mixes it.
    std::optional<double> frequency(int hand) const;

    // "ATo 57 %", "KQs 62 % and ATo 12 %", "A 57 %, B 40 % and C 12 %";
    // empty when nothing is mixed.
    QString summary() const;
    // What follows a result's sentence: ", and ATo 57 % of the time"; empty
    // when nothing is mixed.
    QString sentenceTail() const;
    // A frequency as the texts write it: "57".
    static QString percent(double frequency);

private:
    QList<Mix> m_mixes;
};

#pragma once

#include <QList>
#include <QString>

#include <utility>

// What the range chart's lenses say about one hand: a tapped cell's quick
// tip and the text in a cell. The action is the decision's own (shove or
// call); a margin is acting less folding in big blinds.
class LensTexts
{
public:
    enum class Act { Shove, Call };
    // A stretch of stacks, as the database writes them: from, to.
    using Stretch = std::pair<QString, QString>;

    // "A9o: shoving wins 0.31 BB more than folding." and the like; a mixed
    // hand says how often it is played.
    static QString marginTip(const QString &hand, Act act, double margin, double frequency, bool mixed,
                             bool reached);
    // The plain chart's note on a mixed hand: "A mix: shoved 40 % of the time."
    static QString mixNote(Act act, double frequency);
    // A hand the range itself plays part of the time: "ATo: call 57 % of
    // the time, a mix that keeps this spot from being exploited."
    static QString playTip(const QString &hand, Act act, double frequency);
    // The same after another lens's tip: "This range calls it 57 % of the time."
    static QString playNote(Act act, double frequency);
    static QString marginsUnavailableTip(const QString &hand);
    // "J8o: shove from 1 to 13.3 BB here."; `bottom` and `top` are the
    // first and last stacks the database holds.
    static QString upToTip(const QString &hand, Act act, const QList<Stretch> &stretches, const QString &bottom,
                           const QString &top);
    // A cell of the up-to lens: the stretch's top ("13.3"), "25+" when it runs
    // to the last stack held, "–" for a hand never in.
    static QString upToCell(const QString *to, bool reachesTop, const QString &top);
    // A margin as the legend and the line under the chart write it: "+0.31", "−0.12".
    static QString signedMargin(double margin);

private:
    static QString acting(Act act);
    static QString acted(Act act);
    static QString act(Act act);
};

/*
 * Builds the option tables for table sizes, seats, antes and settings choices. Each table is a
 * function-local static, filled on the first call and returned by reference afterwards, so callers
 * can hold on to the reference. Some tables derive from others, which the calls between the
 * functions initialise in the right order.
 */
#include "ValueTables.h"

#include "types/SettingsType.h"

using namespace SettingsType;

namespace {

// The seat code fills two fields, so a button can show it as the short label and store it as the
// value.
OptionRecord seat(const char *label, const char *code)
{
    const QString data = QString::fromLatin1(code);
    return {QString::fromLatin1(label), data, data, -1};
}

// The antes in per cent of the big blind, shared by the three ways of writing them.
OptionTable anteTable(const char *none, const char *tenth, const char *eighth, const char *sixth,
                      const char *quarter)
{
    // Only the labels differ between the written forms. The data stays the same, so an ante chosen
    // under one form is still found after switching to another: "16.666" is the value behind
    // "16.67%", "1/6" and "1/3".
    return {{QString::fromLatin1(none), 0, QString(), -1},
            {QString::fromLatin1(tenth), QStringLiteral("10"), QString(), -1},
            {QString::fromLatin1(eighth), QStringLiteral("12.5"), QString(), -1},
            {QString::fromLatin1(sixth), QStringLiteral("16.666"), QString(), -1},
            {QString::fromLatin1(quarter), QStringLiteral("25"), QString(), -1}};
}

}  // namespace

const OptionTable &ValueTables::tableSizes()
{
    static const OptionTable rows = [] {
        OptionTable sizes;
        // The last field counts up from the largest table: 10 players gives 0, 9 gives 1 and 2
        // gives 8.
        for (int players = 10; players >= 2; --players)
            sizes.append({QString::number(players), players, QString(), 10 - players});
        return sizes;
    }();
    return rows;
}

const OptionTable &ValueTables::tableSizesAndMore()
{
    static const OptionTable rows = tableSizes() + OptionTable{{QStringLiteral("..."), 0, QString(), -1}};
    return rows;
}

const OptionTable &ValueTables::shoveSeats()
{
    static const OptionTable rows{seat("Under the Gun", "UTG"), seat("Under the Gun +1", "UTG+1"),
                                  seat("Under the Gun +2", "UTG+2"), seat("Under the Gun +3", "UTG+3"),
                                  seat("Lojack", "LJ"), seat("Hijack", "HJ"), seat("Cut Off", "CO"),
                                  seat("Button", "BTN"), seat("Small Blind", "SB")};
    return rows;
}

const OptionTable &ValueTables::callerSeats()
{
    // The first shoving seat is dropped because nobody acts before it, so it has no shove to call.
    // The big blind is added because it can only act after the others.
    static const OptionTable rows = shoveSeats().mid(1) + OptionTable{seat("Big Blind", "BB")};
    return rows;
}

const OptionTable &ValueTables::antePercentages()
{
    static const OptionTable rows = anteTable("None", "10%", "12.5%", "16.67%", "25%");
    return rows;
}

const OptionTable &ValueTables::anteFractionsOfBigBlind()
{
    static const OptionTable rows = anteTable("None", "1/10", "1/8", "1/6", "1/4");
    return rows;
}

const OptionTable &ValueTables::anteFractionsOfSmallBlind()
{
    // The small blind counts as half the big blind here, so each fraction is twice the one in the
    // big blind table: 1/10 becomes 1/5 and 1/8 becomes 1/4.
    static const OptionTable rows = anteTable("None", "1/5", "1/4", "1/3", "1/2");
    return rows;
}

const OptionTable &ValueTables::antesWrittenAs(const QString &anteType)
{
    if (anteType == ANTE_TYPE_PERCENTAGE)
        return antePercentages();
    if (anteType == ANTE_TYPE_FRACTION_SB)
        return anteFractionsOfSmallBlind();
    // The big blind form needs no test of its own, since it shares this path with unknown values.
    return anteFractionsOfBigBlind();
}

const OptionTable &ValueTables::anteTypes()
{
    // The data values are the ones antesWrittenAs() compares against, so a new form needs a row
    // here and a branch there.
    static const OptionTable rows{{QStringLiteral("% of Big Blind"), ANTE_TYPE_PERCENTAGE, QString(), -1},
                                  {QStringLiteral("Fraction of Big Blind"), ANTE_TYPE_FRACTION_BB, QString(), -1},
                                  {QStringLiteral("Fraction of Small Blind"), ANTE_TYPE_FRACTION_SB, QString(), -1}};
    return rows;
}

const OptionTable &ValueTables::sliderIncrements()
{
    // The label is only the caption; the setting stores the constant beside it.
    static const OptionTable rows{{QStringLiteral(".1"), BB_SLIDER_INCREMENT_TYPE1, QString(), -1},
                                  {QStringLiteral(".2"), BB_SLIDER_INCREMENT_TYPE2, QString(), -1},
                                  {QStringLiteral(".5"), BB_SLIDER_INCREMENT_TYPE3, QString(), -1},
                                  {QStringLiteral("1"), BB_SLIDER_INCREMENT_TYPE4, QString(), -1}};
    return rows;
}

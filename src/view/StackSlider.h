#pragma once

#include <QString>

class BlueHSlider;

// The stack slider of the input screens: from the smallest stack the range
// database holds to 25 big blinds, in steps of the SLIDER_TYPE setting, and
// the text a stack on it is stored and looked up as.
class StackSlider
{
public:
    // The range database starts at 1 big blind: a shorter stack has no rows.
    static constexpr double MINIMUM = 1;
    static constexpr double MAXIMUM = 25;
    // The first-run step, for a setting that is missing or unusable.
    static constexpr double DEFAULT_STEP = 0.5;

    // Range, step and value label; the value is the stored stack `bigblind`,
    // which the slider moves onto its grid and into its range.
    static void setUp(BlueHSlider *slider, const QString &bigblind);

    // The step the settings ask for.
    static double step();
    // The stack as the range database writes it: shortest decimal text, so
    // ten is "10" and seven and a half "7.5".
    static QString stackText(double value);
    // The value label: as many decimals as the step has, then " BB".
    static QString labelText(double value, double step);
};

/*
 * Sets up the stack slider from the step setting and turns stack values into text, once in
 * shortest form and once with as many decimals as the step.
 */
#include "StackSlider.h"

#include "model/managers/SettingsManager.h"
#include "types/SettingsType.h"
#include "view/components/BlueHSlider.h"

#include <QLocale>

#include <cmath>

namespace {
// Counts the digits after the point: "0.25" has 4 characters and its point at index 1, so 4 - 1 -
// 1 = 2; "1" has no point and gives 0.
int decimalsOf(double step)
{
    const QString text = QString::number(step, 'g', QLocale::FloatingPointShortest);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : int(text.size() - point - 1);
}
}  // namespace

void StackSlider::setUp(BlueHSlider *slider, const QString &bigblind)
{
    const double increment = step();
    slider->setMinimum(MINIMUM);
    slider->setMaximum(MAXIMUM);
    slider->setStepSize(increment);
    slider->setDecimals(decimalsOf(increment));
    slider->setFormatFunction([increment](double value) { return labelText(value, increment); });
    bool isNumber = false;
    const double stack = bigblind.toDouble(&isNumber);
    slider->setValue(isNumber && std::isfinite(stack) ? stack : MINIMUM);
}

double StackSlider::step()
{
    const double value = SettingsManager::getInstance().getCacheSetting(SettingsType::SLIDER_TYPE).toDouble();
    return value > 0 && std::isfinite(value) ? value : DEFAULT_STEP;
}

QString StackSlider::stackText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString StackSlider::labelText(double value, double step)
{
    return QStringLiteral("%1 BB").arg(QString::number(value, 'f', decimalsOf(step)));
}

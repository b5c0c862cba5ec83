/*
 * Hands the parent on to QQuickItem; the label pointer starts null.
 */
#include "CalculationBBLabel.h"

CalculationBBLabel::CalculationBBLabel(QQuickItem *parent) : QQuickItem(parent) {}

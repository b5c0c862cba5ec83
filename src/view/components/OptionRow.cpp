/*
 * Builds a row from its skin through SkinFactory, with the group as parent.
 */
#include "OptionRow.h"

#include "SkinFactory.h"
#include "view/ScreenUrls.h"

OptionRow::OptionRow(QQuickItem *parent) : QQuickItem(parent) {}

OptionRow *OptionRow::create(QQuickItem *group)
{
    return SkinFactory::createAs<OptionRow>(ScreenUrls::skin("OptionRow"), group);
}

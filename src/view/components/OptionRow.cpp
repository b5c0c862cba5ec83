#include "OptionRow.h"

#include "SkinFactory.h"
#include "view/ScreenUrls.h"

OptionRow::OptionRow(QQuickItem *parent) : QQuickItem(parent) {}

OptionRow *OptionRow::create(QQuickItem *group)
{
    QQuickItem *item = SkinFactory::create(ScreenUrls::skin("OptionRow"), group);
    auto *row = qobject_cast<OptionRow *>(item);
    if (item && !row) {
        qWarning("OptionRow: the look's root is not an OptionRow");
        delete item;
    }
    return row;
}

#include "AboutView.h"

#include "utils/AppVersion.h"
#include "view/settings/AboutViewMediator.h"

QString AboutView::version() const
{
    return AppVersion::text();
}

std::unique_ptr<BaseMediator> AboutView::createMediator()
{
    return std::make_unique<AboutViewMediator>(this);
}

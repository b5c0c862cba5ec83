#pragma once

#include "SingleChoiceSettingsMediator.h"

class AnteSettingsView;

// How antes are written: as a percentage of the big blind, or as a fraction
// of the big or of the small blind. The Shove, Call and training screens pick
// their ante captions by the stored choice when they are next shown.
class AnteSettingsViewMediator : public SingleChoiceSettingsMediator
{
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("AnteSettingsViewMediator");

    explicit AnteSettingsViewMediator(AnteSettingsView *view);

protected:
    const OptionTable &table() const override;
    int storedIndex() const override;
    void setStoredIndex(int index) override;
};

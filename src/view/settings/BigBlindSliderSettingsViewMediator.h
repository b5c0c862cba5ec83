#pragma once

#include "SingleChoiceSettingsMediator.h"

class BigBlindSliderSettingsView;

// The step of the stack slider, in big blinds: 0.1, 0.2, 0.5 or 1. The Shove
// and Call screens' sliders snap to the stored step when they are next shown.
class BigBlindSliderSettingsViewMediator : public SingleChoiceSettingsMediator
{
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("BigBlindSliderSettingsViewMediator");

    explicit BigBlindSliderSettingsViewMediator(BigBlindSliderSettingsView *view);

protected:
    const OptionTable &table() const override;
    int storedIndex() const override;
    void setStoredIndex(int index) override;
    QVariant storedData(const OptionRecord &row) const override;
};

#pragma once

#include "view/BaseMediator.h"

#include "types/OptionRecord.h"

class SettingsChoiceView;

// The logic of a settings screen that keeps one choice out of a table of the
// settings store: the list shows the table with the stored choice selected,
// a change stores the chosen row's data under `typeKey` and its position
// under `indexKey` at once, and Back returns to the settings list.
class SingleChoiceSettingsMediator : public BaseMediator
{
    Q_OBJECT
public:
    struct Choice {
        QString pageName;  // the page report, the name of the notification that shows the screen
        QString typeKey;
        QString indexKey;
    };

    SingleChoiceSettingsMediator(QString mediatorName, SettingsChoiceView *view, Choice choice);

    void init() override;

protected:
    virtual const OptionTable &table() const = 0;
    virtual int storedIndex() const = 0;
    virtual void setStoredIndex(int index) = 0;
    // The data of the chosen row in the form its key keeps.
    virtual QVariant storedData(const OptionRecord &row) const { return row.data; }

private:
    void choose();

    SettingsChoiceView *m_choiceView;
    Choice m_choice;
};

#pragma once

#include "FuzzTarget.h"

#include <memory>

class NumericEntry;
class QQmlEngine;
class QQuickWindow;
class QQuickItem;

// The big blind calculator's digit entry: the input's bytes are typed as keys
// (digits, other characters, backspace, cursor keys, Enter) into the real
// entry with its look on an offscreen window; the entry must end holding
// twelve digits at most, and the calculator's sums on what it holds must be
// the quotient and ante share rounded as the calculator says.
class DigitEntryTarget : public FuzzTarget
{
public:
    DigitEntryTarget();
    ~DigitEntryTarget() override;

    std::string name() const override { return "digits"; }
    std::string summary() const override { return "keys typed into the calculator's digit entry, and its sums"; }
    std::vector<std::string> corpus() const override;
    std::vector<std::string> words() const override;
    Outcome run(const std::string &input, Mutator &mutator) override;

private:
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
    NumericEntry *m_entry = nullptr;
};

#pragma once

#include "FuzzTarget.h"

#include <QTemporaryDir>

// The app's configuration reader, on files written from the inputs: a file
// with a database key is read without a problem and gives the key as
// written; a file without one says so, and no problem ever quotes the key.
class AppConfigTarget : public FuzzTarget
{
public:
    std::string name() const override { return "app-config"; }
    std::string summary() const override { return "configuration files read by the app's AppConfig"; }
    std::vector<std::string> corpus() const override;
    std::vector<std::string> words() const override;
    Outcome run(const std::string &input, Mutator &mutator) override;

private:
    QTemporaryDir m_dir;
    unsigned long long m_files = 0;
};

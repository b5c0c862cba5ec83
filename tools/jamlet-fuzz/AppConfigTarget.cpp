#include "AppConfigTarget.h"

#include "IniWords.h"
#include "Mutator.h"
#include "utils/AppConfig.h"

#include <QFile>

std::vector<std::string> AppConfigTarget::corpus() const
{
    return IniWords::corpus();
}

std::vector<std::string> AppConfigTarget::words() const
{
    return IniWords::words();
}

FuzzTarget::Outcome AppConfigTarget::run(const std::string &input, Mutator &mutator)
{
    Outcome outcome;
    // Half the files end on a key line of their own, after blank lines that end
    // whatever line the input left open. A quote or a section bracket left
    // open runs on over line ends in this format, and a backslash escapes one,
    // so those inputs lose these characters.
    const bool probed = mutator.between(0, 1) == 0;
    const std::string key = IniWords::plainValue(mutator.random());
    std::string contents = input;
    if (probed) {
        std::erase_if(contents, [](char c) { return c == '"' || c == '[' || c == ']' || c == '\\'; });
        contents += "\n\n\n[database]\nkey=" + key + "\n";
    }

    // A file name per input: the settings reader caches what it read by name.
    const QString path = m_dir.filePath(QStringLiteral("jamlet-%1.ini").arg(++m_files));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {false, "cannot write " + path.toStdString()};
        file.write(contents.data(), qint64(contents.size()));
    }
    const AppConfig config = AppConfig::load(path);
    QFile::remove(path);

    const QByteArray &read = config.databaseKey();
    outcome.accepted = config.problem().isEmpty();
    if (read.isEmpty() == config.problem().isEmpty())
        outcome.failure = read.isEmpty() ? "a file without a key gives no problem"
                                         : "a file with a key gives the problem: " + config.problem().toStdString();
    else if (probed && read != QByteArray::fromStdString(key))
        outcome.failure = "the key line reads as " + read.toStdString();
    else if (!read.isEmpty() && config.problem().contains(QString::fromUtf8(read)))
        outcome.failure = "the problem quotes the key";
    return outcome;
}

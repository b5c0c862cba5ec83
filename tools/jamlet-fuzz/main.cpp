// jamlet-fuzz [--seed S] [--inputs N] [TARGET...]: feeds N seeded inputs to
// each named parser of outside text (all of them by default) and checks its
// properties on every one; --list names the targets. Exit status 0 only when
// every property held; a crash or a sanitizer report ends the run at once.
// The same seed gives the same inputs, so a failure can be repeated.

#include "AppConfigTarget.h"
#include "DigitEntryTarget.h"
#include "GridRowsTarget.h"
#include "IniConfigTarget.h"
#include "Mutator.h"
#include "NotationTarget.h"
#include "QuizDealTarget.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTextStream>

#include <functional>
#include <memory>

namespace {

// What an input looks like in a report: printable bytes as they are, others
// as \xNN.
QString shown(const std::string &input)
{
    QString text;
    for (const char c : input) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && byte != '\\')
            text += QLatin1Char(c);
        else
            text += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
    }
    return text;
}

struct Maker
{
    QString name;
    std::function<std::unique_ptr<FuzzTarget>()> make;
};

const QList<Maker> &makers()
{
    static const QList<Maker> all{
        {QStringLiteral("notation"), [] { return std::make_unique<NotationTarget>(); }},
        {QStringLiteral("grid-rows"), [] { return std::make_unique<GridRowsTarget>(); }},
        {QStringLiteral("digits"), [] { return std::make_unique<DigitEntryTarget>(); }},
        {QStringLiteral("ini"), [] { return std::make_unique<IniConfigTarget>(); }},
        {QStringLiteral("app-config"), [] { return std::make_unique<AppConfigTarget>(); }},
        {QStringLiteral("quiz-deal"), [] { return std::make_unique<QuizDealTarget>(); }},
    };
    return all;
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    std::uint64_t seed = QRandomGenerator::system()->generate64() % 1000000000;
    long long inputs = 20000;
    QStringList chosen;
    const QStringList arguments = application.arguments().mid(1);
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &option = arguments[i];
        bool number = true;
        if (option == QLatin1String("--list")) {
            for (const Maker &maker : makers())
                out << maker.name << "\t" << QString::fromStdString(maker.make()->summary()) << "\n";
            return 0;
        }
        if (option == QLatin1String("--seed") && i + 1 < arguments.size())
            seed = arguments[++i].toULongLong(&number);
        else if (option == QLatin1String("--inputs") && i + 1 < arguments.size())
            inputs = arguments[++i].toLongLong(&number);
        else if (std::any_of(makers().begin(), makers().end(), [&](const Maker &m) { return m.name == option; }))
            chosen.append(option);
        else
            number = false;
        if (!number || inputs < 0) {
            err << "usage: jamlet-fuzz [--seed S] [--inputs N] [TARGET...] | --list\n";
            return 2;
        }
    }

    out << "jamlet-fuzz --seed " << seed << " --inputs " << inputs << "\n";
    out.flush();
    for (const Maker &maker : makers()) {
        if (!chosen.isEmpty() && !chosen.contains(maker.name))
            continue;
        std::unique_ptr<FuzzTarget> target = maker.make();
        // Each target draws from a seed of its own, so choosing targets does
        // not change any target's inputs.
        Mutator mutator(seed ^ qHash(maker.name), target->corpus(), target->words());
        QElapsedTimer clock;
        clock.start();
        long long accepted = 0;
        for (long long i = 0; i < inputs; ++i) {
            const std::string input = mutator.next();
            const FuzzTarget::Outcome outcome = target->run(input, mutator);
            if (!outcome.failure.empty()) {
                err << maker.name << ": input " << i << " \"" << shown(input)
                    << "\": " << QString::fromStdString(outcome.failure) << "\n";
                return 1;
            }
            if (outcome.accepted) {
                ++accepted;
                mutator.keep(input);
            }
        }
        out << maker.name << ": " << inputs << " inputs, " << accepted << " accepted, "
            << (inputs - accepted) << " refused, " << clock.elapsed() << " ms\n";
        out.flush();
    }
    return 0;
}

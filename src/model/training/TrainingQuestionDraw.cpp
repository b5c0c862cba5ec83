/*
 * Draws the settings of one quiz question from a random source. With the random switch on, stack,
 * ante, players and kind are all drawn and the stored choices are not read. Otherwise the stored
 * values are used, and only the stack and the choices marked as mixed are drawn. Both ways share
 * the same helpers, and the order of the draws decides what a given random sequence produces.
 */
#include "TrainingQuestionDraw.h"

#include "model/managers/LocalDataManager.h"
#include "model/managers/SettingsManager.h"
#include "types/SettingsType.h"
#include "utils/RandomSource.h"

#include <cmath>

namespace {

constexpr int kRandomRunQuestions = 10;
constexpr double kRandomLowStack = 1;
constexpr double kRandomHighStack = 25;
// Zero is a real choice, no ante, so the mark for mixed antes is negative.
constexpr int kMixedAnte = -1;
constexpr int kMixedKind = 0;
constexpr int kShoveKind = 1;

const QString kShove = QStringLiteral("Shove");
const QString kCall = QStringLiteral("Call");

double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

double randomAnte(RandomSource &random)
{
    const OptionTable &antes = LocalDataManager::getInstance().anteSizePercentileArray();
    return antes.at(random.randomIndex(antes.size())).data.toDouble();
}

QString randomKind(RandomSource &random)
{
    return random.randomRange(0, 1) == 0 ? kShove : kCall;
}

}  // namespace

double TrainingQuestionDraw::stackBetween(double low, double high, RandomSource &random)
{
    // The bounds are tenths; as hundredths they must be whole before the draw
    // (5.1 * 100 is 509.99...).
    return stackOf(random.randomRange(std::round(low * 100), std::round(high * 100)));
}

double TrainingQuestionDraw::stackOf(double hundredths)
{
    // The division by 10 comes before the rounding, so 724 becomes 72.4, then 72, then 7.2.
    return roundHalfUp(hundredths / 10) / 10;
}

TrainingQuestion TrainingQuestionDraw::draw(const SettingsManager &settings, RandomSource &random)
{
    using namespace SettingsType;
    TrainingQuestion question;
    if (settings.isOn(TRAINING_RANDOM)) {
        question.total = kRandomRunQuestions;
        question.stack = stackBetween(kRandomLowStack, kRandomHighStack, random);
        question.ante = randomAnte(random);
        // The draw of 0 to 8 gives tables of 2 to 10 players.
        question.players = 2 + int(random.randomRange(0, 8));
        question.kind = randomKind(random);
        return question;
    }
    const int total = settings.getCacheSetting(TRAINING_QUESTION_TOTAL).toInt();
    // A stored total that reads as zero or less falls back to ten questions.
    question.total = total > 0 ? total : kRandomRunQuestions;
    question.stack = stackBetween(settings.getCacheSetting(TRAINING_BLINDS_START).toDouble(),
                                  settings.getCacheSetting(TRAINING_BLINDS_ENDS).toDouble(), random);
    const double ante = settings.getCacheSetting(TRAINING_ANTES).toDouble();
    // The exact comparison works because -1 is held exactly by a double.
    question.ante = ante == kMixedAnte ? randomAnte(random) : ante;
    question.players = settings.getCacheSetting(TRAINING_PLAYER).toInt();
    const int kind = settings.getCacheSetting(TRAINING_QUESTION_TYPE).toInt();
    // A stored 0 draws the kind, 1 is a shove, and any other number is a call.
    question.kind = kind == kMixedKind ? randomKind(random) : kind == kShoveKind ? kShove : kCall;
    return question;
}

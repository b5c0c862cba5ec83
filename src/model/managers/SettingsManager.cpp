/*
 * Holds the settings in an in-memory map backed by an INI file. At start initialiseSettings()
 * fills the map, from the store when APP_STARTED is set there and otherwise from first-run values;
 * intialiseTrainingSettings() then settles the training group. A change made through
 * cacheSetting() is brought to its key's type, put in the map, handed to the store and synced,
 * while reads are answered from the map. The selected ante, slider and table-size positions also
 * live in three members beside the map, which cacheSetting() does not update.
 */
#include "SettingsManager.h"

#include "LocalizationModel.h"
#include "model/ValueTables.h"
#include "types/SettingsType.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace SettingsType;

namespace {

// These three lists decide the type normalised() gives a key. A key in none of them, and not
// handled by name there, is cached in whatever form it arrived.
const QStringList kBoolKeys{APP_STARTED, POSITION_ABBR, COPY_CLIPBOARD, HELP_POSITION, TRAINING_RANDOM, RANGE_CHART};
const QStringList kIntKeys{ANTE_INDEX, SLIDER_INDEX, TRAINING_PLAYER, TRAINING_QUESTION_TYPE,
                           TRAINING_QUESTION_TOTAL};
const QStringList kDoubleKeys{SLIDER_TYPE, HIGH_SCORE, TRAINING_ANTES, TRAINING_BLINDS_START,
                              TRAINING_BLINDS_ENDS};
// RANGE_CHART has no first-run value: until a face is chosen it is absent,
// which reads as the rows.
const QStringList kLaterRunKeys{ANTE_TYPE,     SLIDER_TYPE,    DEFAULT_PLAYERS, POSITION_ABBR,
                                COPY_CLIPBOARD, HELP_POSITION, APP_STARTED,     HIGH_SCORE,
                                RANGE_CHART,    RANGE_LENS,    PAYOUTS};
// The training keys are not among the later-run keys, so on a later run they stay out of the cache
// until intialiseTrainingSettings() loads them.
const QStringList kTrainingKeys{TRAINING_RANDOM,       TRAINING_PLAYER,        TRAINING_ANTES,
                                TRAINING_BLINDS_START, TRAINING_BLINDS_ENDS,   TRAINING_QUESTION_TYPE,
                                TRAINING_QUESTION_TOTAL};

bool isText(const QVariant &value)
{
    return value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray;
}

// An INI store hands every scalar back as text ("true", "0.5").
bool toBool(const QVariant &value)
{
    if (!isText(value))
        return value.toBool();
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    // Text that is no number counts as false, and a number other than zero as true: "0.5" gives
    // true, "0" and "yes" give false.
    bool number = false;
    const double n = text.toDouble(&number);
    return number && n != 0;
}

// Rounds instead of truncating, so "2.6" becomes 3. Text that is neither a number nor true or
// false ends as 0, so a bad entry cannot be told from a real 0 afterwards; the mending code
// therefore looks at the stored form.
int toInt(const QVariant &value)
{
    if (isText(value)) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return 1;
        if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return 0;
    }
    return qRound(value.toDouble());
}

// True for what the store holds for a switch: true or false as it writes
// them, or 1 or 0.
bool isBoolText(const QVariant &value)
{
    // Stricter than toBool(): "0.5" is refused here although toBool() reads it as true. An invalid
    // value, which is what a missing key gives, is refused too.
    if (value.typeId() == QMetaType::Bool)
        return true;
    if (!isText(value))
        return false;
    const QString text = value.toString().trimmed();
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
        || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1")
        || text == QLatin1String("0");
}

// The stored table sizes when every one is a position 0..last given once (an
// empty list is a choice too); otherwise nothing.
std::optional<QList<int>> strictIndexList(const QVariant &value, int last)
{
    QStringList parts;
    // A list of several numbers comes back from the INI file as a string list, a list of one as
    // plain text, and an empty one as an invalid value. The last falls through all branches and
    // yields an empty list, so the caller has to check separately that the key exists.
    if (isText(value)) {
        if (!value.toString().trimmed().isEmpty())
            parts = value.toString().split(QLatin1Char(','));
    } else if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList) {
        parts = value.toStringList();
    } else if (value.isValid()) {
        return std::nullopt;
    }
    QList<int> indices;
    for (const QString &part : std::as_const(parts)) {
        bool number = false;
        const int index = part.trimmed().toInt(&number);
        // One bad entry rejects the whole list. With `last` 4, "0,3" is accepted, while "0,3,3",
        // "0,5" and "0,,3" are not.
        if (!number || index < 0 || index > last || indices.contains(index))
            return std::nullopt;
        indices.append(index);
    }
    return indices;
}

// The store keeps the index list as a plain list of numbers, readable in the file.
QVariant storeForm(const QString &key, const QVariant &value)
{
    // A QList<int> put straight into QSettings would be written as an encoded binary variant; a
    // list of plain variants is written as comma-separated numbers.
    if (key != DEFAULT_PLAYERS)
        return value;
    QVariantList numbers;
    for (int index : SettingsManager::indexList(value))
        numbers.append(index);
    return numbers;
}

}  // namespace

SettingsManager::SettingsManager(const Token *token)
    : BaseManager(token)
{
    const QString path = storePath();
    // QSettings needs a folder it can write in, and on a first run the app-data folder may not
    // exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    m_store = std::make_unique<QSettings>(path, QSettings::IniFormat);
    // The file is parsed on first use; its status is known only after that.
    m_store->contains(APP_STARTED);
    if (m_store->status() != QSettings::FormatError)
        return;
    // A store that cannot be parsed would never be written again: it is kept
    // aside for whoever wants to look, and a fresh one takes its place.
    m_store.reset();
    // The old QSettings object is gone by now, so it holds nothing that could still be written to
    // the path. QFile::rename does not overwrite, hence an earlier damaged copy is removed first
    // and just the latest one is kept.
    const QString aside = path + QStringLiteral(".damaged");
    QFile::remove(aside);
    const bool kept = QFile::rename(path, aside);
    qInfo("Settings in %s cannot be read%s; they start from their first-run values.",
          qPrintable(QDir::toNativeSeparators(path)),
          kept ? qPrintable(QStringLiteral(" (kept as %1)").arg(QDir::toNativeSeparators(aside))) : "");
    m_store = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

// Defined here because the header only forward-declares QSettings, and the unique_ptr needs the
// complete type to delete it.
SettingsManager::~SettingsManager() = default;

QString SettingsManager::storePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("jamletdata"));
}

// The lenient reader: it keeps order and duplicates, checks no range and turns unreadable entries
// into 0, so "2,x" gives {2, 0}. strictIndexList() is the one that judges a stored list.
QList<int> SettingsManager::indexList(const QVariant &value)
{
    QList<int> indices;
    if (!value.isValid())
        return indices;
    if (isText(value)) {
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return indices;
        for (const QString &part : text.split(QLatin1Char(',')))
            indices.append(toInt(part));
        return indices;
    }
    // A lone number is taken as a list of one. What remains, such as a QStringList, a QVariantList
    // or the cache's own QList<int>, is walked entry by entry below.
    if (value.typeId() != QMetaType::QStringList && !value.canConvert<QVariantList>())
        return {toInt(value)};
    for (const QVariant &entry : value.toList())
        indices.append(toInt(entry));
    return indices;
}

QVariant SettingsManager::normalised(const QString &key, const QVariant &value)
{
    // Comes before the validity test so that this key always yields a QList<int>, an empty one for
    // an invalid value. For the other keys an invalid value stays invalid, which keeps "absent"
    // distinct from false or 0.
    if (key == DEFAULT_PLAYERS)
        return QVariant::fromValue(indexList(value));
    if (!value.isValid())
        return value;
    if (kBoolKeys.contains(key))
        return toBool(value);
    if (kIntKeys.contains(key))
        return toInt(value);
    if (kDoubleKeys.contains(key))
        return value.toDouble();
    if (key == ANTE_TYPE)
        return value.toString();
    return value;
}

// Only hands the value to QSettings. Several calls can be gathered this way and written out
// together by one flush().
void SettingsManager::store(const QString &key, const QVariant &value)
{
    m_store->setValue(key, storeForm(key, value));
}

void SettingsManager::flush()
{
    m_store->sync();
    // The sync is tried on each call, but its failure is reported once per run.
    if (m_store->status() == QSettings::NoError || m_storeFailureReported)
        return;
    m_storeFailureReported = true;
    qInfo("Settings cannot be written to %s; they are kept for this run only.",
          qPrintable(QDir::toNativeSeparators(m_store->fileName())));
}

// A key missing from the store is also dropped from the cache, so a value left from before cannot
// pass for a stored one.
void SettingsManager::loadFromStore(const QString &key)
{
    if (m_store->contains(key))
        m_localsettings.insert(key, normalised(key, m_store->value(key)));
    else
        m_localsettings.remove(key);
}

void SettingsManager::cacheSetting(const QString &key, const QVariant &value)
{
    const QVariant cached = normalised(key, value);
    m_localsettings.insert(key, cached);
    store(key, cached);
    flush();
}

QVariant SettingsManager::getCacheSetting(const QString &key) const
{
    return m_localsettings.value(key);
}

bool SettingsManager::isOn(const QString &key) const
{
    return getCacheSetting(key).toBool();
}

// Only a true APP_STARTED counts as a later run; a store without it, or with it false, is
// overwritten with the first-run values.
void SettingsManager::initialiseSettings()
{
    if (m_store->contains(APP_STARTED) && toBool(m_store->value(APP_STARTED))) {
        for (const QString &key : kLaterRunKeys)
            loadFromStore(key);
        // These three are provisional: the lenient readers accept anything, and mendLaterRun()
        // then corrects the positions. It has to come after the loading, as it replaces cache
        // entries.
        m_playerSelectedIndex = indexList(m_store->value(DEFAULT_PLAYERS));
        m_sliderSelectedIndex = toInt(m_store->value(SLIDER_INDEX));
        m_anteSelectedIndex = toInt(m_store->value(ANTE_INDEX));
        mendLaterRun();
    } else {
        const QList<int> largestFive{0, 1, 2, 3, 4};
        m_localsettings.insert(ANTE_TYPE, ANTE_TYPE_PERCENTAGE);
        m_localsettings.insert(DEFAULT_PLAYERS, QVariant::fromValue(largestFive));
        m_localsettings.insert(SLIDER_TYPE, BB_SLIDER_INCREMENT_TYPE3);
        m_localsettings.insert(POSITION_ABBR, false);
        m_localsettings.insert(COPY_CLIPBOARD, false);
        m_localsettings.insert(HELP_POSITION, true);
        m_localsettings.insert(APP_STARTED, true);
        m_localsettings.insert(HIGH_SCORE, 0.0);
        // The training defaults go to the cache only. TRAINING_RANDOM stays absent from the store,
        // which is how intialiseTrainingSettings() knows that it still has to write them.
        putTrainingDefaults(false);

        m_anteSelectedIndex = 0;
        m_sliderSelectedIndex = 2;
        m_playerSelectedIndex = largestFive;

        store(DEFAULT_PLAYERS, m_localsettings.value(DEFAULT_PLAYERS));
        store(SLIDER_INDEX, m_sliderSelectedIndex);
        store(ANTE_INDEX, m_anteSelectedIndex);
        for (const QString &key : {ANTE_TYPE, SLIDER_TYPE, POSITION_ABBR, COPY_CLIPBOARD, HELP_POSITION,
                                   APP_STARTED, HIGH_SCORE})
            store(key, m_localsettings.value(key));
    }
    // Its flush also carries out the first-run values or mended entries that were stored above
    // without one.
    cacheSetting(APP_STARTED, true);
}

// A store that was damaged, edited by hand or written by another version may
// hold a key of the wrong kind, a value out of its range or no value at all.
// Each such setting starts from its first-run value (the ante and slider
// indices follow their types when those are sound), the mended value goes back
// into the store, and the debug output says so once.
void SettingsManager::mendLaterRun()
{
    // The checks read the store and not the cache, because normalising has already turned a broken
    // entry into a plausible one: "abc" for a switch is cached as false.
    QStringList mended;
    const auto mend = [&](const QString &key, const QVariant &firstRun) {
        m_localsettings.insert(key, firstRun);
        store(key, firstRun);
        mended.append(key);
    };
    // A missing key fails this test as well. The comparison gives the first-run value, true for
    // HELP_POSITION and false for the other two.
    for (const QString &key : {POSITION_ABBR, COPY_CLIPBOARD, HELP_POSITION})
        if (!isBoolText(m_store->value(key)))
            mend(key, key == HELP_POSITION);
    // This key and the next two may rightly be absent, so only a present but unusable value is
    // mended, by removing it from cache and store instead of writing a default.
    if (m_store->contains(RANGE_CHART) && !isBoolText(m_store->value(RANGE_CHART))) {
        m_localsettings.remove(RANGE_CHART);
        m_store->remove(RANGE_CHART);
        mended.append(RANGE_CHART);
    }
    const QStringList lenses{RANGE_LENS_RANGE, RANGE_LENS_EV, RANGE_LENS_UP_TO};
    if (m_store->contains(RANGE_LENS) && !lenses.contains(m_store->value(RANGE_LENS).toString())) {
        m_localsettings.remove(RANGE_LENS);
        m_store->remove(RANGE_LENS);
        mended.append(RANGE_LENS);
    }
    const QStringList payouts{PAYOUTS_CHIP, PAYOUTS_FINAL, PAYOUTS_BUBBLE, PAYOUTS_SATELLITE};
    if (m_store->contains(PAYOUTS) && !payouts.contains(m_store->value(PAYOUTS).toString())) {
        m_localsettings.remove(PAYOUTS);
        m_store->remove(PAYOUTS);
        mended.append(PAYOUTS);
    }
    bool number = false;
    const double score = m_store->value(HIGH_SCORE).toString().toDouble(&number);
    if (!number || !std::isfinite(score) || score < 0)
        mend(HIGH_SCORE, 0.0);
    if (!m_store->contains(DEFAULT_PLAYERS)
        || !strictIndexList(m_store->value(DEFAULT_PLAYERS), int(m_playerfull.size()) - 1)) {
        mend(DEFAULT_PLAYERS, QVariant::fromValue(QList<int>{0, 1, 2, 3, 4}));
        m_playerSelectedIndex = {0, 1, 2, 3, 4};
    }
    mendChoice(ANTE_TYPE, ANTE_INDEX, m_anteSettings, 0, m_anteSelectedIndex, mended);
    mendChoice(SLIDER_TYPE, SLIDER_INDEX, m_sliderSettings, 2, m_sliderSelectedIndex, mended);
    if (!mended.isEmpty())
        qInfo("Settings in %s held no usable %s; %s from the first-run value.",
              qPrintable(QDir::toNativeSeparators(m_store->fileName())), qPrintable(mended.join(QStringLiteral(", "))),
              mended.size() == 1 ? "it starts" : "they start");
}

// A choice setting is stored twice: its value and its position in the table.
// A sound value decides the position; else a sound position decides the
// value; else both take their first-run entry.
void SettingsManager::mendChoice(const QString &key, const QString &indexKey, const OptionTable &table,
                                 int firstRun, int &selected, QStringList &mended)
{
    // For example, a sound value at position 1 with a stored index of 3 selects 1 and corrects the
    // index without reporting it. An unknown value with index 3 takes the value of entry 3 and
    // reports `key`. If neither is sound, entry `firstRun` is used and both keys are reported.
    const QVariant value = m_store->value(key);
    qsizetype found = -1;
    for (qsizetype i = 0; i < table.size(); ++i) {
        const QVariant data = table[i].data;
        bool number = false;
        // Numbers are compared with a tolerance, since the stored one has been through text. Table
        // entries that are strings must match exactly.
        const double n = value.toString().toDouble(&number);
        const bool same = data.typeId() == QMetaType::QString ? value.toString() == data.toString()
                                                               : number && qFuzzyCompare(n, data.toDouble());
        if (value.isValid() && same)
            found = i;
    }
    bool isIndex = false;
    const int index = m_store->value(indexKey).toString().toInt(&isIndex);
    const bool indexSound = isIndex && index >= 0 && index < table.size();
    if (found < 0) {
        found = indexSound ? index : firstRun;
        mended.append(key);
    }
    if (!indexSound)
        mended.append(indexKey);
    selected = int(found);
    const QVariant data = normalised(key, table[found].data);
    // Both forms are written back even when nothing was wrong, so value and position agree in the
    // store from here on.
    m_localsettings.insert(key, data);
    store(key, data);
    store(indexKey, selected);
}

void SettingsManager::putTrainingDefaults(bool alsoStore)
{
    const QList<QPair<QString, QVariant>> defaults{
        {TRAINING_ANTES, 10.0},         {TRAINING_BLINDS_START, 5.0}, {TRAINING_BLINDS_ENDS, 10.0},
        {TRAINING_PLAYER, 5},           {TRAINING_QUESTION_TYPE, 1},  {TRAINING_QUESTION_TOTAL, 10},
        {TRAINING_RANDOM, false}};
    for (const auto &[key, value] : defaults) {
        m_localsettings.insert(key, value);
        if (alsoStore)
            store(key, value);
    }
}

void SettingsManager::intialiseTrainingSettings()
{
    // TRAINING_RANDOM stands for the whole group: when it is present the stored values are used,
    // and any other training key that is missing then reads as absent.
    if (m_store->contains(TRAINING_RANDOM)) {
        for (const QString &key : kTrainingKeys)
            loadFromStore(key);
    } else {
        putTrainingDefaults(true);
    }
}

double SettingsManager::getHighScore(double value)
{
    // With 40 cached, an offer of 35 returns 40 and writes nothing, while 50 is cached, stored and
    // returned. With no score cached, the offer itself becomes the high score.
    const QVariant cached = getCacheSetting(HIGH_SCORE);
    if (cached.isValid() && value < cached.toDouble())
        return cached.toDouble();
    cacheSetting(HIGH_SCORE, value);
    return value;
}

const OptionTable &SettingsManager::getAnteArray() const
{
    return ValueTables::antesWrittenAs(getCacheSetting(ANTE_TYPE).toString());
}

QString SettingsManager::getAnteCaption() const
{
    // Any ante type other than the small-blind fractions, a missing one included, gets the general
    // caption.
    const bool smallBlind = getCacheSetting(ANTE_TYPE).toString() == ANTE_TYPE_FRACTION_SB;
    return LocalizationModel::getInstance().getLabel(smallBlind ? QStringLiteral("LBL_ANTE_SMALL_BLIND")
                                                                : QStringLiteral("LBL_ANTE"));
}

QList<int> SettingsManager::sortDefaultPlayers()
{
    QList<int> indices = indexList(getCacheSetting(DEFAULT_PLAYERS));
    // Qt 6.4's QList == hands memcmp a null pointer for two empty lists.
    const bool mirrored = std::ranges::equal(m_playerSelectedIndex, indices);
    std::sort(indices.begin(), indices.end());
    // An absent key is not created here, so it still reads as absent. The sorted order goes to the
    // cache only and is not written to the store.
    if (m_localsettings.contains(DEFAULT_PLAYERS))
        m_localsettings.insert(DEFAULT_PLAYERS, QVariant::fromValue(indices));
    if (mirrored)
        m_playerSelectedIndex = indices;
    return indices;
}

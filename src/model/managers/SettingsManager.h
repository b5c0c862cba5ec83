#pragma once

#include "BaseManager.h"
#include "model/ValueTables.h"
#include "types/OptionRecord.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>

class QSettings;

// The user's settings and the training high score. Reads the "jamletdata"
// store under the app-data location once, answers from an in-memory cache and
// writes every change through to the store with a flush.
//
// Cached values have one type per key whatever form they are handed in or
// read back from the store in: bool for the switches and APP_STARTED and
// TRAINING_RANDOM; int for the indices, TRAINING_PLAYER,
// TRAINING_QUESTION_TYPE and TRAINING_QUESTION_TOTAL; double for
// SLIDER_TYPE, HIGH_SCORE, TRAINING_ANTES (-1 for mixed) and the training
// blinds; QString for ANTE_TYPE; QList<int> for DEFAULT_PLAYERS. Other keys
// are kept as given.
//
// When the store cannot be written the manager carries on from its cache and
// says so once in the debug output.
class SettingsManager : public BaseManager, public ManagerSingleton<SettingsManager>
{
    Q_OBJECT
public:
    explicit SettingsManager(const Token *token = nullptr);
    ~SettingsManager() override;

    void initialiseSettings();
    // Caches, stores and flushes.
    void cacheSetting(const QString &key, const QVariant &value);
    // An invalid QVariant when the key is absent.
    QVariant getCacheSetting(const QString &key) const;
    // Absent or false reads as false.
    bool isOn(const QString &key) const;
    const QVariantMap &localsettings() const { return m_localsettings; }

    // Offers a final training score; returns the high score after the offer.
    double getHighScore(double value);
    // The ante table that matches ANTE_TYPE (the table itself, not a copy).
    const OptionTable &getAnteArray() const;
    // What the buttons of that table measure, for the caption above them:
    // the small blind for the small-blind fractions, else the big blind.
    QString getAnteCaption() const;
    void intialiseTrainingSettings();

    // Sorts the cached DEFAULT_PLAYERS ascending, and playerSelectedIndex with
    // it while the two hold the same list, and returns the sorted list.
    QList<int> sortDefaultPlayers();

    int anteSelectedIndex() const { return m_anteSelectedIndex; }
    void setAnteSelectedIndex(int index) { m_anteSelectedIndex = index; }
    int sliderSelectedIndex() const { return m_sliderSelectedIndex; }
    void setSliderSelectedIndex(int index) { m_sliderSelectedIndex = index; }
    QList<int> playerSelectedIndex() const { return m_playerSelectedIndex; }
    void setPlayerSelectedIndex(QList<int> indices) { m_playerSelectedIndex = std::move(indices); }

    const OptionTable &anteSettings() const { return m_anteSettings; }
    const OptionTable &sliderSettings() const { return m_sliderSettings; }
    const OptionTable &playerfull() const { return m_playerfull; }

    // The store's file: "jamletdata" in the app-data location.
    static QString storePath();
    // `value` in the type the cache holds for `key`.
    static QVariant normalised(const QString &key, const QVariant &value);
    static QList<int> indexList(const QVariant &value);

private:
    void store(const QString &key, const QVariant &value);
    void flush();
    void loadFromStore(const QString &key);
    void putTrainingDefaults(bool alsoStore);
    void mendLaterRun();
    void mendChoice(const QString &key, const QString &indexKey, const OptionTable &table, int firstRun,
                    int &selected, QStringList &mended);

    std::unique_ptr<QSettings> m_store;
    QVariantMap m_localsettings;
    int m_anteSelectedIndex = 0;
    int m_sliderSelectedIndex = 0;
    QList<int> m_playerSelectedIndex;
    bool m_storeFailureReported = false;

    const OptionTable &m_anteSettings = ValueTables::anteTypes();
    const OptionTable &m_sliderSettings = ValueTables::sliderIncrements();
    const OptionTable &m_playerfull = ValueTables::tableSizes();
};

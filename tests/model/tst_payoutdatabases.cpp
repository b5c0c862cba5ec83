// The payout scenarios' files beside the chip-EV file: which are offered,
// which file a request reads under the stored PAYOUTS choice, the chip-EV
// range asked beside a scenario's, and margins valued by the scenario's payouts.
#include "FixtureDatabase.h"
#include "TestEnvironment.h"
#include "model/DecisionSpot.h"
#include "model/DecisionValues.h"
#include "model/Responder.h"
#include "model/StackThresholds.h"
#include "model/managers/DatabaseManager.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/SettingsManager.h"
#include "types/SettingsType.h"

#include "HandClass.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <optional>

using engine::PayoutModel;
using Models = QList<PayoutModel>;
Q_DECLARE_METATYPE(Models)

namespace {

const QString kChipHijack = QStringLiteral("22+,A2s+,K9s+,Q9s+,J9s+,T9s,98s,A8o+,KTo+,QJo");
const QString kBubbleHijack = QStringLiteral("66+,A9s+,KJs+,AJo+");
const QString kFinalHijack = QStringLiteral("44+,A5s+,KTs+,QJs,ATo+,KQo");
const QString kBubbleCall = QStringLiteral("99+,AQs+,AKo");

// The fixture's rows with the nine-player Hijack shove at ante 12.5 and 10 BB
// (and the Big Blind's call of the Cut Off there) as the scenario has them.
QList<FixtureDatabase::Row> scenarioRows(const QString &hijack, const QString &call = {})
{
    QList<FixtureDatabase::Row> rows = FixtureDatabase::defaultRows();
    for (FixtureDatabase::Row &row : rows) {
        if (row.players != 9 || row.ante != QLatin1String("12.5") || row.blinds != QLatin1String("10"))
            continue;
        if (row.action == QLatin1String("Shove") && row.shovePosition == QLatin1String("HJ"))
            row.range = hijack;
        if (!call.isEmpty() && row.action == QLatin1String("Call") && row.shovePosition == QLatin1String("CO"))
            row.range = call;
    }
    return rows;
}

bool open(const QString &chipFile)
{
    DatabaseManager &db = DatabaseManager::getInstance();
    db.initialiseDB(chipFile, FixtureDatabase::defaultKey());
    return QTest::qWaitFor([&] { return db.ready() || !db.openError().isEmpty(); }, 20000) && db.ready();
}

// The one answer of a request: its rows, or its failure's text.
struct Answer
{
    std::optional<RangeRows> rows;
    QString failure;
};

Answer ask(const std::function<void(DatabaseManager &, Responder *)> &request)
{
    Responder responder;
    QSignalSpy results(&responder, &Responder::result);
    QSignalSpy failures(&responder, &Responder::failed);
    request(DatabaseManager::getInstance(), &responder);
    if (!QTest::qWaitFor([&] { return !results.isEmpty() || !failures.isEmpty(); }, 60000))
        return {};
    if (!failures.isEmpty())
        return {std::nullopt, failures.first().first().toString()};
    return {results.first().first().value<RangeRows>(), {}};
}

QString rangeOf(const Answer &answer)
{
    return answer.rows && !answer.rows->isEmpty() ? answer.rows->first().value("range").toString() : QString();
}

void describeHijackShove()
{
    LocalDataManager &state = LocalDataManager::getInstance();
    state.setTotalPlayers(9);
    state.setPlayerPositions(state.shovePositionsFor(1));
    state.setPlayerPosition(QStringLiteral("HJ"));
    state.setAnteSize(QStringLiteral("12.5"));
    state.setBigblind(QStringLiteral("10"));
    state.setAction(QStringLiteral("Shove"));
}

}  // namespace

class TestPayoutDatabases : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestEnvironment::resetApp();
        TestEnvironment::failOnWarnings();
        SettingsManager::getInstance().initialiseSettings();
        QVERIFY(m_dir.isValid());
    }
    void cleanup() { TestEnvironment::resetApp(); }

    // The files beside the chip file decide what is offered; the stored
    // choice decides which of them the shove request reads, and a choice
    // whose file is not there reads chip EV.
    void storedChoiceChoosesTheFile_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<Models>("offered");
        QTest::addColumn<QString>("range");

        const Models chipOnly{PayoutModel::Chip};
        const Models withBubble{PayoutModel::Chip, PayoutModel::Bubble};
        const Models withBoth{PayoutModel::Chip, PayoutModel::FinalTable, PayoutModel::Bubble};
        QTest::newRow("chip file alone, bubble chosen") << QStringList{} << "BUBBLE" << chipOnly << kChipHijack;
        QTest::newRow("nothing chosen") << QStringList{"bubble"} << "" << withBubble << kChipHijack;
        QTest::newRow("chip EV chosen") << QStringList{"bubble"} << "CHIP" << withBubble << kChipHijack;
        QTest::newRow("bubble chosen") << QStringList{"bubble"} << "BUBBLE" << withBubble << kBubbleHijack;
        QTest::newRow("final chosen") << QStringList{"bubble", "final"} << "FINAL" << withBoth << kFinalHijack;
        QTest::newRow("final chosen, its file missing") << QStringList{"bubble"} << "FINAL" << withBubble
                                                        << kChipHijack;
        QTest::newRow("satellite file unreadable") << QStringList{"bubble", "broken-satellite"} << "SATELLITE"
                                                   << withBubble << kChipHijack;
    }
    void storedChoiceChoosesTheFile()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, stored);
        QFETCH(Models, offered);
        QFETCH(QString, range);

        QTemporaryDir dir;
        const QString chip = dir.filePath("ranges.sqlite");
        FixtureDatabase::create(chip);
        if (files.contains("bubble"))
            FixtureDatabase::create(dir.filePath("ranges-bubble.sqlite"), FixtureDatabase::defaultKey(),
                                    scenarioRows(kBubbleHijack));
        if (files.contains("final"))
            FixtureDatabase::create(dir.filePath("ranges-final.sqlite"), FixtureDatabase::defaultKey(),
                                    scenarioRows(kFinalHijack));
        if (files.contains("broken-satellite")) {
            // A database under another key: it opens, and its first read fails.
            FixtureDatabase::create(dir.filePath("ranges-satellite.sqlite"), QByteArray("another-16-chars"));
        }
        if (!stored.isEmpty())
            SettingsManager::getInstance().cacheSetting(SettingsType::PAYOUTS, stored);

        QVERIFY(open(chip));
        DatabaseManager &db = DatabaseManager::getInstance();
        QCOMPARE(db.offeredModels(), offered);
        describeHijackShove();
        const Answer answer = ask([](DatabaseManager &m, Responder *r) { m.calculateShove(r); });
        QVERIFY(answer.rows);
        QCOMPARE(rangeOf(answer), range);
        QCOMPARE(db.lastRangeSpot().payouts, db.payoutModel());
    }

    // A scenario's page asks for the chip-EV range of the same spot beside
    // it, and its lenses read the scenario's file; the quiz's draw does too.
    void scenarioPageAndItsChipRange()
    {
        QTemporaryDir dir;
        const QString chip = dir.filePath("ranges.sqlite");
        FixtureDatabase::create(chip);
        FixtureDatabase::create(dir.filePath("ranges-bubble.sqlite"), FixtureDatabase::defaultKey(),
                                scenarioRows(kBubbleHijack, kBubbleCall));
        SettingsManager::getInstance().cacheSetting(SettingsType::PAYOUTS, SettingsType::PAYOUTS_BUBBLE);
        QVERIFY(open(chip));
        DatabaseManager &db = DatabaseManager::getInstance();

        describeHijackShove();
        LocalDataManager::getInstance().setCallPosition(QStringLiteral("BB"));
        LocalDataManager::getInstance().setPlayerPosition(QStringLiteral("CO"));
        LocalDataManager::getInstance().setAction(QStringLiteral("Call"));
        QCOMPARE(rangeOf(ask([](DatabaseManager &m, Responder *r) { m.calculateCaller(r); })), kBubbleCall);
        DecisionSpot spot = db.lastRangeSpot();
        QCOMPARE(spot.payouts, PayoutModel::Bubble);
        spot.payouts = PayoutModel::Chip;
        QCOMPARE(rangeOf(ask([spot](DatabaseManager &m, Responder *r) { m.calculateRange(r, spot); })),
                 QStringLiteral("55+,A9s+,AJo+"));
        // The page's spot is still the bubble's.
        QCOMPARE(db.lastRangeSpot().payouts, PayoutModel::Bubble);

        const DecisionSpot hijack{9, "12.5", "10", "HJ", {}, {}, PayoutModel::Bubble};
        QCOMPARE(rangeOf(ask([hijack](DatabaseManager &m, Responder *r) { m.calculateRange(r, hijack); })),
                 kBubbleHijack);
        const std::optional<StackThresholds> chain = StackThresholds::fromRows(
            *ask([hijack](DatabaseManager &m, Responder *r) { m.calculateStackChain(r, hijack); }).rows);
        QVERIFY(chain);
        // 22 is in the chip range at 10 BB, not in the bubble's.
        QVERIFY(chain->intervals(engine::classIndexFromName("22")).isEmpty());
        QVERIFY(chain->intervals(engine::classIndexFromName("66")).first().holds(100));

        const Answer quiz = ask([](DatabaseManager &m, Responder *r) {
            m.getAllRanges(r, 9, QStringLiteral("Shove"), 12.5, 10);
        });
        QVERIFY(quiz.rows);
        QStringList ranges;
        for (const QVariantMap &row : *quiz.rows)
            ranges.append(row.value("Range").toString());
        QVERIFY(ranges.contains(kBubbleHijack));
        QVERIFY(!ranges.contains(kChipHijack));
    }

    // The same equilibrium under payouts is worth other margins: a seat that
    // busts loses more than a double gains, so the margins are the
    // scenario's, not chip EV's.
    void marginsUnderPayoutsAreTheScenarios()
    {
        QTemporaryDir dir;
        const QString chip = dir.filePath("margins.sqlite");
        FixtureDatabase::createWithMargins(chip);
        QVERIFY(QFile::copy(chip, dir.filePath("margins-satellite.sqlite")));
        QVERIFY(open(chip));
        DatabaseManager &db = DatabaseManager::getInstance();
        QVERIFY(db.hasMargins());
        QVERIFY(db.offeredModels().contains(PayoutModel::Satellite));

        DecisionSpot spot{3, "0", "7.5", "BTN", {}, {}, PayoutModel::Chip};
        const Answer chipMargins = ask([spot](DatabaseManager &m, Responder *r) { m.calculateMargins(r, spot); });
        QVERIFY(chipMargins.rows);
        QCOMPARE(chipMargins.rows->size(), 169);
        spot.payouts = PayoutModel::Satellite;
        const Answer payoutMargins = ask([spot](DatabaseManager &m, Responder *r) { m.calculateMargins(r, spot); });
        QVERIFY2(payoutMargins.rows, qPrintable(payoutMargins.failure));
        QCOMPARE(payoutMargins.rows->size(), 169);
        const std::optional<DecisionValues> chipValues = DecisionValues::fromRows(*chipMargins.rows);
        const std::optional<DecisionValues> payoutValues = DecisionValues::fromRows(*payoutMargins.rows);
        QVERIFY(chipValues && payoutValues);
        // A hand that shoves in both: under a satellite's flat seats its
        // margin is smaller, since doubling wins nothing a seat needs.
        const int aces = engine::classIndexFromName("AA"), worst = engine::classIndexFromName("72o");
        QVERIFY(payoutValues->margin(aces) > 0);
        QVERIFY(payoutValues->margin(aces) < chipValues->margin(aces));
        QVERIFY(payoutValues->margin(worst) != chipValues->margin(worst));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestPayoutDatabases)
#include "tst_payoutdatabases.moc"

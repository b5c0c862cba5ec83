/*
 * Watches an app start until it can say pass or fail, and reports that once through a signal. A
 * timer drives the check: each poll looks for failures first, then for a finished answer, then
 * puts the one database question as soon as database and first screen are ready. A good answer is
 * only noted, so the next poll still weighs it against warnings that came meanwhile. Messages are
 * collected from construction on, through a process-wide handler that reaches the object by a
 * file-level pointer.
 */
#include "SelfCheck.h"

#include "ApplicationFacade.h"
#include "Jamlet.h"
#include "model/Responder.h"
#include "model/managers/DatabaseManager.h"
#include "model/managers/LocalDataManager.h"
#include "utils/AppVersion.h"
#include "view/AppWindow.h"
#include "view/components/ScreenNavigator.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Qt hands messages to one plain function; it passes them on to the check
// that is running and to the handler that was there before.
SelfCheck *running = nullptr;
QtMessageHandler passOn = nullptr;

const QString kFirstScreen = QStringLiteral("ShoveViewMediator");

}  // namespace

SelfCheck::SelfCheck(QObject *parent) : QObject(parent)
{
    running = this;
    // Installed here and not in start, so a warning logged while the window loads counts too and
    // fails the first poll.
    passOn = qInstallMessageHandler(&SelfCheck::watchMessages);
    m_poll.setInterval(50);
    connect(&m_poll, &QTimer::timeout, this, &SelfCheck::poll);
}

SelfCheck::~SelfCheck()
{
    qInstallMessageHandler(passOn);
    running = nullptr;
}

void SelfCheck::watchMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Warnings, critical and fatal messages are kept; debug and info messages only pass through to
    // the earlier handler.
    if (running && type != QtDebugMsg && type != QtInfoMsg)
        running->m_warnings << message;
    if (passOn)
        passOn(type, context, message);
}

void SelfCheck::start(AppWindow *window)
{
    m_window = window;
    m_clock.start();
    m_poll.start();
    // Polls at once instead of waiting for the first 50 ms. The finished signal can therefore be
    // emitted inside this call, so receivers have to be connected beforehand.
    poll();
}

void SelfCheck::poll()
{
    if (m_done)
        return;
    const DatabaseManager &database = DatabaseManager::getInstance();
    if (!m_warnings.isEmpty())
        return finish(false, QStringLiteral("warned: %1").arg(m_warnings.join(QStringLiteral("; "))));
    if (!m_window || !m_window->root())
        return finish(false, QStringLiteral("the app's window did not load"));
    if (!database.openError().isEmpty())
        return finish(false, database.openError());
    if (!m_answer.isEmpty() && firstScreenShows())
        return finish(true, m_answer);
    // The responder's existence marks the question as asked, so later polls don't put it again.
    if (!m_responder && database.ready() && !database.busy() && firstScreenShows())
        ask();
    // Comes last, so a poll that finds the check passed reports that even after the 30 seconds.
    // The report names the first stage not reached: database open, then screen, then answer.
    if (m_clock.elapsed() > kTimeoutMs)
        finish(false, !database.ready()        ? QStringLiteral("the range database did not open in time")
                      : !firstScreenShows()     ? QStringLiteral("the first screen did not show in time")
                                                : QStringLiteral("the range database did not answer in time"));
}

// Relies on poll having checked the window and its root, as neither is tested here.
bool SelfCheck::firstScreenShows() const
{
    const Jamlet *root = m_window->root();
    return m_window->isExposed() && !root->launchImageShown() && root->navigator()
        && root->navigator()->currentItem() && LocalDataManager::getInstance().currentMediator() == kFirstScreen
        && ApplicationFacade::getInstance().hasMediator(kFirstScreen);
}

// Every seat's shove range at the first screen's table size, without ante,
// at 10 big blinds: a question the shipped database answers in full.
void SelfCheck::ask()
{
    const int players = LocalDataManager::getInstance().totalPlayers();
    m_responder = std::make_unique<Responder>();
    connect(m_responder.get(), &Responder::result, this, [this, players](const RangeRows &rows) {
        // all_of is true for an empty list, hence the separate test for rows; a single seat
        // without a range fails the check.
        const bool answered = !rows.isEmpty() && std::all_of(rows.cbegin(), rows.cend(), [](const QVariantMap &row) {
            return !row.value(QStringLiteral("Range")).toString().isEmpty();
        });
        const QString database = DatabaseManager::shippedDatabasePath();
        if (!answered)
            return finish(false, QStringLiteral("the range database %1 holds no shove ranges for %2 players at "
                                                "10 BB without ante")
                                     .arg(database)
                                     .arg(players));
        // A scenario's file that ships but was not opened is a broken install.
        QStringList scenarios;
        for (engine::PayoutModel model : engine::kPayoutModels) {
            if (model == engine::PayoutModel::Chip)
                continue;
            const QString file = DatabaseManager::shippedDatabasePath(model);
            // A model that is neither offered nor on disk is passed over without failing the
            // check.
            if (DatabaseManager::getInstance().offeredModels().contains(model))
                scenarios << QString::fromLatin1(engine::payoutModelName(model));
            else if (QFileInfo::exists(file))
                return finish(false,
                              QStringLiteral("the payout scenario's range database %1 cannot be read").arg(file));
        }
        m_answer = QStringLiteral("the first screen shows and the range database %1 answered (%2 seats' shove "
                                  "ranges for %3 players at 10 BB)")
                       .arg(database)
                       .arg(rows.size())
                       .arg(players);
        if (!scenarios.isEmpty())
            m_answer += QStringLiteral("; payout scenarios: ") + scenarios.join(QStringLiteral(", "));
    });
    DatabaseManager::getInstance().getAllRanges(m_responder.get(), players, QStringLiteral("Shove"), 0, 10);
}

void SelfCheck::finish(bool passed, const QString &report)
{
    if (m_done)
        return;
    m_done = true;
    m_poll.stop();
    emit finished(passed, QStringLiteral("Jamlet %1 self-check %2: %3")
                              .arg(AppVersion::text(), passed ? QStringLiteral("passed") : QStringLiteral("failed"),
                                   report));
}

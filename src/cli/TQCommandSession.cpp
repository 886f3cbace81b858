// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TQCommandSession.h"

#include <cerrno>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/TQCommand.h"
#include "cli/TQCommandErrorPresenter.h"
#include "cli/TQRunningApplication.h"
#include "core/TQConveniences.h"
#include "core/TQServiceProvider.h"
#include "core/TQTerminalText.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "system/TQSystemItemsProvider.h"
#include "system/TQWriterLock.h"

// Holds what one command needs while it runs: its output, error messages, the writer lock, the
// store and the objects that read system items. In its own process the session creates these on
// demand, acts as the store provider's delegate and takes everything down in its destructor. With
// a host it borrows the application's objects and only swaps the error presenter for its lifetime.
// lockForWriting() is meant to precede openStore(), and both must succeed before the command's
// work starts. In JSON mode results gather in m_report until printReport().
TQCommandSession::TQCommandSession(QString commandName, QTextStream& out, QTextStream& err, bool json,
                                   std::optional<Host> host)
    : m_commandName(std::move(commandName))
    , m_out(out)
    , m_err(err)
    , m_json(json)
    , m_host(host)
    , m_presenter(std::make_shared<TQCommandErrorPresenter>(err, prefix())) {
    // Inside the application the command's errors go to its caller, and the windows' alerts come back
    // when it is done.
    if (m_host)
        m_previousPresenter = TQErrorPresenter::presenter();
    TQErrorPresenter::setPresenter(m_presenter);
}

TQCommandSession::~TQCommandSession() {
    // The handler, provider and store belong to the application here and go on working, so only
    // the presenter is put back.
    if (m_host) {
        TQErrorPresenter::setPresenter(m_previousPresenter);
        m_out.flush();
        m_err.flush();
        return;
    }
    // A change may have started a reading pass that carries out its decisions; it ends before the process.
    if (m_itemsHandler)
        m_itemsHandler->waitUntilOperationsAreFinished();
    // The shared functions hold a plain pointer to the handler, so it is taken out before the
    // handler is invalidated and destroyed.
    TQControllerFunctions::sharedTQControllerFunctions()->setApplicationItemsHandler(nullptr);
    if (m_itemsHandler)
        m_itemsHandler->invalidate();
    if (m_itemsProvider)
        m_itemsProvider->invalidate();
    // The handler goes first because the provider is registered with it.
    m_itemsHandler.reset();
    m_itemsProvider.reset();
    TQErrorPresenter::setPresenter(nullptr);
    // openStore() made this session the delegate; the provider must not keep a pointer to it
    // afterwards.
    if (TQDatabaseProvider* provider = databaseProvider())
        provider->setDelegate(nullptr);
    m_out.flush();
    m_err.flush();
}

QString TQCommandSession::prefix() const {
    return QStringLiteral("dawnly %1: ").arg(m_commandName);
}

void TQCommandSession::printJson(const QJsonValue& value) {
    QJsonDocument document;
    // Anything that is neither an array nor an object is printed as an empty object.
    if (value.isArray())
        document.setArray(value.toArray());
    else
        document.setObject(value.toObject());
    m_out << QString::fromUtf8(document.toJson(QJsonDocument::Indented));
    m_out.flush();
}

// Text mode writes `line` at once and ignores `value`; JSON mode does the reverse and keeps the
// value for later. Two reports under "added" end up as {"added": [a, b]}.
void TQCommandSession::report(const QString& key, const QString& line, const QJsonValue& value) {
    if (!m_json) {
        m_out << TQTerminalText::visible(line) << Qt::endl;
        return;
    }
    // A key not seen yet gives an empty array. The array is a copy, so it has to be inserted again
    // after the append.
    QJsonArray array = m_report.value(key).toArray();
    array.append(value);
    m_report.insert(key, array);
}

void TQCommandSession::printReport() {
    if (m_json && !m_report.isEmpty())
        printJson(m_report);
    // Emptied so that a second call does not print the same results again.
    m_report = {};
}

int TQCommandSession::fail(int status, const QString& message) {
    return writeError(status, TQTerminalText::visible(message));
}

void TQCommandSession::warn(const QString& message) {
    // Success serves only to keep the usage hint away; a warning does not affect the exit status.
    writeError(TQCommand::Success, TQTerminalText::visible(message));
}

int TQCommandSession::fail(int status, const TQError& error) {
    return writeError(status, TQCommandErrorPresenter::visibleText(error));
}

// A usage error found while the command runs (a name that matches no item) reads as one found before.
int TQCommandSession::writeError(int status, const QString& visibleMessage) {
    // Output written so far is flushed first, so that it appears before the error when both go to
    // one terminal.
    m_out.flush();
    m_err << prefix() << visibleMessage << Qt::endl;
    if (status == TQCommand::UsageError)
        m_err << TQCommand::usageHint(m_commandName) << Qt::endl;
    return status;
}

bool TQCommandSession::lockForWriting() {
    // The running application holds the lock already, and the command works under it.
    if (m_host)
        return true;
    // A repeated call keeps the lock the session has instead of competing with itself.
    if (m_lock && m_lock->isLocked())
        return true;
    const QString folder = tq::serviceProvider()->applicationSupportFolder();
    m_lock = std::make_unique<TQWriterLock>(folder);
    TQError error;
    if (m_lock->tryLock(0, &error))
        return true;
    fail(1, TQCommandErrorPresenter::text(error) + QLatin1Char(' ') + lockRemedy(error, folder));
    return false;
}

// What can help when the lock is taken: a command ends soon, the application holds it while it runs.
QString TQCommandSession::lockRemedy(const TQError& error, const QString& folder) {
    // EWOULDBLOCK means someone else holds the lock. With any other error there is no holder to
    // look up, and waiting is not suggested.
    if (error.osStatus() != EWOULDBLOCK)
        return QCoreApplication::translate("TQCommandSession", "Nothing was changed.");
    const TQWriterLock::HolderInfo holder = TQWriterLock::holderOf(folder);
    if (!holder.isApplication)
        return QCoreApplication::translate("TQCommandSession", "Nothing was changed; try again in a moment.");
    // A command that changes the store is offered to the running application before it tries the
    // lock. Arriving here although the application can be seen running means it did not take the
    // command yet.
    if (TQRunningApplication::isRunning())
        return QCoreApplication::translate("TQCommandSession",
                                           "Dawnly is still starting; nothing was changed, try again in a "
                                           "moment.");
    return QCoreApplication::translate(
        "TQCommandSession", "That process is the running Dawnly, which holds your items as long as "
                            "it runs, and this command cannot reach it: they share no session bus. "
                            "Nothing was changed; run the command in Dawnly's desktop session, or "
                            "quit Dawnly first.");
}

bool TQCommandSession::openStore() {
    TQDatabaseProvider* provider = tq::modelController()->databaseProvider();
    // The application's store is open already, and its failures are the application's to report.
    if (m_host) {
        if (provider->managedObjectContext())
            return true;
        fail(1, QCoreApplication::translate("TQCommandSession", "Could not open the store."));
        return false;
    }
    // Set before the context is first asked for, as that call opens the store and the reports go
    // to the delegate.
    provider->setDelegate(this);
    const bool opened = provider->managedObjectContext() != nullptr;
    // The provider's reports (a failure, a new store) arrive through the event loop.
    QCoreApplication::processEvents();
    // A context alone is not enough: an error delivered by processEvents() also counts as a
    // failure.
    if (opened && m_storeError.isNull())
        return true;
    // Without a context and without a report, a general error is made up so that the user still
    // gets a message.
    if (m_storeError.isNull())
        m_storeError = TQError::errorWithCode(
            TQError::FetchFailed,
            QCoreApplication::translate("TQCommandSession", "Could not open the store."));
    fail(1, m_storeError);
    return false;
}

TQDatabaseProvider* TQCommandSession::databaseProvider() const {
    return tq::modelController()->databaseProvider();
}

bool TQCommandSession::save() {
    TQError error;
    if (databaseProvider()->save(&error))
        return true;
    fail(1, error);
    return false;
}

int TQCommandSession::fail(int status, const QString& message, const TQError& error) {
    // The underlying error is written first, then the command's own message; a null error leaves
    // just the message.
    if (!error.isNull())
        fail(status, error);
    return fail(status, message);
}

TQSystemItemsProvider* TQCommandSession::itemsProvider() {
    if (m_host)
        return m_host->itemsProvider;
    // Created at first use, so a command that never asks for system items does not pay for it.
    if (!m_itemsProvider)
        m_itemsProvider = TQSystemItemsProvider::create();
    return m_itemsProvider.get();
}

TQApplicationItemsHandler* TQCommandSession::itemsHandler() {
    if (m_host)
        return m_host->itemsHandler;
    if (!m_itemsHandler) {
        m_itemsHandler = std::make_unique<TQApplicationItemsHandler>();
        m_itemsHandler->registerItemsProvider(itemsProvider());
        // Code that reaches the handler through the shared functions must find this same one; the
        // destructor takes it out again.
        TQControllerFunctions::sharedTQControllerFunctions()->setApplicationItemsHandler(
            m_itemsHandler.get());
    }
    return m_itemsHandler.get();
}

void TQCommandSession::databaseProviderInitializedEmptyManagedObjectContext(TQDatabaseProvider* provider) {
    // A store that has just been created gets its default startup conditions here, before the
    // command runs on it.
    tq::modelController()->createDefaultStartupConditions(provider);
}

void TQCommandSession::databaseProviderSaveFailedWithError(TQDatabaseProvider*, const TQError& error) {
    // This and the two reports below only remember the error, a later one replacing an earlier;
    // openStore() decides and prints after the events are processed.
    m_storeError = error;
}

void TQCommandSession::databaseProviderStoreInitFailedWithError(TQDatabaseProvider*, const TQError& error) {
    m_storeError = error;
}

void TQCommandSession::databaseProviderStoreFolderInitFailedWithError(TQDatabaseProvider*,
                                                                      const TQError& error) {
    m_storeError = error;
}

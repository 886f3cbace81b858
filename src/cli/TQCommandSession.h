// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QTextStream>

#include "core/TQError.h"
#include "model/TQDatabaseProviderDelegate.h"

class TQApplicationItemsHandler;
class TQCommandErrorPresenter;
class TQDatabaseProvider;
class TQErrorPresenter;
class TQSystemItemsProvider;
class TQWriterLock;

// What one command-line invocation works with: its output, the writer lock, the store and the items
// handler over the user's autostart list, each set up only when the command asks for it.
class TQCommandSession : public TQDatabaseProviderDelegate {
public:
    // What the running application lends to a command it runs for the command line: its open store, its
    // items handler over the autostart list, and the writer lock it holds.
    struct Host {
        TQApplicationItemsHandler* itemsHandler = nullptr;
        TQSystemItemsProvider* itemsProvider = nullptr;
    };

    TQCommandSession(QString commandName, QTextStream& out, QTextStream& err, bool json,
                     std::optional<Host> host = std::nullopt);
    ~TQCommandSession() override;
    TQCommandSession(const TQCommandSession&) = delete;
    TQCommandSession& operator=(const TQCommandSession&) = delete;

    QTextStream& out() { return m_out; }
    QTextStream& err() { return m_err; }
    bool isJson() const { return m_json; }
    bool isHosted() const { return m_host.has_value(); }
    void printJson(const QJsonValue& value);
    // One thing a command did: `line` (shown escaped) on standard output as text, or `value` appended to the
    // array `key` of the JSON object that printReport() writes.
    void report(const QString& key, const QString& line, const QJsonValue& value);
    // Writes the JSON object of what was reported, if anything was and the output is JSON.
    void printReport();
    // Writes "dawnly COMMAND: message" on standard error and returns `status`; the message's control
    // characters are shown escaped.
    int fail(int status, const QString& message);
    int fail(int status, const TQError& error);
    // Writes "dawnly COMMAND: message" on standard error, for something the command goes on without.
    void warn(const QString& message);
    // The error first, when there is one, then the message.
    int fail(int status, const QString& message, const TQError& error);

    bool lockForWriting();
    // Opens the store (a new one gets the default conditions); false after an error was written.
    bool openStore();
    TQDatabaseProvider* databaseProvider() const;
    // Saves what is pending; false after an error was written.
    bool save();
    TQApplicationItemsHandler* itemsHandler();
    TQSystemItemsProvider* itemsProvider();

    void databaseProviderInitializedEmptyManagedObjectContext(TQDatabaseProvider* provider) override;
    void databaseProviderSaveFailedWithError(TQDatabaseProvider* provider, const TQError& error) override;
    void databaseProviderStoreInitFailedWithError(TQDatabaseProvider* provider,
                                                  const TQError& error) override;
    void databaseProviderStoreFolderInitFailedWithError(TQDatabaseProvider* provider,
                                                        const TQError& error) override;

private:
    QString prefix() const;
    static QString lockRemedy(const TQError& error, const QString& folder);
    int writeError(int status, const QString& visibleMessage);

    QString m_commandName;
    QTextStream& m_out;
    QTextStream& m_err;
    bool m_json;
    QJsonObject m_report;
    TQError m_storeError;
    std::unique_ptr<TQWriterLock> m_lock;
    std::optional<Host> m_host;
    std::shared_ptr<TQCommandErrorPresenter> m_presenter;
    std::shared_ptr<TQErrorPresenter> m_previousPresenter;
    std::unique_ptr<TQSystemItemsProvider> m_itemsProvider;
    std::unique_ptr<TQApplicationItemsHandler> m_itemsHandler;
};

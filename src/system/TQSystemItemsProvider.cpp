// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/TQSystemItemsProvider.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include <glib.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include "core/TQConveniences.h"
#include "core/TQFileManager.h"
#include "core/TQNotificationCenter.h"
#include "core/TQWorkspace.h"
#include "system/TQApplicationBundle.h"
#include "system/TQDesktopWorkspace.h"
#include "system/TQLoginGuard.h"
#include "system/TQReAddedEntries.h"
#include "system/TQSandboxedApplications.h"
#include "system/TQSessionAutostart.h"
#include "system/desktopentry/TQDesktopEntry.h"
#include "system/desktopentry/TQEntryNames.h"

// Turns the desktop files of the user's autostart folder into system items, writes items back as
// such files, and reports edits made by others. Reading resolves, parses and filters each entry,
// and keeps a broken one as an item without a path. Adding and removing pick a route by where the
// item points: a system-wide entry is handled through a user entry of the same name, Dawnly's own
// entry goes with its login guard, and the rest is plain entry files. Edits made here are copied
// into the stored fingerprint after the write, so the debounced check, which compares the folder
// with that fingerprint, stays quiet about them.
TQ_DEFINE_LOGGER(TQSystemItemsProvider)

namespace {

// Longest path the list hands out, in bytes.
constexpr qsizetype MaxPathLength = 1023;
// Long enough to coalesce an editor's save (write, rename, chmod) into one announcement.
constexpr int DebounceMilliseconds = 200;

} // namespace

std::unique_ptr<TQSystemItemsProvider> TQSystemItemsProvider::create() {
    return createWithSystemListOfType(ListType);
}

// Any list type but ListType yields null after two logged errors. Enabling notifications as the
// last step takes the first fingerprint, so changes count from this moment on.
std::unique_ptr<TQSystemItemsProvider>
TQSystemItemsProvider::createWithSystemListOfType(const QString& listType) {
    TQ_LOG_DEBUG(QStringLiteral("Initializing with list type %1...").arg(listType));
    if (listType != ListType) {
        TQ_LOG_ERROR(QStringLiteral("Failed creating system items list!"));
        TQ_LOG_ERROR(QStringLiteral("Make sure proper list type is used!"));
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it and the object is created
    // with new.
    std::unique_ptr<TQSystemItemsProvider> provider(
        new TQSystemItemsProvider(listType, TQAutostartFolder::defaultPath()));
    provider->setIsChangeNotificationEnabled(true);
    return provider;
}

TQSystemItemsProvider::TQSystemItemsProvider(QString listType, QByteArray folderPath)
    : m_listType(std::move(listType))
    , m_folder(std::move(folderPath)) {
    // Restarting a running single-shot timer pushes its end back. Events at 0, 50 and 120 ms
    // therefore lead to one check, at about 320 ms.
    m_debounceTimer.setSingleShot(true);
    m_debounceTimer.setInterval(DebounceMilliseconds);
    connect(&m_debounceTimer, &QTimer::timeout, this, &TQSystemItemsProvider::checkForChanges);
}

TQSystemItemsProvider::~TQSystemItemsProvider() {
    // An explicit invalidate() has already stopped the notifications, so the destructor does not
    // repeat it.
    if (!m_invalidated)
        invalidate();
}

void TQSystemItemsProvider::invalidate() {
    TQ_LOG_DEBUG(QStringLiteral("Invalidating for %1 list...").arg(m_listType));
    // Switching notifications off stops the timer and deletes the watcher, so no pending check can
    // post for an invalidated list.
    setIsChangeNotificationEnabled(false);
    m_invalidated = true;
}

QString TQSystemItemsProvider::description() const {
    return m_invalidated ? QString() : m_listType;
}

// Each entry ends in one of three ways: an item, a silent skip (no item and a null error), or a
// failure (no item and an error). Failures are gathered into one error while the readable items
// are still returned, so a set error does not mean an empty list.
QList<TQSystemItem> TQSystemItemsProvider::systemItemsByReadingFromList(TQError* error) {
    TQ_LOG_VERBOSE(QStringLiteral("Reading %1 items...").arg(m_listType));
    QList<TQSystemItem> items;
    QList<TQError> failures;
    int status = 0;
    const std::optional<QList<QByteArray>> names = m_folder.entryNames(&status);
    if (!names) {
        // A folder that cannot be listed holds no entries the session could start either.
        TQ_LOG_WARN(QStringLiteral("Couldn't list %1, error was %2!")
                        .arg(QFile::decodeName(m_folder.path()), QString::number(status)));
    }
    int folderStatus = 0;
    // The folder is resolved once here and handed to readEntry() for each name, instead of being
    // resolved again per entry. It stays unset when the folder could not be listed, in which case
    // the loop has nothing to visit.
    const std::optional<QByteArray> realFolder =
        names ? TQAutostartFolder::realPath(m_folder.path(), &folderStatus) : std::nullopt;
    QStringList shown;
    for (const QByteArray& name : names.value_or(QList<QByteArray>())) {
        TQError entryError;
        if (std::optional<TQSystemItem> item = readEntry(name, realFolder, &entryError)) {
            items.append(std::move(*item));
            // Entries that could not be read are in this list too, since readEntry() returns an
            // item without a path for them. Entries hidden from the session are not.
            shown.append(QFile::decodeName(name));
        } else if (!entryError.isNull()) {
            failures.append(entryError);
        }
    }
    // An entry Dawnly hid that is shown again was written back by its program.
    TQReAddedEntries::noteShown(shown);
    // The caller's error is left untouched when no entry failed. A folder that could not be listed
    // gives an empty list and a log line, but no error.
    if (error && !failures.isEmpty()) {
        *error = TQError::detailedErrorWithCode(
            TQError::ReadSystemItemsFailed,
            tr("Failed reading item data for %1 login items!").arg(failures.size()),
            tr("There was a problem reading items from autostart list %1.").arg(m_listType), failures);
    }
    TQ_LOG_DEBUG(QStringLiteral("Total %1 items read.").arg(items.size()));
    return items;
}

// Returns an item for an entry the session starts, and also for one that cannot be resolved, read
// or parsed; that one has an empty path. No item with a null error means the session does not
// start the entry; no item with an error means its path cannot be handed out.
std::optional<TQSystemItem> TQSystemItemsProvider::readEntry(const QByteArray& name,
                                                             const std::optional<QByteArray>& realFolder,
                                                             TQError* entryError) {
    const QByteArray entryPath = m_folder.entryPath(name);
    // The file name serves as the display name until the entry has been parsed, so a broken entry
    // still has something to be listed and logged under.
    QString displayName = TQEntryNames::printable(QString::fromUtf8(name));
    QByteArray path;
    bool hidden = false;
    qint64 delay = 0;
    TQLaunchOptions launch;
    std::optional<QString> flatpakIcon;

    int status = 0;
    // Resolving, reading and parsing form a chain in which each step runs only if the one before
    // it gave a result. The status logged below thus comes from the step that failed.
    std::optional<QByteArray> resolved =
        TQAutostartFolder::realEntryPath(entryPath, name, realFolder, &status);
    const std::optional<QByteArray> data =
        resolved ? TQDesktopEntry::readFile(*resolved, &status) : std::optional<QByteArray>();
    std::optional<TQDesktopEntry> entry = data ? TQDesktopEntry::fromData(*data, &status) : std::nullopt;
    if (entry) {
        displayName = TQEntryNames::displayName(*entry, displayName, &flatpakIcon);
        // Hidden is the one key every session honours, so a hidden entry is never in the list.
        if (!entry->hasRepeatedKeysInMainGroup() &&
            entry->boolean(QStringLiteral("Hidden")).value_or(false)) {
            TQ_LOG_DEBUG(QStringLiteral("Skipping %1, the session doesn't start it.").arg(displayName));
            return std::nullopt;
        }
        // An invalid entry is dropped here to join the unreadable ones below, so it is listed
        // without a path. A valid entry that this session refuses is skipped altogether.
        if (!entry->isValidApplication()) {
            status = EINVAL;
            entry.reset();
        } else if (!isStartedBySession(*entry)) {
            TQ_LOG_DEBUG(QStringLiteral("Skipping %1, the session doesn't start it.").arg(displayName));
            return std::nullopt;
        }
    }

    // Logging is all that happens in this branch: the code goes on to build an item whose path
    // stays empty. Its reference is still set, which is what problemOfEntry() needs to explain the
    // trouble.
    if (!entry) {
        TQ_LOG_ERROR(QStringLiteral("Failed resolving login item %1 path! Error code %2.")
                         .arg(displayName, QString::number(status)));
    } else if (resolved->size() > MaxPathLength ||
               !g_utf8_validate(resolved->constData(), resolved->size(), nullptr)) {
        // Length is judged before encoding. A path of 1023 bytes passes, one of 1024 gives
        // ENAMETOOLONG, and a shorter one that is not valid UTF-8 gives EILSEQ.
        status = resolved->size() > MaxPathLength ? ENAMETOOLONG : EILSEQ;
        TQ_LOG_ERROR(QStringLiteral("Failed creating path for login item %1! Error code %2.")
                         .arg(displayName, QString::number(status)));
        *entryError = TQError::errorWithCode(
            TQError::ReadSystemItemsFailed, tr("Failed retrieving path for login item %1!").arg(displayName),
            tr("There was a problem extracting path name from autostart list %1, error code returned was %2.")
                .arg(m_listType, QString::number(status)));
        entryError->setOSStatus(status);
        return std::nullopt;
    } else {
        path = *resolved;
        hidden = entry->boolean(LaunchHiddenKey).value_or(false);
        delay = startupDelayOfEntry(*entry);
        launch = entry->launchExtension().value_or(TQLaunchOptions());
    }

    const QString fullPath = QString::fromUtf8(path);
    // Whether the target exists matters to this log line alone; the item is returned either way.
    TQ_LOG_DEBUG(QStringLiteral("Found %1 at %2, %3%4.")
                     .arg(displayName, fullPath, hidden ? QStringLiteral("hide") : QStringLiteral("show"),
                          fullPath.isEmpty() || !tq::fileManager()->fileExistsAtPath(fullPath)
                              ? QStringLiteral(" MISSING")
                              : QString()));
    // The entry read above is the file the item stands for; the workspace would only read it again.
    std::optional<QString> icon;
    if (entry && TQEntryNames::isDesktopFilePath(fullPath))
        icon = flatpakIcon ? flatpakIcon : TQDesktopWorkspace::iconNameOfEntry(*entry);
    // The path is the resolved file while the reference is the entry's own place in the folder.
    // The two differ when the entry is a link, and hideEntry() and deleteSystemItem() go by the
    // reference.
    TQSystemItem item(this, fullPath, displayName, icon);
    // Mode 1 stands for opening hidden; addSystemItem() tests for the same value when it writes
    // the entry.
    item.setStartupMode(hidden ? 1 : 0);
    item.setStartupDelay(delay);
    item.setLaunchOptions(launch);
    item.setReference(entryPath);
    return item;
}

// Reads a single entry without going through the list, so TQReAddedEntries is not told about it. A
// path that is no entry of the folder, lacks the .desktop suffix, or leads to a skipped or broken
// entry gives none.
std::optional<TQSystemItem> TQSystemItemsProvider::systemItemAtPath(const QString& path) {
    const std::optional<QByteArray> name = m_folder.entryNameOfPath(QFile::encodeName(path));
    if (!name || !name->endsWith(".desktop"))
        return std::nullopt;
    int status = 0;
    TQError entryError;
    std::optional<TQSystemItem> item =
        readEntry(*name, TQAutostartFolder::realPath(m_folder.path(), &status), &entryError);
    return item && !item->fullPath().isEmpty() ? item : std::nullopt;
}

TQSystemItem TQSystemItemsProvider::systemWideItem(TQItemsProviding* provider, const QString& systemPath,
                                                   const QString& displayName) {
    TQSystemItem item(provider, systemPath, TQEntryNames::printable(displayName));
    // A reference inside a system folder is what makes hideEntry() choose an override in the
    // user's folder over writing to the file itself.
    item.setReference(QFile::encodeName(systemPath));
    return item;
}

// The item does not carry the cause, so the file is resolved, read and parsed again. The answer
// describes the file as it is now, which may differ from what the listing saw.
std::optional<QString> TQSystemItemsProvider::problemOfEntry(const TQSystemItem& item) {
    if (!item.fullPath().isEmpty() || item.reference().isEmpty())
        return std::nullopt;
    int status = 0;
    const std::optional<QByteArray> resolved = TQAutostartFolder::realPath(item.reference(), &status);
    const std::optional<QByteArray> data =
        resolved ? TQDesktopEntry::readFile(*resolved, &status) : std::optional<QByteArray>();
    const std::optional<TQDesktopEntry> entry = data ? TQDesktopEntry::fromData(*data) : std::nullopt;
    // An entry that parses and has no invalidity reason gets the general answer. This can happen
    // when the file was repaired after the list was read.
    if (entry)
        return entry->invalidityReason().value_or(tr("not started by this session"));
    if (data)
        return tr("not a desktop entry");
    // ENOENT from resolving means that the name is there but its target is not. The same code from
    // the read step would fall through to the system's own message.
    if (!resolved && status == ENOENT)
        return tr("a dangling link");
    if (status == EINVAL)
        return tr("not a regular file");
    if (status == EFBIG)
        return tr("larger than %1 KiB").arg(TQDesktopEntry::MaxFileSize / 1024);
    return QString::fromLocal8Bit(std::strerror(status));
}

bool TQSystemItemsProvider::isStartedBySession(const TQDesktopEntry& entry) const {
    return entry.sessionRefusal(TQDesktopEntry::currentDesktops()) == TQDesktopEntry::SessionRefusal::None;
}

// The item's path picks the route: a system file has its override removed, Dawnly itself gets its
// guard and own entry, and any other target gets an entry file built by entryDataForTarget(). On
// failure the error carries an errno value and false is returned.
bool TQSystemItemsProvider::addSystemItem(const TQSystemItem& item, TQError* error, Addition* addition) {
    const QString displayName = item.displayName();
    const QString path = item.fullPath();
    TQ_LOG_VERBOSE(QStringLiteral("Adding %1 at %2 to %3 list...").arg(displayName, path, m_listType));
    Q_ASSERT_X(!displayName.isEmpty(), "addSystemItem", "Item's display name is required!");
    Q_ASSERT_X(!path.isEmpty(), "addSystemItem", "Item's path is required");
    Q_ASSERT_X(tq::fileManager()->fileExistsAtPath(path), "addSystemItem",
               qPrintable(QStringLiteral("Item's path %1 doesn't exist").arg(path)));
    // Release builds have no assertions; a bad item must still not produce a broken entry.
    if (displayName.isEmpty() || path.isEmpty() || !tq::fileManager()->fileExistsAtPath(path)) {
        failAdding(item, path.isEmpty() || displayName.isEmpty() ? EINVAL : ENOENT, error);
        return false;
    }

    // This comes before the folder is created: giving a system-wide entry back only removes a user
    // entry, so a missing folder can stay missing.
    if (TQSessionAutostart::systemFolderOf(QFile::encodeName(path)))
        return removeSystemOverride(item, QFile::encodeName(path), error, addition);
    int status = 0;
    if (!m_folder.isDirectory() && !m_folder.create(&status)) {
        failAdding(item, status, error);
        return false;
    }
    // The empty name stands for the folder itself. Recording it here keeps a folder created just
    // above from being announced as someone else's change.
    noteOwnWrite(QByteArray());
    if (isOwnItem(item)) {
        if (!writeOwnEntry(displayName, &status)) {
            failAdding(item, status, error);
            return false;
        }
        return true;
    }
    QByteArray name;
    bool replace = false;
    // The path is made absolute because it may end up in the entry's Exec line, which is run later
    // from a different working directory.
    const std::optional<QByteArray> data =
        entryDataForTarget(QFileInfo(path).absoluteFilePath(), displayName, item.startupMode() == 1,
                           item.startupDelay(), item.launchOptions(), &name, &replace, &status);
    // A replacement overwrites the file called name. A new entry passes name in as a stem without
    // the suffix and receives the file name in the same variable, which the lines below rely on.
    const bool written = data && (replace ? m_folder.writeEntry(name, *data, true, &status)
                                          : m_folder.writeNewEntry(name, *data, &name, &status));
    if (!written) {
        failAdding(item, status, error);
        return false;
    }
    // The fingerprint has to be taken after the write; taken earlier, it would hold the old state
    // and the next check would announce this edit.
    noteOwnWrite(name);
    if (replace)
        TQReAddedEntries::noteGivenBack(QFile::decodeName(name));
    if (addition)
        *addition = {m_folder.entryPath(name), replace};
    return true;
}

// Text that is no number, and zero or negative values, give 0. "2.5" gives 2, and "0.5" also gives
// 0 because the fraction is cut off.
qint64 TQSystemItemsProvider::startupDelayOfEntry(const TQDesktopEntry& entry) {
    const QString text = entry.string(StartupDelayKey).value_or(QString()).trimmed();
    bool ok = false;
    const double seconds = text.toDouble(&ok);
    // Written as a negated comparison so that NaN, which compares false with everything, also ends
    // up as 0.
    if (!ok || !(seconds > 0))
        return 0;
    // The cap is applied before the conversion, since casting a double beyond the range of qint64
    // is undefined. "inf" becomes 1000000.
    return static_cast<qint64>(std::min(seconds, 1.0e6));
}

// Builds the entry in two stages: first from a copy of the target's desktop file or from scratch,
// then, unless it replaces its own file, from a hidden copy that runs the same thing. The launch
// keys are applied last, to whichever entry won, so the item's settings hold in each case.
std::optional<QByteArray>
TQSystemItemsProvider::entryDataForTarget(const QString& path, const QString& displayName, bool hidden,
                                          qint64 delay, const TQLaunchOptions& options, QByteArray* name,
                                          bool* replace, int* status) const {
    const QByteArray encodedPath = QFile::encodeName(path);
    std::optional<TQDesktopEntry> entry;
    if (TQEntryNames::isDesktopFilePath(path)) {
        const std::optional<QByteArray> data = TQDesktopEntry::readFile(encodedPath, status);
        if (!data)
            return std::nullopt;
        entry = TQDesktopEntry::fromData(*data, status);
        // Rewriting an entry that readers disagree on would settle the disagreement silently.
        if (!entry || entry->hasRepeatedKeys()) {
            *status = EINVAL;
            return std::nullopt;
        }
        // A source file may carry the marks of an earlier hiding. With them kept, the session
        // would still pass over the entry that is being given to it.
        entry->removeKey(QStringLiteral("Hidden"));
        entry->removeKey(TakenOverKey);
        int folderStatus = 0;
        // Real paths are compared, so a target reached through a linked directory is still
        // recognised as lying in the autostart folder and is rewritten in place. If either path
        // cannot be resolved, the target counts as outside and a new entry is made.
        const std::optional<QByteArray> folder = TQAutostartFolder::realPath(m_folder.path(), &folderStatus);
        const std::optional<QByteArray> parent =
            TQAutostartFolder::realPath(QFile::encodeName(QFileInfo(path).absolutePath()), &folderStatus);
        *replace = folder && parent && *folder == *parent;
        *name = *replace ? QFile::encodeName(QFileInfo(path).fileName()) : TQEntryNames::entryStem(path);
    } else {
        entry = TQDesktopEntry::create();
        entry->setString(QStringLiteral("Type"), QStringLiteral("Application"));
        entry->setString(QStringLiteral("Name"), displayName);
        // A program is started by its own command. Anything else, such as a document or a folder,
        // is handed to xdg-open as one separate argument.
        const bool isProgram = tq::workspace()->itemKindAtPath(path) == TQWorkspace::ItemKind::Application;
        const QStringList arguments =
            isProgram ? TQEntryNames::programArguments(path) : QStringList{QStringLiteral("xdg-open"), path};
        entry->setString(QStringLiteral("Exec"), TQDesktopEntry::execLine(arguments));
        *replace = false;
        *name = TQEntryNames::entryStem(path);
    }
    if (!*replace) {
        // Taking back an entry Dawnly hid earlier revives it instead of adding a second copy each time.
        const QByteArray ownName = *name + ".desktop";
        // The search covers one name: a stem of "foo" looks at foo.desktop. When it matches, the
        // hidden copy takes the place of the entry built above, so the keys it already holds are
        // the ones kept.
        if (std::optional<TQDesktopEntry> hiddenCopy = m_folder.hiddenEntryRunningTheSame(ownName, *entry)) {
            entry = std::move(hiddenCopy);
            // The marks are removed a second time because this is a different entry from the one
            // cleaned above.
            entry->removeKey(QStringLiteral("Hidden"));
            entry->removeKey(TakenOverKey);
            *replace = true;
            *name = ownName;
        }
    }
    // An entry given back keeps its bytes: the key goes into one that lacks it only where it says something.
    if (hidden || !*replace || entry->hasKey(LaunchHiddenKey))
        entry->setBoolean(LaunchHiddenKey, hidden);
    // A delay of 0 removes the key only if it had an effect: "5" is dropped, while "0" or
    // unreadable text stays, so that the file is not changed for nothing.
    if (delay > 0)
        entry->setString(StartupDelayKey, QString::number(delay));
    else if (entry->hasKey(StartupDelayKey) && startupDelayOfEntry(*entry) > 0)
        entry->removeKey(StartupDelayKey);
    // An entry given back without options keeps its bytes.
    if (!options.isEmpty() || entry->hasKey(TQDesktopEntry::BaseExecKey))
        entry->extendForLaunch(options);
    return entry->toData();
}

// Both name and path must match; an item for the same program under another name is handled like
// any other target.
bool TQSystemItemsProvider::isOwnItem(const TQSystemItem& item) {
    return item.displayName() == TQApplicationBundle::displayName() &&
           item.fullPath() == TQApplicationBundle::path();
}

// The guard's writer reports a text rather than an errno value. The text goes to the log, and the
// caller receives EIO for whatever went wrong.
bool TQSystemItemsProvider::writeLoginGuard(int* status) const {
    const QString guard = TQLoginGuard::path();
    const QByteArray script =
        TQLoginGuard::script(QFile::encodeName(TQApplicationBundle::executablePath()), m_folder.path(),
                             m_folder.entryPath(OwnEntryName), TakenOverKey);
    QString reason;
    if (TQLoginGuard::write(guard, script, &reason))
        return true;
    TQ_LOG_ERROR(QStringLiteral("Could not write the login guard %1: %2").arg(guard, reason));
    *status = EIO;
    return false;
}

// The entry is Dawnly's alone, written whole each time: a copy of the installed desktop file could start
// Dawnly over D-Bus, which is no login start.
bool TQSystemItemsProvider::writeOwnEntry(const QString& displayName, int* status) {
    // The guard is written first, so the entry is not made to run a script that could not be
    // written.
    if (!writeLoginGuard(status))
        return false;
    TQDesktopEntry entry = TQDesktopEntry::create();
    entry.setString(QStringLiteral("Type"), QStringLiteral("Application"));
    entry.setString(QStringLiteral("Name"), displayName);
    entry.setString(QStringLiteral("Exec"),
                    TQDesktopEntry::execLine(TQEntryNames::programArguments(TQLoginGuard::path())));
    if (!m_folder.writeEntry(OwnEntryName, entry.toData(), true, status))
        return false;
    noteOwnWrite(OwnEntryName);
    return true;
}

// Returns true when there is nothing to bring up to date. A missing, unreadable or hidden entry is
// left as it is, so that a start at login that was switched off does not come back by itself.
bool TQSystemItemsProvider::updateOwnEntry(TQError* error) {
    const std::optional<QByteArray> data = TQDesktopEntry::readFile(m_folder.entryPath(OwnEntryName));
    const std::optional<TQDesktopEntry> entry = data ? TQDesktopEntry::fromData(*data) : std::nullopt;
    if (!entry || entry->boolean(QStringLiteral("Hidden")).value_or(false))
        return true;
    int status = 0;
    // If the Exec line already runs the guard, the entry keeps its bytes and only the guard is
    // dealt with. Otherwise writeOwnEntry() renews both.
    const bool current = entry->execArguments() == TQEntryNames::programArguments(TQLoginGuard::path());
    if (current ? writeLoginGuard(&status) : writeOwnEntry(TQApplicationBundle::displayName(), &status))
        return true;
    failAdding(TQSystemItem(this, TQApplicationBundle::path(), TQApplicationBundle::displayName()), status,
               error);
    return false;
}

void TQSystemItemsProvider::failAdding(const TQSystemItem& item, int status, TQError* error) const {
    TQ_LOG_ERROR(QStringLiteral("Failed adding %1 to list %2!").arg(item.displayName(), m_listType));
    if (!error)
        return;
    *error = TQError::errorWithCode(
        TQError::AddSystemItemsFailed, tr("Failed adding %1 to startup items!").arg(item.displayName()),
        tr("There was a problem inserting item to autostart list %1.").arg(m_listType));
    error->setOSStatus(status);
}

bool TQSystemItemsProvider::removeSystemItem(const TQSystemItem& item, TQError* error) {
    TQ_LOG_VERBOSE(QStringLiteral("Removing %1 at %2 from %3 list...")
                       .arg(item.displayName(), item.fullPath(), m_listType));
    return hideEntry(item, false, error);
}

bool TQSystemItemsProvider::takeOverSystemItem(const TQSystemItem& item, TQError* error) {
    TQ_LOG_VERBOSE(QStringLiteral("Taking over %1 at %2 from %3 list...")
                       .arg(item.displayName(), item.fullPath(), m_listType));
    return hideEntry(item, true, error);
}

// Decides by the item's reference, not by its path, which may be empty or point outside the
// folder. The entry is read again from disk, so the copy written back holds its present keys plus
// the added marks.
bool TQSystemItemsProvider::hideEntry(const TQSystemItem& item, bool takenOver, TQError* error) {
    Q_ASSERT_X(!item.reference().isEmpty(), "removeSystemItem", "Item's reference is required!");
    // A system-wide entry is never written to: the user entry of its name hides it.
    if (TQSessionAutostart::systemFolderOf(item.reference()))
        return overrideSystemEntry(item, item.reference(), error);
    // Only a reference naming an entry directly in the folder is ever written to.
    const std::optional<QByteArray> name = m_folder.entryNameOfPath(item.reference());
    if (!name || !name->endsWith(".desktop"))
        return failRemoving(item, EINVAL, error);

    int status = 0;
    const std::optional<QByteArray> data = TQDesktopEntry::readFile(item.reference(), &status);
    if (!data)
        return failRemoving(item, status, error);
    std::optional<TQDesktopEntry> entry = TQDesktopEntry::fromData(*data, &status);
    // Entries with repeated keys are refused as in entryDataForTarget(), and are reported as
    // EINVAL.
    if (!entry || entry->hasRepeatedKeys())
        return failRemoving(item, EINVAL, error);
    // Remembered before the key is set, so that TQReAddedEntries hears only of a change from shown
    // to hidden. Hiding an already hidden entry rewrites it without a second note.
    const bool wasHidden = entry->boolean(QStringLiteral("Hidden")).value_or(false);
    // The file stays, hidden from the session, so Dawnly can still open it.
    entry->setBoolean(QStringLiteral("Hidden"), true);
    if (takenOver)
        entry->setBoolean(TakenOverKey, true);
    if (!m_folder.writeEntry(*name, entry->toData(), true, &status))
        return failRemoving(item, status, error);
    noteOwnWrite(*name);
    if (!wasHidden)
        TQReAddedEntries::noteHidden(QFile::decodeName(*name));
    return true;
}

bool TQSystemItemsProvider::overrideSystemEntry(const TQSystemItem& item, const QByteArray& systemPath,
                                                TQError* error) {
    // Keeps what follows the last slash: /etc/xdg/autostart/foo.desktop gives foo.desktop. The
    // user entry must have exactly this name to take precedence over the system one.
    const QByteArray name = systemPath.mid(systemPath.lastIndexOf('/') + 1);
    if (!name.endsWith(".desktop"))
        return failRemoving(item, EINVAL, error);
    int status = 0;
    const std::optional<QByteArray> data = TQDesktopEntry::readFile(systemPath, &status);
    if (!data)
        return failRemoving(item, status, error);
    std::optional<TQDesktopEntry> entry = TQDesktopEntry::fromData(*data, &status);
    if (!entry || entry->hasRepeatedKeys())
        return failRemoving(item, EINVAL, error);
    // The desktop starts its own parts whatever the autostart folders say.
    const TQSessionAutostart::Entry session =
        TQSessionAutostart::entryAt(systemPath, QFile::decodeName(name));
    // Overriding such a part would have no effect on the desktop, so the request fails with EPERM
    // before anything is written.
    if (!session.desktopPart.isEmpty())
        return failRemoving(item, EPERM, error);
    entry->setBoolean(QStringLiteral("Hidden"), true);
    // removeSystemOverride() looks for this mark before it deletes a user entry. An override
    // written without it could not be taken back.
    entry->setBoolean(TakenOverKey, true);
    if (!m_folder.isDirectory() && !m_folder.create(&status))
        return failRemoving(item, status, error);
    // A user entry of that name already decides for the session; it is the user's, not Dawnly's.
    if (!m_folder.writeEntry(name, entry->toData(), false, &status))
        return failRemoving(item, status, error);
    noteOwnWrite(name);
    return true;
}

// Having nothing to delete counts as success: with no user entry, or one without Dawnly's mark,
// the folder stays as it is and true is returned.
bool TQSystemItemsProvider::removeSystemOverride(const TQSystemItem& item, const QByteArray& systemPath,
                                                 TQError* error, Addition* addition) {
    const QByteArray name = systemPath.mid(systemPath.lastIndexOf('/') + 1);
    const std::optional<QByteArray> data = TQDesktopEntry::readFile(m_folder.entryPath(name));
    const std::optional<TQDesktopEntry> entry = data ? TQDesktopEntry::fromData(*data) : std::nullopt;
    if (entry && entry->boolean(TakenOverKey).value_or(false)) {
        int status = 0;
        if (!m_folder.removeEntry(name, &status)) {
            failAdding(item, status, error);
            return false;
        }
        noteOwnWrite(name);
    }
    // The addition names the system file itself, since that is the entry the session will read
    // again, and is flagged like a replaced one because no new file was made.
    if (addition)
        *addition = {systemPath, true};
    return true;
}

bool TQSystemItemsProvider::deleteSystemItem(const TQSystemItem& item, TQError* error) {
    TQ_LOG_VERBOSE(QStringLiteral("Deleting %1 from %2 list...").arg(item.displayName(), m_listType));
    // A reference outside the folder, including one to a system-wide file, yields no name here and
    // fails with EINVAL before anything is deleted.
    const std::optional<QByteArray> name = m_folder.entryNameOfPath(item.reference());
    if (!name || !name->endsWith(".desktop"))
        return failRemoving(item, EINVAL, error);
    int status = 0;
    if (!m_folder.removeEntry(*name, &status))
        return failRemoving(item, status, error);
    // Our own deletion is no change another program made.
    noteOwnWrite(*name);
    return true;
}

// Only the record for one name is renewed. If Dawnly deletes a.desktop while another program adds
// b.desktop, the first is absorbed and the second still differs at the next check. With
// notifications off nothing is recorded, as switching them on takes a whole new fingerprint.
void TQSystemItemsProvider::noteOwnWrite(const QByteArray& name) {
    if (!m_changeNotificationEnabled)
        return;
    const QByteArray now = name.isEmpty() ? m_folder.folderFingerprint() : m_folder.entryFingerprint(name);
    // An empty fingerprint means that there is nothing under this name any more, so its record is
    // dropped instead of being stored empty.
    if (now.isEmpty())
        m_fingerprint.remove(name);
    else
        m_fingerprint.insert(name, now);
}

// Returns false in every case, so that callers can log, fill the error and leave in one statement.
bool TQSystemItemsProvider::failRemoving(const TQSystemItem& item, int status, TQError* error) const {
    TQ_LOG_ERROR(QStringLiteral("Failed removing %1 from %2! Error code %3.")
                     .arg(item.displayName(), m_listType, QString::number(status)));
    if (error) {
        *error = TQError::errorWithCode(TQError::RemoveSystemItemsFailed,
                                        tr("Failed removing %1 from startup items!").arg(item.displayName()),
                                        tr("There was a problem removing item from autostart list %1. "
                                           "Error code was %2.")
                                            .arg(m_listType, QString::number(status)));
        error->setOSStatus(status);
    }
    return false;
}

bool TQSystemItemsProvider::isChangeNotificationEnabled() const {
    return m_changeNotificationEnabled;
}

// Asking for the current state does nothing; in particular, enabling twice does not take a new
// fingerprint and so cannot swallow a change that is still to be announced.
void TQSystemItemsProvider::setIsChangeNotificationEnabled(bool enabled) {
    if (enabled == m_changeNotificationEnabled)
        return;
    TQ_LOG_VERBOSE(QStringLiteral("%1 change notifications for %2 list...")
                       .arg(enabled ? QStringLiteral("Enabling") : QStringLiteral("Disabling"), m_listType));
    m_changeNotificationEnabled = enabled;
    // A check still waiting from before the switch must not fire after it.
    m_debounceTimer.stop();
    if (!enabled) {
        delete m_watcher;
        m_watcher = nullptr;
        return;
    }
    // Whatever happened while switched off, including Dawnly's own edits, is the new starting point.
    m_fingerprint = m_folder.fingerprint();
    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &TQSystemItemsProvider::watchedFolderChanged);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &TQSystemItemsProvider::watchedFolderChanged);
    updateWatchedPaths();
}

// A waiting check is cancelled because this one covers it. If the folder matches the stored
// fingerprint, nothing is posted.
void TQSystemItemsProvider::checkForChangesNow() {
    m_debounceTimer.stop();
    checkForChanges();
}

void TQSystemItemsProvider::watchedFolderChanged() {
    m_debounceTimer.start();
}

// Applies only the difference between both lists: with A and B wanted and B and C watched, C is
// removed and A is added. This has to be repeated because QFileSystemWatcher stops watching a file
// once it is removed or renamed, which is how many programs save.
void TQSystemItemsProvider::updateWatchedPaths() {
    if (!m_watcher)
        return;
    const QStringList wanted = m_folder.watchedPaths();
    const QStringList watched = m_watcher->files() + m_watcher->directories();
    auto missingFrom = [](const QStringList& paths, const QStringList& others) {
        QStringList missing;
        std::copy_if(paths.cbegin(), paths.cend(), std::back_inserter(missing),
                     [&others](const QString& path) { return !others.contains(path); });
        return missing;
    };
    // The empty case is skipped here and below, as Qt prints a warning when it is given an empty
    // list.
    if (const QStringList obsolete = missingFrom(watched, wanted); !obsolete.isEmpty())
        m_watcher->removePaths(obsolete);
    if (const QStringList added = missingFrom(wanted, watched); !added.isEmpty())
        m_watcher->addPaths(added);
}

void TQSystemItemsProvider::checkForChanges() {
    if (!m_changeNotificationEnabled)
        return;
    // Watches are renewed before the fingerprint is taken, so a change made in between raises an
    // event of its own and is not lost.
    updateWatchedPaths();
    const TQAutostartFolder::Fingerprint fingerprint = m_folder.fingerprint();
    if (fingerprint == m_fingerprint)
        return;
    // Stored before posting, so an observer that calls checkForChangesNow() in response finds
    // nothing new and does not set off a second announcement.
    m_fingerprint = fingerprint;
    TQ_LOG_DEBUG(QStringLiteral("System items changed in %1 list, posting notification.").arg(m_listType));
    // The class has two bases, so its address as a TQItemsProviding can differ from its address as
    // a QObject. The cast makes sure that observers comparing the sender receive the former.
    tq::notificationCenter()->post(LoginItemsDidChangeNotification,
                                   static_cast<const TQItemsProviding*>(this));
}

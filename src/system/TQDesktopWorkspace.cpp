// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/TQDesktopWorkspace.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

#include "core/TQConveniences.h"
#include "core/TQServiceProvider.h"
#include "system/TQGio.h"
#include "system/TQLauncher.h"
#include "system/TQRunningApplications.h"
#include "system/TQRunningApplicationsIndex.h"
#include "system/TQSandboxedApplications.h"
#include "system/desktopentry/TQDesktopEntry.h"
#include "system/desktopentry/TQDesktopEntryCache.h"

namespace {

// A prepared index is used only while it is this young: the processes that ran before it was built and
// replaced their program since are not noticed.
constexpr qint64 PreparedIndexFreshMilliseconds = 2000;

// The comparison is case-sensitive, and only the name counts, not the content.
bool isDesktopFile(const QString& path) {
    return path.endsWith(QLatin1String(".desktop"));
}

// Gives nothing for another suffix, an unreadable file or text that does not parse; callers then
// treat the path as an ordinary file.
std::optional<TQDesktopEntry> desktopEntryAt(const QString& path) {
    if (!isDesktopFile(path))
        return std::nullopt;
    const std::optional<QByteArray> data = TQDesktopEntryCache::shared().read(QFile::encodeName(path));
    return data ? TQDesktopEntry::fromData(*data) : std::nullopt;
}

} // namespace

TQDesktopWorkspace::TQDesktopWorkspace() = default;

TQDesktopWorkspace::~TQDesktopWorkspace() = default;

void TQDesktopWorkspace::install() {
    // Each provider made later gets a workspace of its own, so open brackets and indexes are not
    // shared between them.
    TQServiceProvider::setDefaultWorkspaceFactory([] { return std::make_shared<TQDesktopWorkspace>(); });
    tq::serviceProvider()->setWorkspace(std::make_shared<TQDesktopWorkspace>());
}

QString TQDesktopWorkspace::displayNameAtPath(const QString& path) const {
    if (const std::optional<TQDesktopEntry> entry = desktopEntryAt(path)) {
        const std::optional<QString> name = entry->localizedString(QStringLiteral("Name"));
        // A blank name falls through to the file name; otherwise the name is returned untrimmed.
        if (name && !name->trimmed().isEmpty())
            return *name;
    }
    return QFileInfo(path).fileName();
}

std::optional<QString> TQDesktopWorkspace::iconNameOfEntry(const TQDesktopEntry& entry) {
    std::optional<QString> icon = entry.string(QStringLiteral("Icon"));
    // A blank icon counts as none, so that iconNameForFile goes on to the MIME type.
    if (icon && icon->trimmed().isEmpty())
        return std::nullopt;
    return icon;
}

QString TQDesktopWorkspace::iconNameForFile(const QString& path) const {
    if (const std::optional<TQDesktopEntry> entry = desktopEntryAt(path)) {
        if (std::optional<QString> icon = iconNameOfEntry(*entry))
            return *icon;
    }
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    if (type.isValid() && !type.iconName().isEmpty())
        return type.iconName();
    return QStringLiteral("text-x-generic");
}

QString TQDesktopWorkspace::kindStringForPath(const QString& path) const {
    // The shared MIME database calls an application's entry "desktop entry", in English alone; the user
    // added an application.
    if (const std::optional<TQDesktopEntry> entry = desktopEntryAt(path);
        entry && entry->string(QStringLiteral("Type")) == QStringLiteral("Application"))
        return QCoreApplication::translate("TQDesktopWorkspace", "Application");
    return QMimeDatabase().mimeTypeForFile(path).comment();
}

TQWorkspace::ItemKind TQDesktopWorkspace::itemKindAtPath(const QString& path) const {
    // An entry of another type, or one without a type, is not settled here and is judged below
    // like any other file.
    if (isDesktopFile(path)) {
        // The launch that usually follows takes the key file parsed here.
        if (TQDesktopEntryCache::shared().mainGroupString(QFile::encodeName(path), "Type") ==
            QStringLiteral("Application"))
            return ItemKind::Application;
    }
    const QFileInfo info(path);
    // isFile is needed because directories usually carry the execute bit as well.
    if (info.isFile() && info.isExecutable())
        return ItemKind::Application;
    if (!info.exists())
        return ItemKind::Unknown;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
    const TQGio* gio = TQGio::library();
    if (!gio)
        return ItemKind::Unknown;
    // Ref gives the reference back on return. A file is a document only if some application is the
    // default for its type.
    const TQGio::Ref<GAppInfo> application(
        gio->g_app_info_get_default_for_type(type.name().toUtf8().constData(), FALSE));
    return application ? ItemKind::Document : ItemKind::Unknown;
}

TQLaunchResult TQDesktopWorkspace::openItem(const QString& path, quint32 flags,
                                            const TQLaunchOptions& options) {
    // Stays 0 unless the launcher reports a process, and then nothing is noted.
    qint64 pid = 0;
    const TQLaunchResult result = TQLauncher().openItem(path, flags, &pid, options);
    if (pid > 0) {
        // Taken only after the launch, so a slow start does not hold up other running checks.
        // Without an index there is nothing to update: one built later looks at the processes
        // itself.
        const QMutexLocker lock(&m_runningChecksMutex);
        if (m_runningIndex)
            m_runningIndex->noteStartedChild(pid, path);
    }
    return result;
}

QStringList TQDesktopWorkspace::runningApplicationPaths() const {
    return TQRunningApplications::applicationPaths();
}

bool TQDesktopWorkspace::isApplicationRunning(const QString& path) const {
    // A Flatpak's processes run in its sandbox, under bubblewrap, whoever started them.
    if (TQSandboxedApplications::isFlatpakOfEntryRunning(path).value_or(false))
        return true;
    // The shared pointer keeps the index alive for this question even if another thread closes the
    // last bracket meanwhile. Outside a bracket there is no index, and the processes are examined
    // for this one question.
    const std::shared_ptr<TQRunningApplicationsIndex> index = runningIndex();
    return index ? index->isApplicationRunning(path) : TQRunningApplications::isApplicationRunning(path);
}

std::shared_ptr<TQRunningApplicationsIndex> TQDesktopWorkspace::runningIndex() const {
    using Freshness = TQRunningApplicationsIndex::Freshness;
    const QMutexLocker lock(&m_runningChecksMutex);
    if (m_runningChecks == 0)
        return nullptr;
    // One open bracket of the current kind is enough to require a current index, however many
    // others are open.
    const Freshness freshness = m_currentRunningChecks > 0 ? Freshness::KeptCurrent : Freshness::OneMoment;
    // One built for a single moment cannot serve a run that opens items between its questions.
    if (m_runningIndex && m_runningIndex->freshness() != freshness && freshness == Freshness::KeptCurrent)
        m_runningIndex.reset();
    // Built on the first question, so that a run of documents only never looks at the processes.
    if (!m_runningIndex)
        m_runningIndex = takePreparedIndex(freshness);
    // Nothing was prepared, or it was of the other kind or too old, so the index is built here,
    // with the mutex held.
    if (!m_runningIndex)
        m_runningIndex = std::make_shared<TQRunningApplicationsIndex>(freshness);
    return m_runningIndex;
}

std::shared_ptr<TQRunningApplicationsIndex>
TQDesktopWorkspace::takePreparedIndex(TQRunningApplicationsIndex::Freshness freshness) const {
    // The kinds must match exactly; on a mismatch the prepared index is left in place for a later
    // question.
    if (!m_preparedIndex.valid() || m_preparedFreshness != freshness)
        return nullptr;
    // Waits for the build to finish and leaves the future invalid, so a prepared index is handed
    // out at most once, and one found too old is gone.
    std::shared_ptr<TQRunningApplicationsIndex> index = m_preparedIndex.get();
    // The age counts from the start of the build: one that took 2.5 seconds is already past the
    // 2000 milliseconds and is dropped.
    return m_preparedSince.hasExpired(PreparedIndexFreshMilliseconds) ? nullptr : index;
}

void TQDesktopWorkspace::prepareForRun() {
    const QMutexLocker lock(&m_runningChecksMutex);
    // Replaces whatever was prepared before, even for a check. Assigning over a future from
    // std::async first waits for its task if that is still running.
    if (!m_runningIndex) {
        m_preparedIndex =
            std::async(std::launch::async, [] { return std::make_shared<TQRunningApplicationsIndex>(); });
        m_preparedFreshness = TQRunningApplicationsIndex::Freshness::KeptCurrent;
        m_preparedSince.start();
    }
    // The result is never fetched, so the future stays valid and the launcher is prepared once per
    // workspace, however often this is called.
    if (!m_launcherPrepared.valid()) {
        m_launcherPrepared = std::async(std::launch::async, &TQLauncher::prepare);
    }
}

void TQDesktopWorkspace::prepareForCheck() {
    using Freshness = TQRunningApplicationsIndex::Freshness;
    const QMutexLocker lock(&m_runningChecksMutex);
    // Unlike prepareForRun, this leaves an index prepared earlier alone, whichever kind it is.
    if (m_runningIndex || m_preparedIndex.valid())
        return;
    m_preparedIndex = std::async(std::launch::async, [] {
        return std::make_shared<TQRunningApplicationsIndex>(Freshness::OneMoment);
    });
    m_preparedFreshness = Freshness::OneMoment;
    m_preparedSince.start();
}

void TQDesktopWorkspace::beginRunningChecks(RunningChecks kind) {
    const QMutexLocker lock(&m_runningChecksMutex);
    // Brackets may nest or overlap and share one index. Each call needs an endRunningChecks of the
    // same kind, or the count of current brackets goes wrong.
    ++m_runningChecks;
    if (kind == RunningChecks::KeptCurrent)
        ++m_currentRunningChecks;
}

void TQDesktopWorkspace::endRunningChecks(RunningChecks kind) {
    const QMutexLocker lock(&m_runningChecksMutex);
    // An end without a beginning is ignored, so the count cannot fall below zero.
    if (m_runningChecks == 0)
        return;
    if (kind == RunningChecks::KeptCurrent && m_currentRunningChecks > 0)
        --m_currentRunningChecks;
    // With two brackets open, the first end lowers the count to 1 and keeps the index; the second
    // reaches 0 and drops it.
    if (--m_runningChecks > 0)
        return;
    // Saved before the index goes. A bracket in which nothing was asked has no index and leaves
    // the earlier statistics standing.
    if (m_runningIndex)
        m_lastStatistics = m_runningIndex->statistics();
    m_runningIndex.reset();
}

TQRunningApplicationsIndex::Statistics TQDesktopWorkspace::runningChecksStatistics() const {
    const QMutexLocker lock(&m_runningChecksMutex);
    return m_runningIndex ? m_runningIndex->statistics() : m_lastStatistics;
}

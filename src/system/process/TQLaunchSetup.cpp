// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/process/TQLaunchSetup.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>

#include "system/TQLauncher.h"
#include "system/TQRunningApplications.h"
#include "system/process/TQJournalStream.h"
#include "system/process/TQSpawner.h"

// Gathers what a started program receives and spawns it. takeOptions checks an item's options and
// copies them into a setup, prepareStreams chooses its descriptors, and spawnProcess turns the
// setup into arguments and an environment for TQSpawner. The first two must run before
// spawnProcess, which only reads the setup. The argument and environment lists hold bare pointers
// into the setup, the caller's argv, this process's environment and local buffers, so all of these
// must stay unchanged until the spawn returns.
extern char** environ;

namespace {

// The options' warnings are the launcher's.
constexpr auto logLevel = &TQLauncher::logLevel;
constexpr auto logClassName = &TQLauncher::logClassName;

using SpawnRequest = TQSpawner::Request;

// Each name keeps its '=', so that a prefix comparison matches whole names:
// "GIO_LAUNCHED_DESKTOP_FILE=" does not match "GIO_LAUNCHED_DESKTOP_FILE_PID=7".
constexpr std::string_view DesktopFileEntry = "GIO_LAUNCHED_DESKTOP_FILE=";
constexpr std::string_view DesktopFilePidEntry = "GIO_LAUNCHED_DESKTOP_FILE_PID=";
constexpr std::string_view StartupIdEntry = "DESKTOP_STARTUP_ID=";
// LaunchVariables holds views into these two strings, so they must stay defined above it: objects
// in one source file are initialized in order of definition.
const std::string ItemEntry = std::string(TQRunningApplications::ItemVariable) + '=';
const std::string ItemPidEntry = std::string(TQRunningApplications::ItemPidVariable) + '=';

} // namespace

// Variables that tell how Dawnly itself was launched: a child started by Dawnly must not claim them, or
// the running check would take it for Dawnly's own entry or for an item of the run that started Dawnly.
const std::array<std::string_view, 6> TQLaunchSetup::LaunchVariables = {
    DesktopFileEntry, DesktopFilePidEntry, StartupIdEntry, "XDG_ACTIVATION_TOKEN=", ItemEntry, ItemPidEntry};

namespace {

bool isLaunchVariable(const char* entry) {
    for (const std::string_view name : TQLaunchSetup::LaunchVariables) {
        if (std::strncmp(entry, name.data(), name.size()) == 0)
            return true;
    }
    return false;
}

// Whether the environment entry `entry` ("NAME=value") sets one of the item's own variables.
bool isSetByItem(const char* entry, const TQLaunchSetup& setup) {
    for (const QByteArray& variable : setup.environment) {
        // The length includes the '=': "LANG=C" gives 5, and "LANG=" is compared. A variable
        // without '=' would give 0 and match every entry; takeOptions lets none through.
        const qsizetype nameEnd = variable.indexOf('=') + 1;
        if (std::strncmp(entry, variable.constData(), size_t(nameEnd)) == 0)
            return true;
    }
    return false;
}

// `argv` followed by the item's own arguments, pointing into both.
std::vector<char*> withItemArguments(char* const* argv, const TQLaunchSetup& setup) {
    std::vector<char*> all;
    for (char* const* argument = argv; *argument; ++argument)
        all.push_back(*argument);
    // The cast only satisfies the char* element type of an argument list; the bytes still belong
    // to the setup.
    for (const QByteArray& argument : setup.arguments)
        all.push_back(const_cast<char*>(argument.constData()));
    // The list carries no length, so the null pointer is what marks its end.
    all.push_back(nullptr);
    return all;
}

} // namespace

namespace tq::launch {

TQLaunchResult succeeded() {
    return {true, 0, {}};
}

TQLaunchResult errnoFailure(int error) {
    return {false, error, qt_error_string(error)};
}

TQLaunchResult gioFailure(const GError* error) {
    // Code 0 (G_IO_ERROR_FAILED, G_SHELL_ERROR_BAD_QUOTING…) must not read as success.
    return {false, error->code != 0 ? error->code : -1, QString::fromUtf8(error->message)};
}

} // namespace tq::launch

using namespace tq::launch;

// Only a journal stream belongs to the setup. The null device is one descriptor shared by the
// whole process, and closing it here would take it from later launches.
TQLaunchSetup::~TQLaunchSetup() {
    if (ownsOutput)
        close(output);
}

// Options are appended as they are checked, so after a refusal the setup may be partly filled and
// should not be launched with.
std::optional<TQLaunchResult> TQLaunchSetup::takeOptions(const TQLaunchOptions& options,
                                                         TQLaunchSetup* setup) {
    for (const QString& argument : options.arguments)
        setup->arguments.push_back(argument.toUtf8());
    for (const QString& variable : options.environment) {
        const QByteArray bytes = variable.toUtf8();
        const qsizetype equals = bytes.indexOf('=');
        // Refuses "NAME" (index -1) and "=value" (index 0). A zero byte is refused because the
        // entry is passed on as a C string, which would end there.
        if (equals <= 0 || bytes.contains('\0'))
            return TQLaunchResult{false, EINVAL,
                                  QCoreApplication::translate("TQLauncher", "The variable %1 is not valid.")
                                      .arg(variable.left(equals))};
        // One of the launch marks is dropped with a warning and does not refuse the launch, since
        // spawnProcess sets the marks that apply to the child.
        if (isLaunchVariable(bytes.constData())) {
            TQ_LOG_WARN(QStringLiteral("The variable %1 is Dawnly's own mark and is not set")
                            .arg(variable.left(equals)));
            continue;
        }
        setup->environment.push_back(bytes);
    }
    if (options.workingFolder.isEmpty())
        return std::nullopt;
    setup->workingFolder = QFile::encodeName(options.workingFolder);
    struct stat folder {};
    // stat follows links, so a link to a folder passes. A path that exists but is no folder is
    // reported with ENOENT as well.
    if (stat(setup->workingFolder.constData(), &folder) != 0 || !S_ISDIR(folder.st_mode))
        return TQLaunchResult{
            false, ENOENT,
            QCoreApplication::translate("TQLauncher", "The working folder %1 does not exist.")
                .arg(options.workingFolder)};
    return std::nullopt;
}

// itemPath must be set first, because the journal name is made from it. Call it once per setup: a
// second call would overwrite a journal descriptor that is still open.
void TQLaunchSetup::prepareStreams(TQLaunchSetup& setup) {
    setup.input = TQJournalStream::nullDevice();
    const int journal = TQJournalStream::streamFor(TQJournalStream::nameOf(setup.itemPath));
    setup.ownsOutput = journal >= 0;
    setup.output = journal >= 0 ? journal : TQJournalStream::nullDevice();
}

TQLaunchResult TQLaunchSetup::spawnProcess(const char* program, char* const* argv,
                                           const char* workingDirectory, const QByteArray& desktopFile,
                                           const TQLaunchSetup& setup, qint64* processId) {
    std::vector<char*> environment;
    environment.reserve(64);
    for (char** entry = environ; *entry; ++entry) {
        // Inherited entries that are set again below are left out, so that no name appears twice
        // and a lookup that takes the first match cannot find the old value.
        if (!isLaunchVariable(*entry) && !isSetByItem(*entry, setup))
            environment.push_back(*entry);
    }
    for (const QByteArray& variable : setup.environment)
        environment.push_back(const_cast<char*>(variable.constData()));
    SpawnRequest request;
    // Declared outside the branch because the environment keeps a pointer to its bytes until the
    // spawn.
    QByteArray desktopFileEntry;
    // The pid is not known before the process exists, so the entry is laid out with zeroed room
    // after its '=' and pidDigits[0] points there. The prefix has 30 characters, so the array has
    // 54 and the digits start at offset 30, with space for 23 and the closing zero.
    std::array<char, DesktopFilePidEntry.size() + 24> desktopPidEntry{};
    if (!desktopFile.isEmpty()) {
        desktopFileEntry = QByteArray(DesktopFileEntry.data(), DesktopFileEntry.size()) + desktopFile;
        environment.push_back(desktopFileEntry.data());
        std::memcpy(desktopPidEntry.data(), DesktopFilePidEntry.data(), DesktopFilePidEntry.size());
        request.pidDigits[0] = desktopPidEntry.data() + DesktopFilePidEntry.size();
        environment.push_back(desktopPidEntry.data());
    }
    QByteArray itemEntry = QByteArray::fromStdString(ItemEntry) + setup.itemPath;
    environment.push_back(itemEntry.data());
    // The size is fixed at 64, unlike the entry above: it must hold ItemPidEntry, the digits and a
    // closing zero, so a longer variable name may need a larger array.
    std::array<char, 64> itemPidEntry{};
    std::memcpy(itemPidEntry.data(), ItemPidEntry.data(), ItemPidEntry.size());
    request.pidDigits[1] = itemPidEntry.data() + ItemPidEntry.size();
    environment.push_back(itemPidEntry.data());
    QByteArray startupIdEntry;
    if (!setup.startupId.isEmpty()) {
        startupIdEntry = QByteArray(StartupIdEntry.data(), StartupIdEntry.size()) + setup.startupId;
        environment.push_back(startupIdEntry.data());
    }
    environment.push_back(nullptr);

    const std::vector<char*> arguments = withItemArguments(argv, setup);
    request.program = program;
    request.argv = arguments.data();
    request.envp = environment.data();
    // The item's own folder wins over the caller's: with "/opt/app" passed in and "/srv/data" in
    // the setup, the program starts in "/srv/data".
    request.workingDirectory =
        setup.workingFolder.isEmpty() ? workingDirectory : setup.workingFolder.constData();
    request.input = setup.input;
    request.output = setup.output;
    request.signalsToReset = TQSpawner::signalsToReset();
    const pid_t pid = TQSpawner::spawn(request);
    if (pid < 0)
        return errnoFailure(request.error);
    // The caller may pass null when it does not need the pid; after a failed spawn the target is
    // left untouched.
    if (processId)
        *processId = pid;
    return succeeded();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/desktopentry/TQDesktopEntry.h"

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>

#include "system/desktopentry/TQExecLine.h"

namespace {

const char* mainGroup() {
    return "Desktop Entry";
}

QByteArray keyBytes(const QString& key) {
    return key.toUtf8();
}

// The whitespace QByteArray::trimmed() removes.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view whitespace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(whitespace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(whitespace) - first + 1);
}

// GKeyFile keeps the last of repeated keys silently; other readers keep the first. Repeats are found
// on the raw lines, with the key file's own rules for comments, groups and key names. Every entry read
// passes here, so the keys are views into the data, sorted by group and name, rather than copies.
void findRepeatedKeys(const QByteArray& data, bool* inAnyGroup, bool* inMainGroup, QByteArray* mainKey) {
    std::vector<std::pair<std::string_view, std::string_view>> keys;
    std::string_view group;
    const std::string_view text(data.constData(), size_t(data.size()));
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == '#')
            continue;
        if (line.front() == '[') {
            const size_t close = line.find(']');
            group = close == std::string_view::npos ? line.substr(1) : line.substr(1, close - 1);
            continue;
        }
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        keys.emplace_back(group, trimmed(line.substr(0, equals)));
    }
    std::sort(keys.begin(), keys.end());
    *inAnyGroup = false;
    *inMainGroup = false;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (keys[i] != keys[i - 1])
            continue;
        *inAnyGroup = true;
        if (keys[i].first == mainGroup() && !*inMainGroup) {
            *inMainGroup = true;
            *mainKey = QByteArray(keys[i].second.data(), qsizetype(keys[i].second.size()));
        }
    }
}

// GKeyFile takes one carriage return before a line feed as part of the line's end and keeps any other in
// the value (also one ending the file), where other readers drop it as space; written back, the value
// loses one each time.
bool hasStrayCarriageReturn(const QByteArray& data) {
    for (qsizetype i = data.indexOf('\r'); i >= 0; i = data.indexOf('\r', i + 1)) {
        if (i + 1 == data.size() || data.at(i + 1) != '\n')
            return true;
    }
    return false;
}

// Takes ownership of a string GLib handed out.
std::optional<QString> takeString(gchar* value) {
    if (!value)
        return std::nullopt;
    QString result = QString::fromUtf8(value);
    g_free(value);
    return result;
}

const QString reservedExecCharacters = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");

} // namespace

struct TQDesktopEntry::Data {
    GKeyFile* keyFile = nullptr;
    bool repeatedKeys = false;
    bool repeatedKeysInMainGroup = false;
    QByteArray repeatedMainKey;
    bool strayCarriageReturn = false;

    ~Data() {
        if (keyFile)
            g_key_file_unref(keyFile);
    }
};

TQDesktopEntry::TQDesktopEntry(std::unique_ptr<Data> data)
    : d(std::move(data)) {}

TQDesktopEntry::TQDesktopEntry(TQDesktopEntry&& other) noexcept = default;
TQDesktopEntry& TQDesktopEntry::operator=(TQDesktopEntry&& other) noexcept = default;
TQDesktopEntry::~TQDesktopEntry() = default;

std::optional<QByteArray> TQDesktopEntry::readFile(const QByteArray& path, int* status, struct stat* read) {
    auto fail = [status](int code) -> std::optional<QByteArray> {
        if (status)
            *status = code;
        return std::nullopt;
    };
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return fail(errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int code = errno;
        ::close(fd);
        return fail(code);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    }
    if (info.st_size > MaxFileSize) {
        ::close(fd);
        return fail(EFBIG);
    }
    // The size may change while reading; one byte more than allowed shows a file that grew too large.
    // The buffer starts at the size the file has now, plus the byte that shows it growing, and only then
    // grows to the limit: a buffer of the limit's size for every small entry costs more than reading it.
    QByteArray bytes(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    qsizetype total = 0;
    while (total < MaxFileSize + 1) {
        if (total == bytes.size())
            bytes.resize(MaxFileSize + 1);
        const ssize_t n = ::read(fd, bytes.data() + total, size_t(bytes.size() - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int code = errno;
            ::close(fd);
            return fail(code);
        }
        if (n == 0)
            break;
        total += n;
        // Fewer bytes than asked for, and exactly the size the file has: the whole file, without the
        // read that would find its end. A file whose status does not tell its size is read to its end.
        if (total == info.st_size && total < bytes.size())
            break;
    }
    ::close(fd);
    if (total > MaxFileSize)
        return fail(EFBIG);
    bytes.truncate(total);
    if (read)
        *read = info;
    return bytes;
}

std::optional<TQDesktopEntry> TQDesktopEntry::fromData(const QByteArray& data, int* status) {
    auto entryData = std::make_unique<Data>();
    entryData->keyFile = g_key_file_new();
    GError* error = nullptr;
    // An embedded NUL would end the text for some readers and not for others.
    if (data.contains('\0') ||
        !g_key_file_load_from_data(entryData->keyFile, data.constData(), gsize(data.size()),
                                   GKeyFileFlags(G_KEY_FILE_KEEP_COMMENTS | G_KEY_FILE_KEEP_TRANSLATIONS),
                                   &error)) {
        g_clear_error(&error);
        if (status)
            *status = EINVAL;
        return std::nullopt;
    }
    findRepeatedKeys(data, &entryData->repeatedKeys, &entryData->repeatedKeysInMainGroup,
                     &entryData->repeatedMainKey);
    entryData->strayCarriageReturn = hasStrayCarriageReturn(data);
    return TQDesktopEntry(std::move(entryData));
}

TQDesktopEntry TQDesktopEntry::create() {
    auto entryData = std::make_unique<Data>();
    entryData->keyFile = g_key_file_new();
    return TQDesktopEntry(std::move(entryData));
}

bool TQDesktopEntry::hasMainGroup() const {
    return g_key_file_has_group(d->keyFile, mainGroup());
}

bool TQDesktopEntry::hasRepeatedKeys() const {
    return d->repeatedKeys;
}

bool TQDesktopEntry::hasRepeatedKeysInMainGroup() const {
    return d->repeatedKeysInMainGroup;
}

bool TQDesktopEntry::isValidApplication() const {
    return !invalidityReason();
}

std::optional<QString> TQDesktopEntry::invalidityReason() const {
    auto reason = [](const char* text) {
        return QCoreApplication::translate("TQDesktopEntry", text);
    };
    if (!hasMainGroup())
        return reason("no [Desktop Entry] group");
    if (d->repeatedKeysInMainGroup)
        return reason("key %1 repeated").arg(QString::fromUtf8(d->repeatedMainKey));
    if (d->strayCarriageReturn)
        return reason("a carriage return inside a line");
    if (const std::optional<QString> key = keyWithInvalidEscape())
        return reason("an invalid escape in key %1").arg(*key);
    if (string(QStringLiteral("Type")) != QStringLiteral("Application"))
        return reason("Type is not Application");
    const std::optional<QStringList> arguments = execArguments();
    if (!arguments || arguments->isEmpty())
        return hasKey(QStringLiteral("Exec")) ? reason("an Exec line that does not parse")
                                              : reason("no Exec line");
    // /app is where a Flatpak application sees its own files; outside its sandbox the path leads nowhere.
    if (arguments->constFirst().startsWith(QLatin1String("/app/")))
        return reason("its program %1 lies inside an application's sandbox").arg(arguments->constFirst());
    bool hiddenInvalid = false;
    boolean(QStringLiteral("Hidden"), &hiddenInvalid);
    if (hiddenInvalid)
        return reason("Hidden is neither true nor false");
    return std::nullopt;
}

std::optional<QString> TQDesktopEntry::keyWithInvalidEscape() const {
    gsize count = 0;
    gchar** keys = g_key_file_get_keys(d->keyFile, mainGroup(), &count, nullptr);
    std::optional<QString> invalid;
    for (gsize i = 0; keys && i < count && !invalid; ++i) {
        GError* error = nullptr;
        gchar* value = g_key_file_get_string(d->keyFile, mainGroup(), keys[i], &error);
        g_free(value);
        if (error && g_error_matches(error, G_KEY_FILE_ERROR, G_KEY_FILE_ERROR_INVALID_VALUE)) {
            // "\;" is an escape of lists only; a list that reads cleanly is fine.
            g_clear_error(&error);
            gchar** list = g_key_file_get_string_list(d->keyFile, mainGroup(), keys[i], nullptr, &error);
            g_strfreev(list);
            if (error && g_error_matches(error, G_KEY_FILE_ERROR, G_KEY_FILE_ERROR_INVALID_VALUE))
                invalid = QString::fromUtf8(keys[i]);
        }
        g_clear_error(&error);
    }
    g_strfreev(keys);
    return invalid;
}

bool TQDesktopEntry::hasKey(const QString& key) const {
    return g_key_file_has_key(d->keyFile, mainGroup(), keyBytes(key).constData(), nullptr);
}

std::optional<QString> TQDesktopEntry::string(const QString& key) const {
    return stringOfKey(keyBytes(key));
}

std::optional<QString> TQDesktopEntry::stringOfKey(const QByteArray& key) const {
    // GKeyFile reports a missing key with a translated, formatted error even when nobody asks for it;
    // most looked-up keys are missing, so asking first spares that.
    if (!g_key_file_has_key(d->keyFile, mainGroup(), key.constData(), nullptr))
        return std::nullopt;
    return takeString(g_key_file_get_string(d->keyFile, mainGroup(), key.constData(), nullptr));
}

std::optional<QString> TQDesktopEntry::localizedString(const QString& key) const {
    // GKeyFile's own lookup of the translation: the first of the user's languages whose "key[language]"
    // reads as a string, else the key itself. Done here so that absent translations cost no error.
    const QByteArray bytes = keyBytes(key);
    for (const gchar* const* language = g_get_language_names(); *language; ++language) {
        if (std::optional<QString> value = stringOfKey(bytes + '[' + *language + ']'))
            return value;
    }
    return stringOfKey(bytes);
}

std::optional<QStringList> TQDesktopEntry::stringList(const QString& key) const {
    const QByteArray bytes = keyBytes(key);
    if (!g_key_file_has_key(d->keyFile, mainGroup(), bytes.constData(), nullptr))
        return std::nullopt;
    gsize count = 0;
    gchar** values = g_key_file_get_string_list(d->keyFile, mainGroup(), bytes.constData(), &count, nullptr);
    if (!values)
        return std::nullopt;
    QStringList result;
    for (gsize i = 0; i < count; ++i)
        result.append(QString::fromUtf8(values[i]));
    g_strfreev(values);
    return result;
}

std::optional<bool> TQDesktopEntry::boolean(const QString& key, bool* isInvalid) const {
    if (isInvalid)
        *isInvalid = false;
    if (!hasKey(key))
        return std::nullopt;
    GError* error = nullptr;
    const gboolean value = g_key_file_get_boolean(d->keyFile, mainGroup(), keyBytes(key).constData(), &error);
    if (error) {
        g_clear_error(&error);
        if (isInvalid)
            *isInvalid = true;
        return std::nullopt;
    }
    return value != FALSE;
}

std::optional<QStringList> TQDesktopEntry::execArguments() const {
    const std::optional<QString> exec = string(QStringLiteral("Exec"));
    if (!exec || exec->trimmed().isEmpty())
        return std::nullopt;
    return splitExecLine(*exec);
}

std::optional<QStringList> TQDesktopEntry::splitExecLine(const QString& line, QString* error) {
    if (line.trimmed().isEmpty())
        return QStringList();
    gint argc = 0;
    gchar** argv = nullptr;
    GError* failure = nullptr;
    if (!TQExecLine::split(line.toUtf8().constData(), &argc, &argv, &failure)) {
        if (error)
            *error = QString::fromUtf8(failure->message);
        g_error_free(failure);
        return std::nullopt;
    }
    QStringList arguments;
    for (gint i = 0; i < argc; ++i)
        arguments.append(QString::fromUtf8(argv[i]).replace(QStringLiteral("%%"), QStringLiteral("%")));
    g_strfreev(argv);
    return arguments;
}

void TQDesktopEntry::setString(const QString& key, const QString& value) {
    g_key_file_set_string(d->keyFile, mainGroup(), keyBytes(key).constData(), value.toUtf8().constData());
}

void TQDesktopEntry::setBoolean(const QString& key, bool value) {
    g_key_file_set_boolean(d->keyFile, mainGroup(), keyBytes(key).constData(), value ? TRUE : FALSE);
}

void TQDesktopEntry::removeKey(const QString& key) {
    g_key_file_remove_key(d->keyFile, mainGroup(), keyBytes(key).constData(), nullptr);
}

QByteArray TQDesktopEntry::toData() const {
    gsize length = 0;
    gchar* data = g_key_file_to_data(d->keyFile, &length, nullptr);
    QByteArray result(data, qsizetype(length));
    g_free(data);
    return result;
}

QString TQDesktopEntry::quoteExecArgument(const QString& argument) {
    const bool needsQuotes =
        argument.isEmpty() || std::any_of(argument.cbegin(), argument.cend(),
                                          [](QChar c) { return reservedExecCharacters.contains(c); });
    if (!needsQuotes)
        return argument;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return quoted;
}

QString TQDesktopEntry::execLine(const QStringList& arguments) {
    QStringList quoted;
    for (const QString& argument : arguments)
        quoted.append(quoteExecArgument(argument));
    return quoted.join(QLatin1Char(' ')).replace(QStringLiteral("%"), QStringLiteral("%%"));
}

namespace {

// "env NAME=value… BASE ARGUMENTS…", quoted for an Exec line.
QString extendedExec(const QString& baseExec, const TQLaunchOptions& options) {
    QString line;
    if (!options.environment.isEmpty())
        line = TQDesktopEntry::execLine(QStringList{QStringLiteral("env")} + options.environment) +
               QLatin1Char(' ');
    line += baseExec;
    if (!options.arguments.isEmpty())
        line += QLatin1Char(' ') + TQDesktopEntry::execLine(options.arguments);
    return line;
}

} // namespace

void TQDesktopEntry::extendForLaunch(const TQLaunchOptions& options) {
    const QString baseExec = string(BaseExecKey).value_or(string(QStringLiteral("Exec")).value_or(QString()));
    const QString basePath = hasKey(BaseExecKey) ? string(BasePathKey).value_or(QString())
                                                 : string(QStringLiteral("Path")).value_or(QString());
    const QString path = options.workingFolder.isEmpty() ? basePath : options.workingFolder;
    if (path.isEmpty())
        removeKey(QStringLiteral("Path"));
    else
        setString(QStringLiteral("Path"), path);
    setString(QStringLiteral("Exec"), extendedExec(baseExec, options));
    if (options.isEmpty()) {
        removeKey(BaseExecKey);
        removeKey(BasePathKey);
        return;
    }
    setString(BaseExecKey, baseExec);
    setString(BasePathKey, basePath);
}

std::optional<TQLaunchOptions> TQDesktopEntry::launchExtension() const {
    const std::optional<QString> baseExec = string(BaseExecKey);
    if (!baseExec)
        return std::nullopt;
    return launchExtensionOf(string(QStringLiteral("Exec")).value_or(QString()), *baseExec,
                             string(QStringLiteral("Path")).value_or(QString()),
                             string(BasePathKey).value_or(QString()));
}

std::optional<TQLaunchOptions> TQDesktopEntry::launchExtensionOf(const QString& exec, const QString& baseExec,
                                                                 const QString& path,
                                                                 const QString& basePath) {
    const std::optional<QStringList> words = splitExecLine(exec);
    const std::optional<QStringList> base = splitExecLine(baseExec);
    if (!words || !base || base->isEmpty())
        return std::nullopt;
    // The base begins right after the variables "env" gives, if any.
    qsizetype start = 0;
    if (words->value(0) == QLatin1String("env") && words->mid(0, base->size()) != *base) {
        start = 1;
        while (start < words->size() && words->mid(start, base->size()) != *base &&
               words->at(start).contains(QLatin1Char('=')))
            ++start;
    }
    if (words->mid(start, base->size()) != *base)
        return std::nullopt;
    TQLaunchOptions options;
    options.environment = words->mid(1, std::max<qsizetype>(start - 1, 0));
    options.arguments = words->mid(start + base->size());
    if (path != basePath)
        options.workingFolder = path;
    // What extendForLaunch would write for these options must be what is there, else the entry changed.
    if (splitExecLine(extendedExec(baseExec, options)) != words)
        return std::nullopt;
    return options;
}

QStringList TQDesktopEntry::currentDesktops() {
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

TQDesktopEntry::SessionRefusal TQDesktopEntry::sessionRefusal(const QStringList& desktops) const {
    if (boolean(QStringLiteral("Hidden")).value_or(false))
        return SessionRefusal::Hidden;
    const std::optional<QStringList> onlyShowIn = stringList(QStringLiteral("OnlyShowIn"));
    const std::optional<QStringList> notShowIn = stringList(QStringLiteral("NotShowIn"));
    // The first current desktop that either list names decides; without one, OnlyShowIn excludes.
    for (const QString& desktop : desktops) {
        if (onlyShowIn && onlyShowIn->contains(desktop))
            return tryExecRefusal(desktops);
        if (notShowIn && notShowIn->contains(desktop))
            return SessionRefusal::NotShowIn;
    }
    if (onlyShowIn)
        return SessionRefusal::OnlyShowIn;
    return tryExecRefusal(desktops);
}

TQDesktopEntry::SessionRefusal TQDesktopEntry::tryExecRefusal(const QStringList& desktops) const {
    if (const std::optional<QString> tryExec = string(QStringLiteral("TryExec"));
        tryExec && TQExecLine::tryExecFails(tryExec->toUtf8().constData()))
        return SessionRefusal::TryExec;
    // Only GNOME's session reads this key.
    if (desktops.contains(QStringLiteral("GNOME")) &&
        !boolean(QStringLiteral("X-GNOME-Autostart-enabled")).value_or(true))
        return SessionRefusal::GnomeDisabled;
    return SessionRefusal::None;
}

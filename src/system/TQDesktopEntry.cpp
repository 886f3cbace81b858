/*
 * Reads, checks, edits and writes desktop entries on top of GLib's GKeyFile. Bytes such as
 * readFile returns go to fromData, which parses them and also scans the raw text for repeated keys
 * and stray carriage returns, which GKeyFile accepts without an error; create starts from an empty
 * key file instead. The getters and setters work on the main group, and toData turns the key file
 * back into text. The findings of the raw scan stay as they were at load, whatever the setters
 * change. quoteExecArgument and execLine build the text that execArguments takes apart again.
 */
#include "system/TQDesktopEntry.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSet>

#include <glib.h>

namespace {

const char* mainGroup() {
    return "Desktop Entry";
}

// The array is a temporary that lives to the end of the full expression, so callers may pass its
// constData() straight to a GLib call but must not keep the pointer.
QByteArray keyBytes(const QString& key) {
    return key.toUtf8();
}

// GKeyFile keeps the last of repeated keys silently; other readers keep the first. Repeats are found
// on the raw lines, with the key file's own rules for comments, groups and key names.
void findRepeatedKeys(const QByteArray& data, bool* inAnyGroup, bool* inMainGroup) {
    // Keyed by group name, so a group that appears twice in the file shares one set and a key
    // given once in each part counts as repeated.
    QHash<QByteArray, QSet<QByteArray>> keysByGroup;
    QByteArray group;
    *inAnyGroup = false;
    *inMainGroup = false;
    for (QByteArray line : data.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            // For "[Desktop Entry]" the bracket is at 14, so 13 characters from index 1 are taken.
            group = line.mid(1, line.indexOf(']') - 1);
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        // Space around the key is dropped, so "Name = a" and "Name=b" collide, while "Name[de]"
        // stays a key of its own.
        const QByteArray key = line.left(equals).trimmed();
        QSet<QByteArray>& keys = keysByGroup[group];
        if (keys.contains(key)) {
            *inAnyGroup = true;
            if (group == mainGroup())
                *inMainGroup = true;
        }
        keys.insert(key);
    }
}

// GKeyFile takes one carriage return before a line feed as part of the line's end and keeps any other in
// the value (also one ending the file), where other readers drop it as space; written back, the value
// loses one each time.
bool hasStrayCarriageReturn(const QByteArray& data) {
    for (qsizetype i = data.indexOf('\r'); i >= 0; i = data.indexOf('\r', i + 1)) {
        // "a\r\n" passes; in "a\r\r\n" the first carriage return is followed by another one and
        // counts as stray, as does one that is the last byte.
        if (i + 1 == data.size() || data.at(i + 1) != '\n')
            return true;
    }
    return false;
}

// Takes ownership of a string GLib handed out.
std::optional<QString> takeString(gchar* value) {
    // Null means GLib had no value to give; it becomes nullopt, so that a missing value stays
    // distinct from an empty one.
    if (!value)
        return std::nullopt;
    QString result = QString::fromUtf8(value);
    g_free(value);
    return result;
}

// An argument holding one of these is quoted as a whole. The percent sign is not among them,
// because execLine doubles it separately.
const QString reservedExecCharacters = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");

} // namespace

// Owns the key file together with what the raw text showed at load; an entry from create keeps all
// three flags false.
struct TQDesktopEntry::Data {
    GKeyFile* keyFile = nullptr;
    bool repeatedKeys = false;
    bool repeatedKeysInMainGroup = false;
    bool strayCarriageReturn = false;

    ~Data() {
        if (keyFile)
            g_key_file_unref(keyFile);
    }
};

TQDesktopEntry::TQDesktopEntry(std::unique_ptr<Data> data)
    : d(std::move(data)) {}

// The move operations and the destructor are defaulted here, where Data is complete, since
// unique_ptr needs the full type to delete it. A moved-from entry has no Data, and its methods
// must not be called.
TQDesktopEntry::TQDesktopEntry(TQDesktopEntry&& other) noexcept = default;
TQDesktopEntry& TQDesktopEntry::operator=(TQDesktopEntry&& other) noexcept = default;
TQDesktopEntry::~TQDesktopEntry() = default;

std::optional<QByteArray> TQDesktopEntry::readFile(const QByteArray& path, int* status) {
    auto fail = [status](int code) -> std::optional<QByteArray> {
        if (status)
            *status = code;
        return std::nullopt;
    };
    // O_NONBLOCK keeps the open from hanging on a FIFO without a writer, and O_NOCTTY keeps a
    // terminal from becoming the controlling one; both kinds are then turned away by the check for
    // a regular file.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return fail(errno);
    struct stat info {};
    // The checks use the open descriptor rather than the path, so they concern the very file that
    // is read below.
    if (::fstat(fd, &info) != 0) {
        // Saved first, because close may overwrite errno.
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
    QByteArray bytes(MaxFileSize + 1, Qt::Uninitialized);
    qsizetype total = 0;
    // A read may return less than asked for, so it repeats until the file ends or the buffer, one
    // byte larger than the limit, is full.
    while (total < bytes.size()) {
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
    }
    ::close(fd);
    if (total > MaxFileSize)
        return fail(EFBIG);
    bytes.truncate(total);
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
        // Does nothing when the NUL check failed, as error is still null then. The key file is
        // released with entryData.
        g_clear_error(&error);
        if (status)
            *status = EINVAL;
        return std::nullopt;
    }
    // Runs after a successful load, so the scan can rely on lines that GKeyFile has already
    // accepted.
    findRepeatedKeys(data, &entryData->repeatedKeys, &entryData->repeatedKeysInMainGroup);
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
    // Repeats outside the main group do not count here; only hasRepeatedKeys reports them.
    if (!hasMainGroup() || d->repeatedKeysInMainGroup || d->strayCarriageReturn)
        return false;
    gsize count = 0;
    gchar** keys = g_key_file_get_keys(d->keyFile, mainGroup(), &count, nullptr);
    bool escapesValid = true;
    for (gsize i = 0; keys && i < count && escapesValid; ++i) {
        GError* error = nullptr;
        // The value itself is of no interest: reading it makes GKeyFile decode the escapes and
        // report a bad one.
        gchar* value = g_key_file_get_string(d->keyFile, mainGroup(), keys[i], &error);
        g_free(value);
        if (error && g_error_matches(error, G_KEY_FILE_ERROR, G_KEY_FILE_ERROR_INVALID_VALUE)) {
            // "\;" is an escape of lists only; a list that reads cleanly is fine.
            g_clear_error(&error);
            // "a\;b;" fails as a string but reads as a list with the single item "a;b", so the key
            // passes.
            gchar** list = g_key_file_get_string_list(d->keyFile, mainGroup(), keys[i], nullptr, &error);
            g_strfreev(list);
            escapesValid =
                !(error && g_error_matches(error, G_KEY_FILE_ERROR, G_KEY_FILE_ERROR_INVALID_VALUE));
        }
        g_clear_error(&error);
    }
    g_strfreev(keys);
    if (!escapesValid)
        return false;
    if (string(QStringLiteral("Type")) != QStringLiteral("Application"))
        return false;
    // Exec must be present, parse by shell rules and give at least one argument.
    const std::optional<QStringList> arguments = execArguments();
    if (!arguments || arguments->isEmpty())
        return false;
    // A missing Hidden is accepted, and so is true; only a value that is no boolean makes the
    // entry invalid.
    bool hiddenInvalid = false;
    boolean(QStringLiteral("Hidden"), &hiddenInvalid);
    return !hiddenInvalid;
}

bool TQDesktopEntry::hasKey(const QString& key) const {
    return g_key_file_has_key(d->keyFile, mainGroup(), keyBytes(key).constData(), nullptr);
}

std::optional<QString> TQDesktopEntry::string(const QString& key) const {
    return takeString(g_key_file_get_string(d->keyFile, mainGroup(), keyBytes(key).constData(), nullptr));
}

std::optional<QString> TQDesktopEntry::localizedString(const QString& key) const {
    // With a null locale GLib uses the current one and falls back to the untranslated value.
    return takeString(
        g_key_file_get_locale_string(d->keyFile, mainGroup(), keyBytes(key).constData(), nullptr, nullptr));
}

std::optional<QStringList> TQDesktopEntry::stringList(const QString& key) const {
    gsize count = 0;
    gchar** values =
        g_key_file_get_string_list(d->keyFile, mainGroup(), keyBytes(key).constData(), &count, nullptr);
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
    // Asked first because GLib reports an error for a missing key too; this way isInvalid is set
    // only for a key that is there with an unusable value.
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
    if (!exec)
        return std::nullopt;
    gint argc = 0;
    gchar** argv = nullptr;
    if (!g_shell_parse_argv(exec->toUtf8().constData(), &argc, &argv, nullptr))
        return std::nullopt;
    QStringList arguments;
    // Turns "%%" back into "%" after the split. Field codes such as "%f" stay in the list as they
    // are.
    for (gint i = 0; i < argc; ++i)
        arguments.append(QString::fromUtf8(argv[i]).replace(QStringLiteral("%%"), QStringLiteral("%")));
    g_strfreev(argv);
    return arguments;
}

void TQDesktopEntry::setString(const QString& key, const QString& value) {
    // GLib creates the group when it is missing, which is how an entry from create gets its main
    // group, and escapes the value, so callers pass plain text.
    g_key_file_set_string(d->keyFile, mainGroup(), keyBytes(key).constData(), value.toUtf8().constData());
}

void TQDesktopEntry::setBoolean(const QString& key, bool value) {
    g_key_file_set_boolean(d->keyFile, mainGroup(), keyBytes(key).constData(), value ? TRUE : FALSE);
}

void TQDesktopEntry::removeKey(const QString& key) {
    // The error is not asked for, so removing a key that is absent has no effect.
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
    // An empty argument must be written as a pair of quotes, or it would vanish between the spaces
    // of the line.
    const bool needsQuotes =
        argument.isEmpty() || std::any_of(argument.cbegin(), argument.cend(),
                                          [](QChar c) { return reservedExecCharacters.contains(c); });
    if (!needsQuotes)
        return argument;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        // These four keep a special meaning inside double quotes, so a$b becomes "a\$b".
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
    // Doubled last, over the whole line, so that no argument is taken for a field code: "50% off"
    // is written as "50%% off", and execArguments gives "50% off" back.
    return quoted.join(QLatin1Char(' ')).replace(QStringLiteral("%"), QStringLiteral("%%"));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/TQSystemItem.h"

#include <cerrno>

#include <QCborArray>
#include <QCborMap>
#include <QFile>
#include <QHash>

#include "core/TQConveniences.h"
#include "core/TQFileManager.h"
#include "core/TQWorkspace.h"

// Holds a login entry as a plain value and moves it between the file system, memory and a CBOR
// archive. The constructor and copy() consult the file manager and the workspace, so their missing
// flag and icon reflect the moment of the call, whereas decode() takes over what encode() stored.
// Both archive directions go through the same keys and the same narrowing to 32 bits. Equality and
// qHash() rest on the same four fields and have to change together.
TQ_DEFINE_LOGGER(TQSystemItem)

namespace {

// Only the last extension is looked at, and case counts: "Mail.app" becomes "Mail", while
// "Mail.App" and "Mail.app.txt" stay as they are.
QString niceNameOf(const QString& displayName) {
    const qsizetype dot = displayName.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0 && QStringView(displayName).mid(dot + 1) == QLatin1String("app"))
        return displayName.left(dot);
    return displayName;
}

// Keeps the low 32 bits and reads them as a signed number: 4294967297 becomes 1, and 2147483648
// becomes -2147483648.
qint32 low32(qint64 value) {
    return qint32(quint32(quint64(value) & 0xffffffffu));
}

// An archive from another writer may hold a number as a floating-point value; one that is not finite or
// lies beyond 64 bits has no integer value and reads as 0, like any other value that is not a number.
qint64 integerOf(const QCborValue& value) {
    if (value.isInteger())
        return value.toInteger();
    const double number = value.toDouble();
    // Written as a negated range check because NaN fails both comparisons and so ends up here as
    // well. The upper bound is exclusive, since 2^63 itself does not fit into a qint64.
    if (!(number >= -0x1p63 && number < 0x1p63))
        return 0;
    // The fraction is cut off towards zero: 2.9 gives 2 and -2.9 gives -2.
    return qint64(number);
}

} // namespace

TQSystemItem::TQSystemItem(TQItemsProviding* provider, const QString& path,
                           const std::optional<QString>& displayName,
                           const std::optional<QString>& iconImage) {
    TQ_LOG_DEBUG(QStringLiteral("Initializing with path %1, name %2...")
                     .arg(path, displayName.value_or(QStringLiteral("(null)"))));
    m_provider = provider;
    m_fullPath = path;
    m_displayName = displayName ? *displayName : tq::workspace()->displayNameAtPath(path);
    m_niceDisplayName = niceNameOf(m_displayName);
    m_isMissing = !tq::fileManager()->fileExistsAtPath(path);
    m_startupMode = 0;
    // For a missing file even an icon passed by the caller is left out.
    if (!m_isMissing)
        m_iconImage = iconImage ? *iconImage : tq::workspace()->iconNameForFile(path);
}

TQSystemItem TQSystemItem::ignorableItem() const {
    TQSystemItem ignorable = *this;
    // Only the path is filled in; names, icon and missing flag remain those of the original entry.
    // The reference holds file-system bytes, hence decodeName() instead of a plain string
    // conversion.
    if (m_fullPath.isEmpty())
        ignorable.setFullPath(QFile::decodeName(m_reference));
    return ignorable;
}

TQSystemItem TQSystemItem::copy() const {
    TQ_LOG_DEBUG(QStringLiteral("Creating a copy of %1...").arg(m_displayName));
    // No icon is passed, so the constructor looks it up again. The display name is passed and
    // therefore kept, but a nice name set by hand is replaced by the one derived from it.
    TQSystemItem result(m_provider, m_fullPath, m_displayName);
    result.m_startupMode = m_startupMode;
    result.m_startupDelay = m_startupDelay;
    result.m_launchOptions = m_launchOptions;
    result.m_action = m_action;
    result.m_reference = m_reference;
    return result;
}

QCborValue TQSystemItem::encode() const {
    QCborMap archive;
    archive.insert(FullPathKey, m_fullPath);
    archive.insert(DisplayNameKey, m_displayName);
    archive.insert(NiceDisplayNameKey, m_niceDisplayName);
    archive.insert(IconImageKey, m_iconImage);
    // A value beyond 32 bits does not survive the archive: 4294967301 is stored as 5.
    archive.insert(StartupModeKey, low32(m_startupMode));
    archive.insert(ActionKey, low32(m_action));
    archive.insert(IsMissingKey, m_isMissing);
    archive.insert(StartupDelayKey, low32(m_startupDelay));
    // An absent key decodes to an empty list or string, so leaving out empty options loses
    // nothing.
    if (!m_launchOptions.arguments.isEmpty())
        archive.insert(ArgumentsKey, QCborArray::fromStringList(m_launchOptions.arguments));
    if (!m_launchOptions.environment.isEmpty())
        archive.insert(EnvironmentKey, QCborArray::fromStringList(m_launchOptions.environment));
    if (!m_launchOptions.workingFolder.isEmpty())
        archive.insert(WorkingFolderKey, m_launchOptions.workingFolder);
    TQ_LOG_DEBUG(QStringLiteral("Encoding %1 with %2...")
                     .arg(m_displayName, QCborValue(archive).toDiagnosticNotation()));
    return archive;
}

std::optional<TQSystemItem> TQSystemItem::decode(const QCborValue& archive) {
    TQ_LOG_DEBUG(QStringLiteral("Initializing with decorer %1...").arg(archive.toDiagnosticNotation()));
    // This is the only reason for refusal. A key that is absent or has the wrong type gives an
    // empty string, 0 or false, and the record is still returned.
    if (!archive.isMap())
        return std::nullopt;
    const QCborMap map = archive.toMap();
    TQSystemItem item;
    item.m_fullPath = map.value(FullPathKey).toString();
    item.m_displayName = map.value(DisplayNameKey).toString();
    item.m_niceDisplayName = map.value(NiceDisplayNameKey).toString();
    item.m_iconImage = map.value(IconImageKey).toString();
    item.m_startupMode = low32(integerOf(map.value(StartupModeKey)));
    item.m_action = low32(integerOf(map.value(ActionKey)));
    item.m_isMissing = map.value(IsMissingKey).toBool();
    item.m_startupDelay = low32(integerOf(map.value(StartupDelayKey)));
    // Elements that are not strings are skipped and the others keep their order; a value that is
    // not an array gives an empty list.
    const auto strings = [&map](const QString& key) {
        QStringList list;
        for (const QCborValue& value : map.value(key).toArray()) {
            if (value.isString())
                list.append(value.toString());
        }
        return list;
    };
    // The values are matched by position, so their order has to follow the fields of
    // TQLaunchOptions.
    item.m_launchOptions = {strings(ArgumentsKey), strings(EnvironmentKey),
                            map.value(WorkingFolderKey).toString()};
    return item;
}

// Startup delay and launch options are not compared either: two records that differ only in a
// delay of 0 and 30 seconds are equal.
bool TQSystemItem::operator==(const TQSystemItem& other) const {
    return m_displayName == other.m_displayName && m_fullPath == other.m_fullPath &&
           m_startupMode == other.m_startupMode && m_action == other.m_action;
}

QString TQSystemItem::description() const {
    return QStringLiteral("%1 <TQSystemItem: 0x%2>").arg(m_displayName, QString::number(quintptr(this), 16));
}

bool TQSystemItem::isDawnly() const {
    return m_displayName.contains(QLatin1String("dawnly"), Qt::CaseInsensitive);
}

QUrl TQSystemItem::fullPathURL() const {
    return m_fullPath.isEmpty() ? QUrl() : QUrl::fromLocalFile(m_fullPath);
}

std::optional<QString> TQSystemItem::localizedDescription() const {
    if (m_fullPath.isEmpty())
        return std::nullopt;
    return localizedDescriptionFromURL(fullPathURL());
}

std::optional<QString> TQSystemItem::localizedDescriptionFromURL(const QUrl& url) {
    if (url.isEmpty() || !url.isLocalFile())
        return std::nullopt;
    const QString path = url.toLocalFile();
    if (!tq::fileManager()->fileExistsAtPath(path))
        return std::nullopt;
    const QString kind = tq::workspace()->kindStringForPath(path);
    // A kind that cannot be determined is logged, unlike the silent returns above. ENODATA is a
    // fixed number for the message, not an error read from a call.
    if (kind.isEmpty()) {
        TQ_LOG_WARN(QStringLiteral("Couldn't get description for %1, error was %2!")
                        .arg(url.toString(), QString::number(ENODATA)));
        return std::nullopt;
    }
    return kind;
}

// Changes the name and path that equality and qHash() use, so a record must not be invalidated
// while it is a key in a hash container. Launch options and the missing flag also stay.
void TQSystemItem::invalidate() {
    TQ_LOG_DEBUG(QStringLiteral("Invalidating..."));
    m_displayName.clear();
    m_niceDisplayName.clear();
    m_fullPath.clear();
    m_iconImage.clear();
    m_provider = nullptr;
    m_reference.clear();
}

// Uses just the fields that operator== compares, so equal records get equal hashes. Adding a field
// here that is not compared there would break lookups in hash containers.
size_t qHash(const TQSystemItem& item, size_t seed) {
    return qHash(item.displayName(), seed) ^ qHash(item.fullPath(), seed) ^ size_t(item.startupMode()) ^
           size_t(item.action());
}

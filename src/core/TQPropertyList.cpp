// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TQPropertyList.h"

#include <utility>

#include <plist/plist.h>

#include <QDateTime>
#include <QFile>
#include <QVariantList>

namespace {

// Turns XML property lists into QVariant trees, using libplist for the parsing. The bytes first
// pass a chain of checks on the raw text; only then does the parser build its node tree, which is
// copied recursively into Qt values and freed. The file reader feeds the dictionary reader, which
// feeds the general one, so each entry point goes through the same checks. A failure gives
// nullopt, with the reason in the error string when the caller passed one; success leaves that
// string untouched.
void setError(QString* error, const QString& text) {
    if (error)
        *error = text;
}

// Counts how deeply containers nest without parsing, so a hostile document never reaches the parser's
// recursion. The count never falls below what the parser sees: a closing tag inside a comment, a character
// data section, a processing instruction or a declaration closes nothing, so it is not counted there
// (taking each such part at its widest), while every opening tag is, and no count goes below zero.
int containerDepth(const QByteArray& xml) {
    // "<!" is also the beginning of the comment and character data openers, so it has to be tried
    // last; otherwise a comment would seem to end at its first '>'.
    const std::pair<const char*, const char*> inert[] = {
        {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}, {"<!", ">"}};
    int depth = 0;
    int deepest = 0;
    // Offset just past the inert part. In "<dict><!--</dict>--><array>" the comment ends at 20, so
    // the closing tag at 10 is ignored and the result is 2.
    qsizetype inertUntil = 0;
    for (qsizetype i = xml.indexOf('<'); i >= 0; i = xml.indexOf('<', i + 1)) {
        const QByteArrayView rest = QByteArrayView(xml).sliced(i);
        if (i >= inertUntil) {
            for (const auto& [start, end] : inert) {
                if (rest.startsWith(start)) {
                    const qsizetype stop = xml.indexOf(end, i + qsizetype(qstrlen(start)));
                    // A part that is never closed makes the rest of the document inert, so no
                    // later closing tag lowers the count.
                    inertUntil = stop < 0 ? xml.size() : stop + qsizetype(qstrlen(end));
                    break;
                }
            }
        }
        const bool closing = rest.startsWith("</");
        const QByteArrayView name = rest.sliced(closing ? 2 : 1);
        if (!name.startsWith("dict") && !name.startsWith("array"))
            continue;
        if (closing) {
            // Stopping at zero keeps a stray closing tag from hiding a later opening one:
            // "</dict><dict>" still gives 1.
            if (i >= inertUntil)
                depth = qMax(0, depth - 1);
            continue;
        }
        const qsizetype end = xml.indexOf('>', i);
        // An empty container such as <dict/> has no closing tag to pair with, so it must not raise
        // the depth.
        const bool selfClosing = end > 0 && xml.at(end - 1) == '/';
        if (!selfClosing)
            deepest = qMax(deepest, ++depth);
    }
    return deepest;
}

// An internal subset, where a document can declare its own entities, shows as a '[' before the
// first '>' after the DOCTYPE. A '[' further down is plain content. Without any '>' a '[' alone is
// enough to reject.
bool hasInternalSubset(const QByteArray& xml) {
    const qsizetype doctype = xml.indexOf("<!DOCTYPE");
    if (doctype < 0)
        return false;
    const qsizetype bracket = xml.indexOf('[', doctype);
    const qsizetype end = xml.indexOf('>', doctype);
    return bracket >= 0 && (end < 0 || bracket < end);
}

// Declared ahead because the container converters and toVariant() call each other.
QVariant toVariant(plist_t node);

// A null value marks the end of the iteration. Each key is a copy that must be freed here, while
// the values still belong to the tree. The map sorts its keys, so the document's order is lost.
QVariant dictionaryToVariant(plist_t node) {
    QVariantMap map;
    plist_dict_iter iter = nullptr;
    plist_dict_new_iter(node, &iter);
    char* key = nullptr;
    plist_t value = nullptr;
    for (plist_dict_next_item(node, iter, &key, &value); value;
         plist_dict_next_item(node, iter, &key, &value)) {
        map.insert(QString::fromUtf8(key), toVariant(value));
        free(key);
        key = nullptr;
    }
    free(iter);
    return map;
}

// The items are borrowed from the tree, so nothing is freed here.
QVariant arrayToVariant(plist_t node) {
    QVariantList list;
    const uint32_t count = plist_array_get_size(node);
    for (uint32_t i = 0; i < count; ++i)
        list.append(toVariant(plist_array_get_item(node, i)));
    return list;
}

QVariant stringToVariant(plist_t node) {
    char* text = nullptr;
    plist_get_string_val(node, &text);
    const QString value = QString::fromUtf8(text);
    free(text);
    return value;
}

QVariant dataToVariant(plist_t node) {
    char* bytes = nullptr;
    uint64_t length = 0;
    plist_get_data_val(node, &bytes, &length);
    // The length is passed explicitly because the data may contain zero bytes; the bytes are
    // copied, so the buffer can be freed next.
    const QByteArray value(bytes, qsizetype(length));
    free(bytes);
    return value;
}

QVariant dateToVariant(plist_t node) {
    int32_t seconds = 0;
    int32_t micros = 0;
    plist_get_date_val(node, &seconds, &micros);
    // Property-list dates count from 2001-01-01 00:00:00 UTC.
    const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    // Widening before the multiplication avoids a 32-bit overflow. 86400 seconds and 500000
    // microseconds add 86400500 ms, giving 2001-01-02 00:00:00.500 UTC.
    return reference.addMSecs(qint64(seconds) * 1000 + micros / 1000);
}

QVariant toVariant(plist_t node) {
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return bool(value);
    }
    case PLIST_UINT: {
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        // Numbers that fit are handed out as signed; only those above 9223372036854775807 stay
        // unsigned.
        return value <= uint64_t(std::numeric_limits<qint64>::max()) ? QVariant(qint64(value))
                                                                     : QVariant(quint64(value));
    }
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return value;
    }
    case PLIST_STRING:
        return stringToVariant(node);
    case PLIST_ARRAY:
        return arrayToVariant(node);
    case PLIST_DICT:
        return dictionaryToVariant(node);
    case PLIST_DATE:
        return dateToVariant(node);
    case PLIST_DATA:
        return dataToVariant(node);
    // A node of any other kind becomes an invalid QVariant, and its container still keeps the
    // entry.
    default:
        return {};
    }
}

} // namespace

// The size check comes first, so the scans after it handle at most 262144 bytes.
bool TQPropertyList::isAcceptable(const QByteArray& xml, QString* error) {
    if (xml.size() > MaximumSize) {
        setError(error, QStringLiteral("larger than %1 bytes").arg(MaximumSize));
        return false;
    }
    if (xml.trimmed().isEmpty()) {
        setError(error, QStringLiteral("empty"));
        return false;
    }
    // XML has no NUL character, and the parser stops the process on a string that holds one.
    if (xml.contains('\0')) {
        setError(error, QStringLiteral("holds a NUL byte"));
        return false;
    }
    if (hasInternalSubset(xml)) {
        setError(error, QStringLiteral("document type with an internal subset"));
        return false;
    }
    // 32 levels pass and 33 do not. toVariant() recurses once per level as well, so this also
    // bounds the recursion here.
    if (containerDepth(xml) > MaximumDepth) {
        setError(error, QStringLiteral("nested deeper than %1 levels").arg(MaximumDepth));
        return false;
    }
    return true;
}

std::optional<QVariant> TQPropertyList::fromXml(const QByteArray& xml, QString* error) {
    if (!isAcceptable(xml, error))
        return std::nullopt;
    plist_t root = nullptr;
    // The cast cannot truncate, since isAcceptable() has capped the size.
    plist_from_xml(xml.constData(), uint32_t(xml.size()), &root);
    if (!root) {
        setError(error, QStringLiteral("not an XML property list"));
        return std::nullopt;
    }
    QVariant value = toVariant(root);
    plist_free(root);
    return value;
}

std::optional<QVariantMap> TQPropertyList::dictionaryFromXml(const QByteArray& xml, QString* error) {
    const std::optional<QVariant> value = fromXml(xml, error);
    if (!value)
        return std::nullopt;
    // A well-formed list whose root is an array or a single value ends here.
    if (value->typeId() != QMetaType::QVariantMap) {
        setError(error, QStringLiteral("not a dictionary"));
        return std::nullopt;
    }
    return value->toMap();
}

std::optional<QVariantMap> TQPropertyList::dictionaryFromFile(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, file.errorString());
        return std::nullopt;
    }
    // One byte more than allowed tells a file that is too large without reading all of it.
    const QByteArray xml = file.read(MaximumSize + 1);
    return dictionaryFromXml(xml, error);
}

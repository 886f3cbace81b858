// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TQTerminalText.h"

#include <algorithm>

namespace {

// The escapes C gives a name; the other control characters are shown by their number.
char namedEscape(char16_t c) {
    switch (c) {
    case u'\a':
        return 'a';
    case u'\b':
        return 'b';
    case u'\t':
        return 't';
    case u'\n':
        return 'n';
    case u'\v':
        return 'v';
    case u'\f':
        return 'f';
    case u'\r':
        return 'r';
    case 0x1b:
        return 'e';
    default:
        return 0;
    }
}

// C0, DEL and C1: the C1 range holds the one-character forms of the terminal's control sequences.
bool isControl(char16_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

} // namespace

QString TQTerminalText::visible(const QString& text) {
    const bool clean =
        std::none_of(text.cbegin(), text.cend(), [](QChar c) { return isControl(c.unicode()); });
    if (clean)
        return text;
    QString result;
    result.reserve(text.size() + 8);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (const char name = namedEscape(u)) {
            result += QLatin1Char('\\') + QLatin1Char(name);
        } else if (isControl(u)) {
            result += QStringLiteral("\\x%1").arg(uint(u), 2, 16, QLatin1Char('0'));
        } else {
            result += c;
        }
    }
    return result;
}

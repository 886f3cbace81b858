// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// Tells English from the translation in a text a user reads: the words of the English sources of a .ts
// file and of an English word list that none of its translations uses are English, so a text holding one
// was not translated, whether the translation is missing or the text never went through the translator.
class TQEnglishWords {
public:
    // Reads the sources and translations of `tsFile` and the English words of the system's word list;
    // `sameInBoth` are words a translation may keep although no translation happens to use them yet
    // (names, keys).
    TQEnglishWords(const QString& tsFile, const QStringList& sameInBoth);

    static inline const QString WordList = QStringLiteral("/usr/share/dict/american-english");

    bool isValid() const { return m_valid; }
    // The English words of `text`, paths and placeholders left out; empty for a translated text.
    QStringList wordsIn(const QString& text) const;

private:
    QSet<QString> m_english;
    bool m_valid = false;
};

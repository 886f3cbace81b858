// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TQEnglishWords.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

QStringList wordsOf(QString text) {
    // A path or an address names a file, in no language; so does an option or a key such as "--json".
    static const QRegularExpression named(QStringLiteral("\\S*[/~]\\S*|--?[\\w-]+|\\b\\w+=\\S*"));
    text.replace(named, QStringLiteral(" "));
    static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
    QStringList words;
    for (const QRegularExpressionMatch& match : word.globalMatch(text))
        words.append(match.captured().toLower());
    return words;
}

// Words of every English sentence, so that a text written in the code outside the translator is caught
// even when no translated text happens to hold them.
const char* const CommonWords[] = {
    "the",   "and",   "not",   "for",    "with",  "from",  "this",   "that",  "are",   "was",    "has",
    "have",  "will",  "can",   "cannot", "could", "would", "should", "its",   "into",  "when",   "which",
    "there", "here",  "none",  "all",    "any",   "yes",   "open",   "close", "add",   "remove", "delete",
    "item",  "items", "error", "errors", "file",  "files", "folder", "name",  "login", "start",  "show"};

} // namespace

TQEnglishWords::TQEnglishWords(const QString& tsFile, const QStringList& sameInBoth) {
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QSet<QString> translated;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            for (const QString& word : wordsOf(xml.readElementText()))
                m_english.insert(word);
        } else if (xml.name() == QLatin1String("translation") || xml.name() == QLatin1String("numerusform")) {
            for (const QString& word : wordsOf(xml.readElementText(QXmlStreamReader::IncludeChildElements)))
                translated.insert(word);
        }
    }
    const qsizetype fromSources = m_english.size();
    for (const char* word : CommonWords)
        m_english.insert(QString::fromLatin1(word));
    QFile list(WordList);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // Proper names and possessives say nothing about the language of a sentence.
    static const QRegularExpression plain(QStringLiteral("^[a-z]{3,}$"));
    qsizetype listed = 0;
    while (!list.atEnd()) {
        const QString word = QString::fromUtf8(list.readLine()).trimmed();
        if (plain.match(word).hasMatch()) {
            m_english.insert(word);
            ++listed;
        }
    }
    m_valid = fromSources > 100 && listed > 10000;
    for (const QString& word : translated)
        m_english.remove(word);
    for (const QString& word : sameInBoth)
        m_english.remove(word.toLower());
}

QStringList TQEnglishWords::wordsIn(const QString& text) const {
    QStringList found;
    for (const QString& word : wordsOf(text)) {
        if (m_english.contains(word) && !found.contains(word))
            found.append(word);
    }
    return found;
}

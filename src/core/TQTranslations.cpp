// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TQTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Installs the translation `name`_`language` from `folder`; the translator falls back from "de_AT" to
// "de" by itself.
bool installTranslation(const QString& name, const QString& language, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name + QLatin1Char('_') + language, folder)) {
        QCoreApplication::installTranslator(translator);
        return true;
    }
    delete translator;
    return false;
}

} // namespace

void TQTranslations::install() {
    // The first of the session's languages that Dawnly speaks; English, the language of the texts
    // themselves, ends the search. Qt's own texts (standard buttons, the line editor's menu) follow in the
    // same language, where the distribution installed them, so that a window never mixes two languages.
    for (QString language : QLocale().uiLanguages()) {
        if (language == QLatin1String("C") || language.startsWith(QLatin1String("en")))
            return;
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (installTranslation(QStringLiteral("dawnly"), language, QString::fromLatin1(ResourceFolder))) {
            installTranslation(QStringLiteral("qtbase"), language,
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return;
        }
    }
}

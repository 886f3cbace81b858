// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Dawnly's texts, and Qt's own, in the language of the session: the languages of LANGUAGE in their order,
// else those of LC_ALL, LC_MESSAGES or LANG; English where no translation is found.
class TQTranslations {
public:
    // Loads the translations into the running application; call once, after it has been created.
    static void install();
    // Where the compiled translations live among the resources.
    static constexpr const char* ResourceFolder = ":/i18n";
};

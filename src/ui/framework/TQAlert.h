// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What an alert asks: its look, texts, buttons (the first is the default) and an optional check box.
struct TQAlert {
    // About: Dawnly speaks of itself, under its own icon.
    enum class Style { Informational, Warning, Critical, About };

    // How the user closed an alert: the index of the button, and whether the check box was ticked.
    struct Answer {
        int button = -1;
        bool suppressed = false;
    };

    Style style = Style::Informational;
    QString message;
    QString informativeText;
    QStringList buttons;
    // Empty for no check box.
    QString suppressionText;
    // Extra text the user can unfold (a crash report).
    QString detailedText;
};

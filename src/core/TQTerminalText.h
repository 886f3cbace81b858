// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Text from outside (file names, entry names, stored names, paths) as a terminal is to show it: a name
// with a line break or an escape sequence could otherwise fake a line of the output or drive the terminal.
class TQTerminalText {
public:
    TQTerminalText() = delete;

    // `text` with every control character made visible, as `ls` and `systemctl` show them: "\n", "\t",
    // "\e" and the like, "\xNN" for the others. A backslash stays as it is, so that text shown once can
    // pass the output's last check again unchanged.
    static QString visible(const QString& text);
};

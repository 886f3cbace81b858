// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <glib.h>

// An entry's Exec line read as the desktop's launcher reads it: its field codes filled, then split into
// arguments with the shell's quoting; and the TryExec check that comes before it.
class TQExecLine {
public:
    // The Exec line with its field codes filled as GIO fills them when it opens an entry without files.
    static std::string expandFieldCodes(GKeyFile* keys, const char* exec, const char* path);
    // `line` split into `arguments` (and their `count`, when asked) with the shell's quoting; false with
    // `error` set when the quoting is broken.
    static bool split(const char* line, gint* count, GStrv* arguments, GError** error);
    // Whether a TryExec of `program` keeps an entry from starting: it names a program that is not installed.
    static bool tryExecFails(const char* program);
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/desktopentry/TQExecLine.h"

namespace {

// Quoting keeps a value with spaces in one piece when the line is split later: My App goes in as
// 'My App'.
void appendQuoted(std::string& line, const char* text) {
    g_autofree char* quoted = g_shell_quote(text);
    line += quoted;
}

} // namespace

std::string TQExecLine::expandFieldCodes(GKeyFile* keys, const char* exec, const char* path) {
    std::string line;
    for (const char* p = exec; *p; ++p) {
        // A lone % at the end is copied as it stands; stepping past it would carry the loop beyond
        // the terminating NUL.
        if (p[0] != '%' || p[1] == '\0') {
            line += *p;
            continue;
        }
        ++p;
        // Both characters are consumed here, so %%i yields a literal %i that is not expanded
        // again.
        if (*p == '%') {
            line += '%';
        } else if (*p == 'i') {
            g_autofree char* icon =
                g_key_file_get_locale_string(keys, G_KEY_FILE_DESKTOP_GROUP, "Icon", nullptr, nullptr);
            if (icon) {
                line += "--icon ";
                appendQuoted(line, icon);
            }
        } else if (*p == 'c') {
            g_autofree char* name =
                g_key_file_get_locale_string(keys, G_KEY_FILE_DESKTOP_GROUP, "Name", nullptr, nullptr);
            if (name)
                appendQuoted(line, name);
        } else if (*p == 'k') {
            appendQuoted(line, path);
        }
        // The file and URL codes have nothing to stand for; the deprecated codes are dropped.
    }
    return line;
}

bool TQExecLine::split(const char* line, gint* count, GStrv* arguments, GError** error) {
    // A line without any words fails as well, with G_SHELL_ERROR_EMPTY_STRING.
    return g_shell_parse_argv(line, count, arguments, error);
}

bool TQExecLine::tryExecFails(const char* program) {
    // An empty value sets no condition, so the entry may start.
    if (!*program)
        return false;
    g_autofree char* found = g_find_program_in_path(program);
    return !found;
}

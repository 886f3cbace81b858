// SPDX-License-Identifier: GPL-3.0-or-later
// A program for tests that records how it was started: its pid, session and process group, blocked and
// ignored signals, arguments, working folder, environment, where its standard streams lead and its open
// descriptors above 2, into DAWNLY_RECORD_DIR/<pid>.record (written whole, then renamed). With
// DAWNLY_RECORD_SAY=text it writes the text to its standard output and error; with
// DAWNLY_RECORD_SLEEP=seconds it stays alive that long afterwards.

#include <cstdio>
#include <cstdlib>
#include <string>

#include <dirent.h>
#include <unistd.h>

extern char** environ;

namespace {

std::string escaped(const char* text) {
    std::string out;
    for (const char* p = text; *p; ++p) {
        if (*p == '\\')
            out += "\\\\";
        else if (*p == '\n')
            out += "\\n";
        else
            out += *p;
    }
    return out;
}

std::string openDescriptors() {
    std::string out;
    DIR* folder = opendir("/proc/self/fd");
    if (!folder)
        return out;
    while (const dirent* entry = readdir(folder)) {
        const int fd = std::atoi(entry->d_name);
        if (entry->d_name[0] == '.' || fd <= 2 || fd == dirfd(folder))
            continue;
        out += "fd=" + std::to_string(fd) + "\n";
    }
    closedir(folder);
    return out;
}

// The blocked and the ignored signals, as the kernel lists them in hexadecimal.
std::string signalMasks() {
    std::string out;
    FILE* status = std::fopen("/proc/self/status", "re");
    if (!status)
        return out;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        const std::string text(line);
        if (text.rfind("SigBlk:", 0) == 0)
            out += "sigblk=" + text.substr(text.find_first_not_of(" \t", 7));
        else if (text.rfind("SigIgn:", 0) == 0)
            out += "sigign=" + text.substr(text.find_first_not_of(" \t", 7));
    }
    std::fclose(status);
    return out;
}

std::string linkTarget(const std::string& path) {
    char target[4096];
    const ssize_t length = readlink(path.c_str(), target, sizeof target - 1);
    return length > 0 ? std::string(target, static_cast<size_t>(length)) : std::string("closed");
}

} // namespace

int main(int argc, char** argv) {
    const char* folder = std::getenv("DAWNLY_RECORD_DIR");
    if (!folder)
        return 2;
    std::string record = openDescriptors();
    record += "pid=" + std::to_string(getpid()) + "\n";
    record += "sid=" + std::to_string(getsid(0)) + "\n";
    record += "pgid=" + std::to_string(getpgid(0)) + "\n";
    record += signalMasks();
    for (int fd = 0; fd <= 2; ++fd)
        record += "stream=" + escaped(linkTarget("/proc/self/fd/" + std::to_string(fd)).c_str()) + "\n";
    for (int i = 0; i < argc; ++i)
        record += "arg=" + escaped(argv[i]) + "\n";
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd))
        record += "cwd=" + escaped(cwd) + "\n";
    for (char** entry = environ; *entry; ++entry)
        record += "env=" + escaped(*entry) + "\n";

    const std::string base = std::string(folder) + "/" + std::to_string(getpid());
    const std::string temporary = base + ".tmp";
    FILE* file = std::fopen(temporary.c_str(), "we");
    if (!file)
        return 3;
    std::fwrite(record.data(), 1, record.size(), file);
    if (std::fclose(file) != 0 || std::rename(temporary.c_str(), (base + ".record").c_str()) != 0)
        return 4;
    if (const char* text = std::getenv("DAWNLY_RECORD_SAY")) {
        std::printf("%s (out)\n", text);
        std::fflush(stdout);
        std::fprintf(stderr, "%s (error)\n", text);
    }
    if (const char* seconds = std::getenv("DAWNLY_RECORD_SLEEP"))
        sleep(static_cast<unsigned>(std::atoi(seconds)));
    return 0;
}

// A program for tests that records how it was started: its pid, arguments, working folder, environment
// and open descriptors above 2, into DAWNLY_RECORD_DIR/<pid>.record (written whole, then renamed). With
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

} // namespace

int main(int argc, char** argv) {
    const char* folder = std::getenv("DAWNLY_RECORD_DIR");
    if (!folder)
        return 2;
    std::string record = openDescriptors();
    record += "pid=" + std::to_string(getpid()) + "\n";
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
    if (const char* seconds = std::getenv("DAWNLY_RECORD_SLEEP"))
        sleep(static_cast<unsigned>(std::atoi(seconds)));
    return 0;
}

#include "shell/progress_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace kr {
namespace {

std::string Reason(int error) { return std::system_category().message(error); }


// rename() that fails with EEXIST instead of replacing what lies at `to`.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL) return errno;
    // A file system without the flag: check, then rename; a race here can only lose a name, not a file's bytes.
    struct stat taken{};
    if (::lstat(to.c_str(), &taken) == 0) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

ui::FileRead ReadProgressFile(const std::filesystem::path& file) { return ui::ReadRegularFile(file, kProgressFileLimit); }

std::string ReplaceProgressFile(const std::filesystem::path& file, const std::string& text)
{
    return ui::ReplaceFile(file, text);
}

MovedAside MoveAside(const std::filesystem::path& file)
{
    MovedAside result;
    for (int number = 0; number < 10; ++number) {
        std::filesystem::path to = file;
        to += number == 0 ? std::string(".bak") : ".bak." + std::to_string(number);
        const int error = RenameNoReplace(file, to);
        if (error == 0) {
            result.to = to;
            return result;
        }
        if (error == ENOENT) return result;
        if (error != EEXIST) {
            result.error = Reason(error);
            return result;
        }
    }
    result.error = Reason(EEXIST);
    return result;
}

}  // namespace kr

#include "ui/user_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "ui/file_io.h"

namespace kr::ui {
namespace {

std::optional<std::filesystem::path> Absolute(const char* text)
{
    if (!text || !*text) return std::nullopt;
    std::filesystem::path path(text);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

std::string Failure(const std::filesystem::path& folder, int error)
{
    return folder.string() + ": " + std::strerror(error);
}

}  // namespace

std::optional<std::filesystem::path> UserFolder(const char* xdgDataHome, const char* home)
{
    if (const auto data = Absolute(xdgDataHome)) return *data / "kruszarka";
    if (const auto user = Absolute(home)) return *user / ".local" / "share" / "kruszarka";
    return std::nullopt;
}

EnteredFolder EnterFolder(const std::filesystem::path& folder)
{
    EnteredFolder entered;
    std::filesystem::path path;
    for (const std::filesystem::path& part : folder.lexically_normal()) {
        path /= part;
        if (part.empty() || path == path.root_path()) continue;
        if (::mkdir(path.c_str(), 0700) == 0) entered.made = true;
        else if (errno == EEXIST) entered.made = false;
        else return {Failure(path, errno)};
    }
    // The folder is opened without following a link and entered through that same handle, so what was
    // checked is what the game works in.
    const Descriptor handle{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
    if (!handle.valid()) {
        const int error = errno;
        struct stat link {};
        if (::lstat(folder.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
            return {folder.string() + ": to dowiązanie symboliczne, a nie folder"};
        return {Failure(folder, error)};
    }
    struct stat status {};
    if (::fstat(handle.get(), &status) != 0) return {Failure(folder, errno)};
    if (status.st_uid != ::geteuid()) return {folder.string() + ": należy do innego użytkownika"};
    // The player's progress is nobody else's business, whoever made the folder open to others.
    if ((status.st_mode & 077) != 0 && ::fchmod(handle.get(), 0700) != 0) return {Failure(folder, errno)};
    if (::fchdir(handle.get()) != 0) return {Failure(folder, errno)};
    return entered;
}

}  // namespace kr::ui

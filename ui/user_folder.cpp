/*
 * Finds the game's data and config folders from XDG variables or the home folder, and creates,
 * opens and checks a folder the player owns before the game works in it. OpenOwnFolder makes each
 * missing part of the path, then opens the final folder without following a link and checks its
 * owner and permissions on that open handle. EnterFolder changes into it through the same handle.
 */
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
    // Null, empty and relative values count as unusable, so the caller falls back to its next
    // source.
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

std::optional<std::filesystem::path> ConfigFolder(const char* xdgConfigHome, const char* home)
{
    if (const auto config = Absolute(xdgConfigHome)) return *config / "kruszarka";
    if (const auto user = Absolute(home)) return *user / ".config" / "kruszarka";
    return std::nullopt;
}

OwnFolder OpenOwnFolder(const std::filesystem::path& folder)
{
    OwnFolder own;
    std::filesystem::path path;
    // Normalising folds "." and ".." before anything is made; the root and an empty trailing part
    // are skipped. `made` reflects only the last mkdir: for /a/b with /a existing and b new, it
    // ends true.
    for (const std::filesystem::path& part : folder.lexically_normal()) {
        path /= part;
        if (part.empty() || path == path.root_path()) continue;
        if (::mkdir(path.c_str(), 0700) == 0) own.made = true;
        else if (errno == EEXIST) own.made = false;
        else return {Descriptor{}, Failure(path, errno)};
    }
    // Opened without following a link, so what is checked here is what the caller then uses.
    Descriptor handle{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
    if (!handle.valid()) {
        // errno is saved first, since the lstat below may overwrite it.
        const int error = errno;
        struct stat link {};
        if (::lstat(folder.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
            return {Descriptor{}, folder.string() + ": to dowiązanie symboliczne, a nie folder"};
        return {Descriptor{}, Failure(folder, error)};
    }
    struct stat status {};
    if (::fstat(handle.get(), &status) != 0) return {Descriptor{}, Failure(folder, errno)};
    // Ownership is compared with the effective user, on the opened handle rather than the name.
    if (status.st_uid != ::geteuid()) return {Descriptor{}, folder.string() + ": należy do innego użytkownika"};
    // What is kept there is nobody else's business, whoever made the folder open to others.
    if ((status.st_mode & 077) != 0 && ::fchmod(handle.get(), 0700) != 0) return {Descriptor{}, Failure(folder, errno)};
    own.handle = std::move(handle);
    return own;
}

EnteredFolder EnterFolder(const std::filesystem::path& folder)
{
    const OwnFolder own = OpenOwnFolder(folder);
    if (!own.handle.valid()) return {own.error};
    // Entered through the handle that was checked, so what was checked is what the game works in.
    if (::fchdir(own.handle.get()) != 0) return {Failure(folder, errno)};
    return {{}, own.made};
}

}  // namespace kr::ui

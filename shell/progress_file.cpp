#include "shell/progress_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <system_error>

namespace kr {
namespace {

std::string Reason(int error) { return std::system_category().message(error); }

constexpr std::string_view kTemporaryInfix = ".tmp-";

bool AllOf(std::string_view text, bool (*wanted)(char))
{
    return !text.empty() && std::all_of(text.begin(), text.end(), wanted);
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetterOrDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A save's temporary name: "config.cfg.tmp-" and mkostemp's six letters and digits, or, as earlier versions
// made them, three numbers joined by '-'.
bool IsTemporaryName(std::string_view name, std::string_view file)
{
    if (!name.starts_with(file) || !name.substr(file.size()).starts_with(kTemporaryInfix)) return false;
    const std::string_view rest = name.substr(file.size() + kTemporaryInfix.size());
    if (rest.size() == 6 && AllOf(rest, IsLetterOrDigit)) return true;
    return AllOf(rest, [](char c) { return IsDigit(c) || c == '-'; }) && std::count(rest.begin(), rest.end(), '-') == 2 &&
           rest.front() != '-' && rest.back() != '-' && rest.find("--") == std::string_view::npos;
}

std::filesystem::path FolderOf(const std::filesystem::path& file)
{
    return file.has_parent_path() ? file.parent_path() : ".";
}

// Makes the rename itself durable; a folder that cannot be synced still holds the renamed file.
void SyncFolder(const std::filesystem::path& file)
{
    const ui::Descriptor fd{::open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (fd.get() >= 0) ::fsync(fd.get());
}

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

std::string PutProgressFile(const std::filesystem::path& file, const std::string& text, Placement placement)
{
    // A fresh name no one can guess, created exclusively: a file, link or FIFO planted beside the progress file
    // is never followed, opened or waited on, and cannot block saving.
    std::string temporary = file.string() + std::string(kTemporaryInfix) + "XXXXXX";
    ui::Descriptor out{::mkostemp(temporary.data(), O_CLOEXEC)};
    if (!out.valid()) return Reason(errno);

    int error = ui::WriteAll(out.get(), text);
    // On the disk before the rename, so a power cut can never expose an empty or partial file.
    if (error == 0 && ::fsync(out.get()) != 0) error = errno;
    const int closeError = out.Close();
    if (error == 0) error = closeError;
    if (error == 0) {
        if (placement == Placement::Replace) error = ::rename(temporary.c_str(), file.c_str()) == 0 ? 0 : errno;
        else error = RenameNoReplace(temporary, file);
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        return Reason(error);
    }
    SyncFolder(file);
    return {};
}

void RemoveLeftoverSaves(const std::filesystem::path& file)
{
    const int fd = ::open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::fdopendir(fd), ::closedir);
    if (!listing) {
        ::close(fd);
        return;
    }
    const std::string name = file.filename().string();
    while (const dirent* entry = ::readdir(listing.get())) {
        if (!IsTemporaryName(entry->d_name, name)) continue;
        // Looked at without following a link: a link or anything else named like ours is left alone.
        struct stat status {};
        if (::fstatat(fd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(status.st_mode) && status.st_uid == ::geteuid()) ::unlinkat(fd, entry->d_name, 0);
    }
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

/*
 * Does the file-level work behind saving progress. It reads the progress file within
 * kProgressFileLimit, deletes temporary save files left beside it, and renames an unusable file to
 * a free .bak name. RemoveLeftoverSaves picks leftovers by name through IsTemporaryName and
 * removes only regular files of the current user. MoveAside never replaces an existing file and
 * reports a failure as text through Reason.
 */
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

bool AllOf(std::string_view text, bool (*wanted)(char))
{
    // An empty text never matches, so the prefix with nothing after it is not a temporary name.
    return !text.empty() && std::all_of(text.begin(), text.end(), wanted);
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetterOrDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A save's temporary name: "config.cfg.tmp-" and mkostemp's six letters and digits, or, as earlier versions
// made them, three numbers joined by '-'.
bool IsTemporaryName(std::string_view name, std::string_view file)
{
    if (!name.starts_with(file) || !name.substr(file.size()).starts_with(ui::kTemporaryInfix)) return false;
    const std::string_view rest = name.substr(file.size() + ui::kTemporaryInfix.size());
    if (rest.size() == 6 && AllOf(rest, IsLetterOrDigit)) return true;
    // The older form needs digits in three non-empty groups: "12-3-45" matches, while "1--2-3" and
    // "-1-2" do not.
    return AllOf(rest, [](char c) { return IsDigit(c) || c == '-'; }) && std::count(rest.begin(), rest.end(), '-') == 2 &&
           rest.front() != '-' && rest.back() != '-' && rest.find("--") == std::string_view::npos;
}

std::filesystem::path FolderOf(const std::filesystem::path& file)
{
    // A bare file name lies in the current folder.
    return file.has_parent_path() ? file.parent_path() : ".";
}

}  // namespace

ui::FileRead ReadProgressFile(const std::filesystem::path& file) { return ui::ReadRegularFile(file, kProgressFileLimit); }

void RemoveLeftoverSaves(const std::filesystem::path& file)
{
    const int fd = ::open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // On success the DIR owns fd and closedir closes it; on failure fd has to be closed by hand.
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
        // Entries are looked up and removed relative to fd, so they are the ones in the folder
        // that was listed.
        if (::fstatat(fd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
        // A failed unlink is ignored and the scan goes on.
        if (S_ISREG(status.st_mode) && status.st_uid == ::geteuid()) ::unlinkat(fd, entry->d_name, 0);
    }
}

MovedAside MoveAside(const std::filesystem::path& file)
{
    MovedAside result;
    // Tries file.bak, then file.bak.1 to file.bak.9; a name that already exists moves the loop on
    // to the next.
    for (int number = 0; number < 10; ++number) {
        std::filesystem::path to = file;
        to += number == 0 ? std::string(".bak") : ".bak." + std::to_string(number);
        const int error = ui::RenameNoReplace(file, to);
        if (error == 0) {
            result.to = to;
            return result;
        }
        // The file is already gone, so nothing is moved and no error is reported.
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

#include "ui/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

namespace kr::ui {
namespace {

constexpr const char* kNotRegular = "to nie jest zwykły plik";

std::string Reason(int error) { return std::system_category().message(error); }

// Makes the rename itself durable; a folder that cannot be synced still holds the renamed file.
void SyncFolder(const std::filesystem::path& file)
{
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const Descriptor fd{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (fd.get() >= 0) ::fsync(fd.get());
}

}  // namespace

Descriptor::~Descriptor()
{
    if (fd_ >= 0) ::close(fd_);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.Release();
    }
    return *this;
}

int Descriptor::Release() { return std::exchange(fd_, -1); }

int Descriptor::Close()
{
    const int result = ::close(std::exchange(fd_, -1));
    return result == 0 ? 0 : errno;
}

Descriptor OpenRegularFile(const std::filesystem::path& file, std::string& reason)
{
    struct stat before {};
    if (::stat(file.c_str(), &before) != 0) {
        reason = errno == ENOENT ? "" : Reason(errno);
        return Descriptor{};
    }
    if (!S_ISREG(before.st_mode)) {
        reason = kNotRegular;
        return Descriptor{};
    }
    Descriptor fd{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (!fd.valid()) {
        reason = errno == ENOENT ? "" : Reason(errno);
        return fd;
    }
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0) {
        reason = Reason(errno);
        return Descriptor{};
    }
    if (!S_ISREG(opened.st_mode)) {
        reason = kNotRegular;
        return Descriptor{};
    }
    return fd;
}

FileRead ReadRegularFile(const std::filesystem::path& file, size_t limit)
{
    FileRead result;
    const Descriptor fd = OpenRegularFile(file, result.reason);
    if (!fd.valid()) {
        result.status = result.reason.empty() ? FileRead::Status::Missing : FileRead::Status::Unreadable;
        return result;
    }
    // One byte past the limit tells a file that is too large from one that just fits.
    std::string bytes(limit + 1, '\0');
    size_t size = 0;
    while (size < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + size, bytes.size() - size);
        if (n == 0) break;
        if (n > 0) {
            size += static_cast<size_t>(n);
        } else if (errno != EINTR) {
            return {FileRead::Status::Unreadable, {}, Reason(errno)};
        }
    }
    if (size > limit) return {FileRead::Status::Unreadable, {}, "plik jest za duży"};
    bytes.resize(size);
    return {FileRead::Status::Read, std::move(bytes), {}};
}

int WriteAll(int fd, const std::string& text)
{
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n > 0) done += static_cast<size_t>(n);
        else if (n == 0) return EIO;
        else if (errno != EINTR) return errno;
    }
    return 0;
}

int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL) return errno;
    // A file system without the flag: check, then rename; a race here can only lose a name, not a file's bytes.
    struct stat taken{};
    if (::lstat(to.c_str(), &taken) == 0) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

std::string PutFile(const std::filesystem::path& file, const std::string& text, Placement placement)
{
    // A fresh name no one can guess, created exclusively: a file, link or FIFO planted beside the file is never
    // followed, opened or waited on, and cannot block saving.
    std::string temporary = file.string() + std::string(kTemporaryInfix) + "XXXXXX";
    Descriptor out{::mkostemp(temporary.data(), O_CLOEXEC)};
    if (!out.valid()) return Reason(errno);

    int error = WriteAll(out.get(), text);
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

}  // namespace kr::ui

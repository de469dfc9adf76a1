/*
 * Gives each test its own folder under the system temporary directory, named from a random number
 * and removed with everything in it when the object goes out of scope; free helpers read, write
 * and inspect files by path.
 */
#include "tests/temp_folder.h"

#include <sys/stat.h>

#include <fstream>
#include <random>
#include <sstream>

namespace kr::testing {

TempFolder::TempFolder()
{
    // One generator, seeded once per process, so folders made in the same run draw successive
    // numbers rather than repeating one seed.
    static std::mt19937 names{std::random_device{}()};
    path_ = std::filesystem::temp_directory_path() / ("kruszarka-test-" + std::to_string(names()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder()
{
    // The error_code overload keeps a failed cleanup from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::set<std::string> TempFolder::Names() const
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.insert(entry.path().filename().string());
    return names;
}

std::string ReadFile(const std::filesystem::path& file)
{
    // A FIFO left where a test expects a file would hold the read, and the test, for ever.
    if (!std::filesystem::is_regular_file(file)) return "(no regular file at " + file.string() + ")";
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

unsigned Mode(const std::filesystem::path& path)
{
    struct stat status {};
    ::lstat(path.c_str(), &status);
    // The mask keeps the permission, setuid, setgid and sticky bits and drops the file-type bits,
    // so an owner-only folder reads as 0700.
    return status.st_mode & 07777u;
}

void WriteFile(const std::filesystem::path& file, const std::string& text)
{
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace kr::testing

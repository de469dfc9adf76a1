#pragma once
#include <filesystem>
#include <set>
#include <string>

namespace kr::testing {

// A fresh working folder per test, removed afterwards, so progress files never leak between tests.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path File(const std::string& name) const { return path_ / name; }
    // The names of everything the folder holds.
    std::set<std::string> Names() const;

private:
    std::filesystem::path path_;
};

std::string ReadFile(const std::filesystem::path& file);
// The permission bits of what lies at the path, a link not followed.
unsigned Mode(const std::filesystem::path& path);
// Writes the file, making the folders it lies in.
void WriteFile(const std::filesystem::path& file, const std::string& text);

}  // namespace kr::testing

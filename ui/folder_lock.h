#pragma once
#include <filesystem>
#include <string>

#include "ui/file_io.h"

namespace kr::ui {

// Keeps a second copy of the game off a progress folder while this one runs, so that neither writes its
// older progress over the other's. The lock is flock(2) on the folder itself: nothing is created in the
// folder, nothing planted there can stand in for the lock, and the kernel lets go however the game ends,
// a crash or a kill included.
class FolderLock {
public:
    enum class State {
        Held,        // this copy has the folder to itself
        InUse,       // another copy holds it: this one must end without writing anything
        Unavailable  // the folder cannot be locked (a file system without locks): the game goes on unguarded
    };

    // Tries once and never waits.
    explicit FolderLock(const std::filesystem::path& folder);

    State state() const { return state_; }
    // What to tell the player when the lock is not held, in the game's language.
    const std::string& reason() const { return reason_; }

private:
    Descriptor folder_;
    State state_ = State::Unavailable;
    std::string reason_;
};

}  // namespace kr::ui

#pragma once

#include <filesystem>

namespace Tumbo {

/// Keeps a folder to one run of the game at a time. Two copies on one data folder would each replace the other's
/// saves with their own, so the second learns of the first here and leaves the folder alone. The lock is the system's
/// on the folder itself: it ends with the process that holds it, however that ends, and leaves no file behind.
class FolderLock {
public:
    /// A folder that is missing, or cannot be locked at all (a file system without locks), counts as this run's:
    /// nothing could tell two copies apart there.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// True when another process holds the folder.
    bool IsHeldElsewhere() const { return heldElsewhere; }

private:
    int descriptor = -1;
    bool heldElsewhere = false;
};

} // namespace Tumbo

#pragma once

#include <filesystem>

namespace Engine {

/// Keeps other copies of the game from writing in a folder, until this object or its process ends.
class FolderLock {
public:
    /// Throws `StoreError` when the folder is taken or cannot be opened.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor;
};

} // namespace Engine

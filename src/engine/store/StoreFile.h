#pragma once

#include "engine/store/FolderLock.h"
#include "engine/store/StoreDatabase.h"

#include <optional>

namespace Engine {

/// The store's file in a data folder, with its backup: decides what to trust, and when it is safe to write.
class StoreFile {
public:
    explicit StoreFile(const std::filesystem::path& folder);

    /// The stored values, repaired from the backup if need be. Trouble is logged, never thrown.
    Store::Values Load();
    /// The best that can be read without changing anything.
    Store::Values Peek() const;
    /// Throws when nothing was stored.
    void Write(const StoreKeys& keys, const Store::Values& values);

    /// Copies what was last committed to a new name beside the file, "store.sqlite.LABEL-1". None, logged, when the
    /// copy fails or this copy of the game may not write here.
    std::optional<std::filesystem::path> KeepCopy(std::string_view label);

    const std::filesystem::path& Path() const { return _file; }
    /// Why the file could not be claimed for writing at the start; empty when it could.
    const std::string& Trouble() const { return _trouble; }

private:
    Store::Values Claim();
    void ClaimLate();
    Store::Values OpenDatabase();
    void Recover(std::string_view damage);
    bool RestoreBackup();
    void RefreshBackup();

    std::filesystem::path _folder;
    std::filesystem::path _file;
    std::filesystem::path _backup;
    std::filesystem::path _unfinishedCopy;
    std::optional<FolderLock> _lock;
    std::optional<StoreDatabase> _database;
    /// What the game started from, for as long as the file could not be claimed.
    std::optional<Store::Values> _peeked;
    std::string _trouble;
};

} // namespace Engine

#include "engine/store/StoreFile.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

namespace Engine {

namespace fs = std::filesystem;
using Access = StoreDatabase::Access;

namespace {

constexpr const char* JournalEndings[] = {"-wal", "-shm", "-journal"};

fs::path Journal(const fs::path& file, const char* ending) {
    return file.string() + ending;
}

/// By this process's effective rights, as SQLite will meet them.
bool IsWritable(const fs::path& file) {
    return faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
}

std::optional<Store::Values> TryRead(const fs::path& file, Access access) {
    try {
        return StoreDatabase(file, access).ReadAll();
    } catch (const StoreError&) {
        return std::nullopt;
    }
}

/// SQLite gives the journals that it creates the mode of their file. Those of a read-only file would be read-only
/// too, and would keep every later start from saving once the file is writable again, so they are removed.
std::optional<Store::Values> TryReadLeavingNoTrace(const fs::path& file, Access access) {
    if (access == Access::Frozen || !fs::exists(file) || IsWritable(file))
        return TryRead(file, access);
    std::vector<fs::path> created;
    for (const char* ending : JournalEndings)
        if (!fs::exists(Journal(file, ending)))
            created.push_back(Journal(file, ending));
    std::optional<Store::Values> values = TryRead(file, access);
    std::error_code ignored;
    for (const fs::path& journal : created)
        fs::remove(journal, ignored);
    return values;
}

/// Mends what an earlier start may have left behind when it found the file read-only.
void MakeJournalsWritable(const fs::path& file) {
    std::error_code ignored;
    for (const char* ending : JournalEndings)
        if (const fs::path journal = Journal(file, ending); fs::exists(journal, ignored) && !IsWritable(journal))
            fs::permissions(journal, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ignored);
}

/// The first name "FILE.LABEL-N" that nothing has yet.
std::string FreeName(const fs::path& file, std::string_view label) {
    std::string name;
    for (int number = 1; name.empty() || fs::exists(name); ++number)
        name = fmt::format("{}.{}-{}", file.string(), label, number);
    return name;
}

/// Gives the file and its journals a name that nothing has yet.
fs::path SetAside(const fs::path& file) {
    const std::string aside = FreeName(file, "damaged");
    for (const char* ending : JournalEndings)
        if (const fs::path journal = Journal(file, ending); fs::exists(journal))
            fs::rename(journal, aside + ending);
    if (fs::exists(file))
        fs::rename(file, aside);
    return aside;
}

} // namespace

StoreFile::StoreFile(const fs::path& folder)
    : _folder(folder), _file(folder / "store.sqlite"), _backup(folder / "store.backup"),
      _unfinishedCopy(folder / "store.copying") {}

Store::Values StoreFile::Load() {
    try {
        return Claim();
    } catch (const std::runtime_error& error) {
        _trouble = error.what();
        Log::Warning("The store {} cannot be opened for writing, so progress may not be saved: {}", _file.string(),
                     _trouble);
        _database.reset();
        return _peeked.emplace(Peek());
    }
}

Store::Values StoreFile::Peek() const {
    for (const auto& [file, access] :
         {std::pair{_file, Access::Read}, {_file, Access::Frozen}, {_backup, Access::Frozen}})
        if (std::optional<Store::Values> values = TryReadLeavingNoTrace(file, access))
            return std::move(*values);
    return {};
}

void StoreFile::Write(const StoreKeys& keys, const Store::Values& values) {
    if (_peeked)
        ClaimLate();
    _database->Write(keys, values);
}

std::optional<fs::path> StoreFile::KeepCopy(std::string_view label) {
    if (!_database || _peeked) {
        Log::Warning("The store {} cannot be copied, since this copy of the game may not write beside it",
                     _file.string());
        return std::nullopt;
    }
    const fs::path copy = FreeName(_file, label);
    try {
        _database->CopyTo(copy);
        return copy;
    } catch (const std::runtime_error& error) {
        Log::Warning("The store {} could not be copied to {}: {}", _file.string(), copy.string(), error.what());
        std::error_code ignored;
        fs::remove(copy, ignored);
        return std::nullopt;
    }
}

Store::Values StoreFile::Claim() {
    fs::create_directories(_folder);
    if (!_lock)
        _lock.emplace(_folder);
    MakeJournalsWritable(_file);
    try {
        Store::Values values = OpenDatabase();
        RefreshBackup();
        return values;
    } catch (const StoreDamage& damage) {
        Recover(damage.what());
        return OpenDatabase();
    }
}

/// Changes made to one state must not be laid over another.
void StoreFile::ClaimLate() {
    // Before any read, which would make journals only to remove them again.
    if (fs::exists(_file) && !IsWritable(_file))
        throw StoreError("the file is read-only");
    if (Peek() != *_peeked || Claim() != *_peeked) {
        _database.reset();
        _lock.reset();
        throw StoreError("another copy of the game has changed it since this one started");
    }
    _peeked.reset();
}

Store::Values StoreFile::OpenDatabase() {
    _database.emplace(_file, Access::Write);
    const bool isBlank = _database->IsBlank();
    if (isBlank && fs::exists(_backup))
        throw StoreDamage("it is empty or missing");
    Store::Values values = isBlank ? Store::Values() : _database->ReadAll();
    _database->PrepareForWriting();
    return values;
}

void StoreFile::Recover(std::string_view damage) {
    _database.reset();
    Log::Warning("The store {} is damaged ({}) and was set aside as {}", _file.string(), damage,
                 SetAside(_file).filename().string());
    if (RestoreBackup())
        Log::Warning("The store was restored from the copy made at the last clean start");
    else
        Log::Warning("There is no usable copy of the store, so the game starts afresh");
}

bool StoreFile::RestoreBackup() {
    if (!fs::exists(_backup))
        return false;
    try {
        StoreDatabase(_backup, Access::Frozen).ReadAll();
    } catch (const StoreDamage&) {
        SetAside(_backup);
        return false;
    }
    fs::copy_file(_backup, _unfinishedCopy, fs::copy_options::overwrite_existing);
    // The copy keeps the backup's mode, and a read-only store could never be saved.
    fs::permissions(_unfinishedCopy, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
    fs::rename(_unfinishedCopy, _file);
    return true;
}

void StoreFile::RefreshBackup() {
    try {
        fs::remove(_unfinishedCopy);
        _database->CopyTo(_unfinishedCopy);
        fs::rename(_unfinishedCopy, _backup);
    } catch (const std::runtime_error& error) {
        Log::Warning("The store's copy {} could not be renewed: {}", _backup.string(), error.what());
    }
}

} // namespace Engine

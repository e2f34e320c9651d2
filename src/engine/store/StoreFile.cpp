#include "engine/store/StoreFile.h"

#include "engine/core/Log.h"

namespace Engine {

namespace fs = std::filesystem;
using Access = StoreDatabase::Access;

namespace {

std::optional<Store::Values> TryRead(const fs::path& file, Access access) {
    try {
        return StoreDatabase(file, access).ReadAll();
    } catch (const StoreError&) {
        return std::nullopt;
    }
}

/// Gives the file and its journals a name that nothing has yet.
fs::path SetAside(const fs::path& file) {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    for (const char* ending : {"-wal", "-shm", "-journal", ""})
        if (const fs::path piece = file.string() + ending; fs::exists(piece))
            fs::rename(piece, aside + ending);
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
        Log::Warning("The store {} cannot be opened for writing, so progress may not be saved: {}", _file.string(),
                     error.what());
        _database.reset();
        return _peeked.emplace(Peek());
    }
}

Store::Values StoreFile::Peek() const {
    for (const auto& [file, access] :
         {std::pair{_file, Access::Read}, {_file, Access::Frozen}, {_backup, Access::Frozen}})
        if (std::optional<Store::Values> values = TryRead(file, access))
            return std::move(*values);
    return {};
}

void StoreFile::Write(const StoreKeys& keys, const Store::Values& values) {
    if (_peeked)
        ClaimLate();
    _database->Write(keys, values);
}

Store::Values StoreFile::Claim() {
    fs::create_directories(_folder);
    if (!_lock)
        _lock.emplace(_folder);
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

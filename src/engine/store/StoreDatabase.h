#pragma once

#include "engine/store/Store.h"

#include <memory>
#include <set>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

/// The file cannot be used just now: it is locked, read-only or on a full disk.
struct StoreError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The file is not, or no longer, a store.
struct StoreDamage : StoreError {
    using StoreError::StoreError;
};

using StoreKeys = std::set<std::string, std::less<>>;

/// One SQLite file of keys and values. Every failure throws a `StoreError`.
class StoreDatabase {
public:
    /// `Frozen` reads the file alone, without its journal or locks, and so needs no right to write anywhere.
    enum class Access { Write, Read, Frozen };

    StoreDatabase(const std::filesystem::path& file, Access access);

    /// Whether nothing was ever put into the file.
    bool IsBlank();
    /// Checks the whole file on the way.
    Store::Values ReadAll();

    /// Until this is called the file stays as it was found.
    void PrepareForWriting();
    /// Stores these keys in one transaction; those missing from `values` are deleted.
    void Write(const StoreKeys& keys, const Store::Values& values);
    void CopyTo(const std::filesystem::path& file);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    Statement Prepare(const char* sql);
    /// True while there is a row.
    bool Step(const Statement& statement);
    void Execute(const char* sql);
    void CheckIntegrity();
    void WriteKey(const std::string& key, const Store::Values& values);
    void Check(int result) const;

    std::unique_ptr<sqlite3, Closer> _connection;
    Statement _put;
    Statement _delete;
};

} // namespace Engine

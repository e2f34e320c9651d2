/*
 * Wraps one SQLite connection and turns its result codes into exceptions through Check. A file is
 * opened, tested with IsBlank, read by ReadAll, and only then given to PrepareForWriting, which
 * creates the table and the two statements that Write needs. Stored types are mapped to the
 * variant's int, float or string, with numbers that are too large brought into range.
 */
#include "engine/store/StoreDatabase.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

std::string UriOf(const std::filesystem::path& file, StoreDatabase::Access access) {
    std::string uri = "file:";
    // Encoding every other byte keeps a '?', '#' or '%' in a path from being read as URI syntax:
    // "a b" becomes "file:a%20b".
    for (const unsigned char byte : file.string())
        uri += std::isalnum(byte) ? std::string(1, char(byte)) : fmt::format("%{:02X}", byte);
    return access == StoreDatabase::Access::Frozen ? uri + "?immutable=1" : uri;
}

std::string TextAt(sqlite3_stmt* row, int column) {
    // The text is fetched before its byte count, so that the count is that of the converted text.
    // Using the count keeps zero bytes inside a string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, std::size_t(sqlite3_column_bytes(row, column))) : "";
}

/// Another program, or an older build, may have stored more than fits: the nearest value that fits is kept.
int IntegerAt(sqlite3_stmt* row, int column, std::string_view key) {
    using Limits = std::numeric_limits<int>;
    const sqlite3_int64 stored = sqlite3_column_int64(row, column);
    // Clamped while still 64 bits wide: 3000000000 becomes 2147483647, where a plain cast would
    // give a negative number.
    const int value = int(std::clamp<sqlite3_int64>(stored, Limits::min(), Limits::max()));
    if (value != stored)
        Log::WriteOnce(LogLevel::Warning,
                       fmt::format("The stored {} {} does not fit in 32 bits and reads as {}", key, stored, value));
    return value;
}

/// Infinities are kept: the game may have stored them itself.
float FloatAt(sqlite3_stmt* row, int column, std::string_view key) {
    using Limits = std::numeric_limits<float>;
    const double stored = sqlite3_column_double(row, column);
    if (std::isinf(stored) || std::abs(stored) <= Limits::max())
        return float(stored);
    const float value = stored > 0 ? Limits::max() : Limits::lowest();
    Log::WriteOnce(LogLevel::Warning,
                   fmt::format("The stored {} {} is beyond a float's range and reads as {}", key, stored, value));
    return value;
}

Store::Value ValueAt(sqlite3_stmt* row, int column, std::string_view key) {
    // The type is asked for before any value is fetched, since fetching may convert the column.
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return IntegerAt(row, column, key);
    case SQLITE_FLOAT: return FloatAt(row, column, key);
    case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN(); // SQLite stores NaN as NULL.
    default: return TextAt(row, column);
    }
}

int Bind(sqlite3_stmt* statement, int place, int value) {
    return sqlite3_bind_int(statement, place, value);
}

int Bind(sqlite3_stmt* statement, int place, float value) {
    return sqlite3_bind_double(statement, place, value);
}

int Bind(sqlite3_stmt* statement, int place, const std::string& value) {
    // SQLITE_STATIC makes no copy, so the string must stay alive and unchanged until the statement
    // has been stepped.
    return sqlite3_bind_text(statement, place, value.data(), int(value.size()), SQLITE_STATIC);
}

} // namespace

void StoreDatabase::Closer::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

void StoreDatabase::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

StoreDatabase::StoreDatabase(const std::filesystem::path& file, Access access) {
    const int mode = access == Access::Write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(UriOf(file, access).c_str(), &connection, mode | SQLITE_OPEN_URI, nullptr);
    // Owned before the check, so that a failed open still frees the connection and Check can read
    // its message.
    _connection.reset(connection);
    Check(result);
    // SQLite would quietly read it instead, and leave read-only journals behind.
    if (access == Access::Write && sqlite3_db_readonly(connection, "main") == 1)
        throw StoreError("the file is read-only");
    // Closing would otherwise fold the journal into a file that may turn out to be damaged.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

bool StoreDatabase::IsBlank() {
    return !Step(Prepare("SELECT 1 FROM sqlite_schema"));
}

Store::Values StoreDatabase::ReadAll() {
    CheckIntegrity();
    Store::Values values;
    for (const Statement rows = Prepare("SELECT key, value FROM entries"); Step(rows);) {
        std::string key = TextAt(rows.get(), 0);
        Store::Value value = ValueAt(rows.get(), 1, key);
        values.emplace(std::move(key), std::move(value));
    }
    return values;
}

void StoreDatabase::PrepareForWriting() {
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    // Prepared after the table exists, since SQLite resolves table names while preparing.
    _put = Prepare("INSERT OR REPLACE INTO entries VALUES (?, ?)");
    _delete = Prepare("DELETE FROM entries WHERE key = ?");
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void StoreDatabase::Write(const StoreKeys& keys, const Store::Values& values) {
    // Takes the write lock at once, so another writer makes this fail before any key is written.
    // It stands outside the try because a failed BEGIN leaves nothing to roll back.
    Execute("BEGIN IMMEDIATE");
    try {
        for (const std::string& key : keys)
            WriteKey(key, values);
        Execute("COMMIT");
    } catch (const StoreError&) {
        // Called directly and not through Execute, so that a failing rollback cannot replace the
        // error being rethrown.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void StoreDatabase::CopyTo(const std::filesystem::path& file) {
    // A URI because the connection was opened with SQLITE_OPEN_URI, and a named variable because
    // Bind does not copy it. VACUUM INTO refuses a target that already has content.
    const std::string uri = UriOf(file, Access::Write);
    const Statement copy = Prepare("VACUUM INTO ?");
    Check(Bind(copy.get(), 1, uri));
    Step(copy);
}

StoreDatabase::Statement StoreDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

bool StoreDatabase::Step(const Statement& statement) {
    if (sqlite3_step(statement.get()) == SQLITE_ROW)
        return true;
    // Reset returns the error of the failed step, or SQLITE_OK when the rows have merely ended. It
    // also readies _put and _delete for the next key.
    Check(sqlite3_reset(statement.get()));
    return false;
}

void StoreDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

void StoreDatabase::CheckIntegrity() {
    const Statement verdict = Prepare("PRAGMA integrity_check(1)");
    if (!Step(verdict) || TextAt(verdict.get(), 0) != "ok")
        throw StoreDamage("it fails the integrity check");
}

void StoreDatabase::WriteKey(const std::string& key, const Store::Values& values) {
    const auto entry = values.find(key);
    // With keys a and b but only a in the values, a is put and b is deleted. Each use binds every
    // parameter of its statement, so nothing remains from the key before.
    const Statement& statement = entry == values.end() ? _delete : _put;
    Check(Bind(statement.get(), 1, key));
    if (entry != values.end())
        Check(std::visit([&](const auto& value) { return Bind(statement.get(), 2, value); }, entry->second));
    Step(statement);
}

// The type thrown decides the file's fate: on StoreDamage, StoreFile::Claim sets the file aside
// and recovers, while a plain StoreError, as for a full disk, leaves it in place. SQLITE_ROW and
// SQLITE_DONE would count as errors here, so Step does not pass them on.
void StoreDatabase::Check(int result) const {
    // The statements are fixed, so a plain error means that the table is not what it should be.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
        throw StoreDamage(sqlite3_errmsg(_connection.get()));
    if (result != SQLITE_OK)
        throw StoreError(sqlite3_errmsg(_connection.get()));
}

} // namespace Engine

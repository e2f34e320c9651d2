/*
 * Keeps the values in a map in memory and the names of changed keys in a set beside it. Setters
 * and deletions touch only these two; Commit hands both to the StoreFile that Open made, and a
 * changed key that the map lacks is deleted from the file. The set is emptied only after a
 * successful write or by Close, so a failed commit leaves its changes waiting.
 */
#include "engine/store/Store.h"

#include "engine/core/Log.h"
#include "engine/store/StoreFile.h"

namespace Engine::Store {

namespace {

/// About a second: a full disk should not slow every frame.
constexpr int CommitsBetweenRetries = 60;

Values values;
StoreKeys changedKeys;
std::optional<StoreFile> file;
int commitsUntilRetry = 0;
/// Why the last commit failed; empty after a success.
std::string trouble;
/// A failure is logged when its reason changes, so that a file found read-only is told of once.
std::string lastLogged;

template <class T>
const T* Find(std::string_view key) {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

void OnCommitted() {
    changedKeys.clear();
    // Forgotten on success, so that the same reason is logged again if it comes back later.
    lastLogged.clear();
    if (!std::exchange(trouble, "").empty())
        Log::Info("The store is being saved again");
}

void OnCommitFailed(const std::string& reason) {
    commitsUntilRetry = CommitsBetweenRetries;
    trouble = reason;
    if (std::exchange(lastLogged, reason) != reason)
        Log::Warning("The store {} could not be saved, and will be tried again: {}", file->Path().string(), reason);
}

} // namespace

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Set(std::string_view key, Value value) {
    // An equal value causes no write. The type counts too: int 1 replaced by float 1 is a change,
    // and so is NaN set over NaN.
    if (const auto entry = values.find(key); entry != values.end() && entry->second == value)
        return;
    values.insert_or_assign(std::string(key), std::move(value));
    changedKeys.emplace(key);
}

bool HasKey(std::string_view key) {
    return values.contains(key);
}

void DeleteKey(std::string_view key) {
    if (const auto entry = values.find(key); entry != values.end()) {
        // Recorded before the erase, because the key may be a view of the entry's own string.
        changedKeys.emplace(key);
        values.erase(entry);
    }
}

void DeleteAll() {
    for (const auto& [key, value] : values)
        changedKeys.insert(key);
    values.clear();
}

void Save() {
    commitsUntilRetry = 0;
}

const Values& All() {
    return values;
}

std::optional<std::filesystem::path> KeepCopy(std::string_view label) {
    return file ? file->KeepCopy(label) : std::nullopt;
}

const std::string& Trouble() {
    return trouble;
}

void Open(const std::filesystem::path& folder) {
    Close();
    values = file.emplace(folder).Load();
    // Load has already logged this reason, so a first commit that fails for the same one stays
    // quiet.
    lastLogged = file->Trouble();
}

void Commit() {
    if (!file || changedKeys.empty())
        return;
    // After a failure the next 60 commits with changes only count down, and the 61st tries again.
    // Save sets the count to 0 to skip the wait.
    if (commitsUntilRetry > 0) {
        --commitsUntilRetry;
        return;
    }
    try {
        file->Write(changedKeys, values);
        OnCommitted();
    } catch (const std::runtime_error& error) {
        OnCommitFailed(error.what());
    }
}

void CommitNow() {
    Save();
    Commit();
}

void Close() {
    CommitNow();
    file.reset();
    values.clear();
    changedKeys.clear();
    trouble.clear();
    lastLogged.clear();
    commitsUntilRetry = 0;
}

} // namespace Engine::Store

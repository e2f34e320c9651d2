#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// The player's saved values. Whatever a frame changes is committed in one transaction at its end, so a price and what
/// it bought are stored together or not at all.
namespace Engine::Store {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// A key that is missing, or holds another type, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.f);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Set(std::string_view key, Value value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
/// Never writes in mid-frame; it only makes this frame's commit try again at once after a failure.
void Save();

/// Every key, sorted.
const Values& All();

/// Copies the file as last committed to a new name beside it ("store.sqlite.LABEL-1"), for instance before the
/// values are wiped. None when that failed, which is logged.
std::optional<std::filesystem::path> KeepCopy(std::string_view label);
/// Why changes could not be saved at the last try, such as a full disk, a read-only file or another copy of the game
/// that holds the folder; empty while they are saved.
const std::string& Trouble();

// For the application and for tools.
void Open(const std::filesystem::path& folder);
/// A failure is logged, and the changes wait for a later commit.
void Commit();
/// Tries even right after a failure, for when no frame may follow.
void CommitNow();
/// Commits, and forgets the values.
void Close();

} // namespace Engine::Store

#include "framework/prefs/Prefs.h"

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "framework/prefs/QXShortId.h"

namespace Drune {
using namespace Engine;

std::string Prefs::GetKey(std::string_view key) {
    return std::string(KeyPrefix).append(key);
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    return Store::GetInt(GetKey(key), defaultValue);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Store::GetFloat(GetKey(key), defaultValue);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store::GetString(GetKey(key), defaultValue);
}

bool Prefs::GetBool(std::string_view key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void Prefs::SetInt(std::string_view key, int value) {
    Store::SetInt(GetKey(key), value);
    Store::Save();
}

void Prefs::SetFloat(std::string_view key, float value) {
    Store::SetFloat(GetKey(key), value);
    Store::Save();
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Store::SetString(GetKey(key), value);
    Store::Save();
}

void Prefs::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

bool Prefs::HasKey(std::string_view key) {
    return Store::HasKey(GetKey(key));
}

void Prefs::DeleteKey(std::string_view key) {
    Store::DeleteKey(GetKey(key));
    Store::Save();
}

void Prefs::DeleteAll() {
    Store::DeleteAll();
    Store::Save();
    Log::Info("[Prefs] All stored preferences were cleared.");
}

std::string Prefs::GetUserID() {
    return GetString(UserIDKey);
}

void Prefs::CheckBuildSignature() {
    const std::string signature = Store::GetString(BuildSignatureKey);
    if (signature == BuildVersion)
        return;
    std::string userId = GetUserID();
    if (userId.empty())
        userId = QXShortId::GetOrCreateUserId(true);
    Log::Warning("[Prefs] Build signature mismatch! Clearing Store. Old: {}, New: {}, UserID: {}", signature,
                 BuildVersion, userId);
    Store::DeleteAll();
    Store::SetString(BuildSignatureKey, BuildVersion);
    SetString(UserIDKey, userId);
}

} // namespace Drune

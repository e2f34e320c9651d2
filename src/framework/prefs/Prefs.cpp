/*
 * Passes typed reads and writes to the store under prefixed keys, and decides at process start
 * whether the stored data may stay. The build signature stands under a raw key: a match with
 * BuildVersion ends the check, another version leads to a wipe that carries the user id over, and
 * an unreadable signature is only replaced. The user id stands under a prefixed key and is filled
 * from QXShortId when empty.
 */
#include "framework/prefs/Prefs.h"

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "framework/prefs/QXShortId.h"

#include <cmath>
#include <regex>

namespace Drune {
using namespace Engine;

namespace {

std::string Described(const Store::Value& value) {
    if (const std::string* text = std::get_if<std::string>(&value))
        return fmt::format("the text \"{}\"", *text);
    if (const int* integer = std::get_if<int>(&value))
        return fmt::format("the integer {}", *integer);
    // Text and integer are ruled out by now, so get finds a float; NaN is reported as a null.
    const float number = std::get<float>(value);
    return std::isnan(number) ? "a null" : fmt::format("the number {}", number);
}

} // namespace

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
    // The default is mapped to 1 or 0 so that a missing key goes through the same test as a stored
    // value.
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
    const Store::Values& stored = Store::All();
    const auto entry = stored.find(BuildSignatureKey);
    // Null both for a missing signature and for one that is not text; entry tells the two apart
    // for the log.
    const std::string* signature = entry == stored.end() ? nullptr : std::get_if<std::string>(&entry->second);
    if (signature && *signature == BuildVersion)
        return;
    // An empty store, as on a first start, also goes this way, which then just stamps the
    // signature and sets an id. A stored "1.5" causes a wipe, whereas "abc" or a number counts as
    // damage.
    if (stored.empty() || (signature && IsBuildSignature(*signature)))
        WipeForThisBuild(signature ? *signature : "");
    else
        StampDamagedSignature(entry == stored.end() ? "missing" : Described(entry->second));
}

bool Prefs::IsBuildSignature(std::string_view text) {
    // The whole text must match: "2.00" and "7" pass, "2." and "v2" do not. Being static, the
    // expression is compiled once.
    static const std::regex Version(R"(\d+(\.\d+)*)");
    return std::regex_match(text.begin(), text.end(), Version);
}

void Prefs::WipeForThisBuild(const std::string& oldSignature) {
    // Nothing is cleared until a copy exists. Returning here leaves the old signature in place, so
    // the next start tries again.
    if (!Store::All().empty() && !Store::KeepCopy("other-build")) {
        Log::Warning("[Prefs] The store of build {} is kept as it is, since no copy of it could be set aside",
                     oldSignature);
        return;
    }
    // Must be read before DeleteAll, since this local is what carries the id across the wipe.
    std::string userId = GetUserID();
    if (userId.empty())
        userId = QXShortId::GetOrCreateUserId(true);
    Log::Warning("[Prefs] Build signature mismatch! Clearing Store. Old: {}, New: {}, UserID: {}", oldSignature,
                 BuildVersion, userId);
    Store::DeleteAll();
    // The Save inside the prefixed SetString below covers the deletion and this signature as well.
    Store::SetString(BuildSignatureKey, BuildVersion);
    SetString(UserIDKey, userId);
}

/// A damaged signature says nothing about the build that wrote the rest, which is therefore kept.
void Prefs::StampDamagedSignature(const std::string& damage) {
    Log::Warning("[Prefs] The build signature is damaged ({}), so it is stamped anew and nothing is cleared", damage);
    Store::SetString(BuildSignatureKey, BuildVersion);
    // Saved here because the SetString below, which would save too, runs only when the id is
    // empty.
    Store::Save();
    if (GetUserID().empty())
        SetString(UserIDKey, QXShortId::GetOrCreateUserId(true));
}

} // namespace Drune

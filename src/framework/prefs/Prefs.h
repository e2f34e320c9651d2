#pragma once

#include <string>
#include <string_view>

namespace Drune {

/// The main game's view of the store: every key gets a prefix, and every write is saved.
class Prefs {
public:
    static constexpr std::string_view KeyPrefix = "QX_";
    static constexpr std::string_view BuildSignatureKey = "BuildSignature";
    static constexpr std::string_view BuildVersion = "2.00";
    static constexpr std::string_view UserIDKey = "UserID";

    static std::string GetKey(std::string_view key);

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    /// Only a stored 1 is true.
    static bool GetBool(std::string_view key, bool defaultValue = false);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void SetBool(std::string_view key, bool value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// Unprefixed keys go too.
    static void DeleteAll();

    static std::string GetUserID();
    /// Wipes a store that another build wrote, keeping only the player's id, once a copy of the old file is set
    /// aside beside it. A signature that is damaged rather than another build's is stamped anew and nothing is wiped.
    /// Every game calls this at process start, before anything else has written.
    static void CheckBuildSignature();

private:
    /// A version such as "2.00" or "1.5".
    static bool IsBuildSignature(std::string_view text);
    static void WipeForThisBuild(const std::string& oldSignature);
    static void StampDamagedSignature(const std::string& damage);
};

} // namespace Drune

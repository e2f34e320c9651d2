/*
 * The interface for settings that are read by key, with a mode that can be read and set. Each
 * getter takes a default, so the caller states at the point of use what it falls back on.
 */
#pragma once

#include "framework/core/managers/IManager.h"

#include <string>

namespace Drune {

enum class RemoteConfigMode { DefaultParameter, Local, Remote };

struct DruneRemoteKeys {
    static constexpr std::string_view PrePermissionContent = "PrePermissionContent";
    static constexpr std::string_view PrePermissionDelay = "PrePermissionDelay";
};

class IRemoteConfigManager : public IManager {
public:
    virtual RemoteConfigMode GetMode() const = 0;
    virtual void SetMode(RemoteConfigMode mode) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    // Returns a string of its own, so the result does not depend on how long stored data lives.
    virtual std::string GetString(std::string_view key, std::string defaultValue) const = 0;
};

} // namespace Drune

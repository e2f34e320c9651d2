/*
 * Holds the app's settings with defaults that are usable as they stand, which `DruneCore` falls
 * back on when no asset can be loaded.
 */
#pragma once

#include "engine/core/EnumNames.h"

namespace Engine {
class Record;
}

namespace Drune {

enum class Environment { Production, Sandbox };
ENUM_NAMES(Environment, Production, Sandbox)

struct DruneAppConfiguration {
    static constexpr const char* AssetPath = "DruneConfigs/AppConfiguration";

    // The member has the same name as its type, so the type is qualified to keep the two apart.
    Drune::Environment Environment = Drune::Environment::Production;
    std::string IosPrePermissionText;
    std::string AndroidPrePermissionText;
    std::string ATTPromptText = "Your data will be used to deliver personalized ads to you.";
    bool ShowPrePermissionPopup = false;
    bool UseConsentFlow = true;

    /// Registers the asset, to be read from that content file.
    static void Register(std::string file);

    void Fields(Engine::Record& record);
};

} // namespace Drune

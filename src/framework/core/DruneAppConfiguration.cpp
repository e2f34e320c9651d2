/*
 * Registers the app configuration as an asset under its fixed path and lists the fields that a
 * record exchanges with it.
 */
#include "framework/core/DruneAppConfiguration.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"

namespace Drune {
using namespace Engine;

void DruneAppConfiguration::Register(std::string file) {
    // The loader owns the file name, so it stays valid after `Register` has returned.
    Assets::Register<DruneAppConfiguration>(
        AssetPath, [file = std::move(file)] { return Content::Load<DruneAppConfiguration>(file); });
}

void DruneAppConfiguration::Fields(Record& record) {
    record("Environment", Environment)("ATTPromptText", ATTPromptText);
    record("IosPrePermissionText", IosPrePermissionText)("AndroidPrePermissionText", AndroidPrePermissionText);
    record("ShowPrePermissionPopup", ShowPrePermissionPopup)("UseConsentFlow", UseConsentFlow);
}

} // namespace Drune

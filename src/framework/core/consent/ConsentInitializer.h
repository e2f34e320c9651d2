#pragma once

#include "engine/scene/Template.h"
#include "framework/core/BaseInitializer.h"
#include "framework/core/consent/PrePermissionPopup.h"
#include "framework/core/managers/IConsentManager.h"

namespace Drune {

/// Asks for consent at most twice, and never twice in a day, holding the game still until the player answers.
class ConsentInitializer : public BaseInitializer, public IConsentManager {
public:
    static constexpr std::string_view PrePopupAcceptKey = "drune-prepopup-accepted";
    static constexpr std::string_view PrePopupShowCountKey = "drune-prepopup-show-count";
    static constexpr std::string_view PrePopupShowDateKey = "drune-prepopup-show-date";
    static constexpr float PrePopupOpenDelay = 1.f;
    static constexpr int PrePopupMaxCount = 2;

    Template<PrePermissionPopup> _prePopupTemplate;

    /// Registers this module among the initializers, with the game's own popup.
    static void RegisterTemplate(Template<PrePermissionPopup> popup);

    DruneModuleKey ModuleKey() const override { return DruneModuleKey::ConsentInitializer; }
    std::vector<DruneModuleKey> ModuleDependencies() const override { return {}; }

    ATTResponseStatus ATTStatus() const override { return _attStatus; }
    void Initialize() override {}
    bool IsInitalized() const override { return _preInit; }

private:
    void InitStep() override;
    void SchedulePopup();
    Routine OpenPopupAfter(float delay);
    void OptOut(float timeScale);
    void OptIn(float timeScale);
    void Finish();

    ATTResponseStatus _attStatus = ATTResponseStatus::Authorized;
    bool _preInit = false;
    Ref<PrePermissionPopup> _prePermissionPopup;
};

} // namespace Drune

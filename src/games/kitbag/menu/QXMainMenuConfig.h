#pragma once

#include "engine/core/Record.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// The menu's item of the publisher's remote configuration.
struct QXMainMenuConfig {
    /// Null until the publisher's services are ready.
    static inline std::shared_ptr<const QXMainMenuConfig> config;

    std::string talentUI_id = "qx_skill_tree_ui";

    static void Init();
    static void OnZelkovOrvelInit(bool result);
    static const QXMainMenuConfig* GetConfig() { return config.get(); }

    void Fields(Record& record) { record("talentUI_id", talentUI_id); }
};

} // namespace Kitbag

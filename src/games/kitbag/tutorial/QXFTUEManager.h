#pragma once

#include "engine/scene/Component.h"
#include "framework/prefs/Prefs.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// Teaches the first battle.
class QXFTUEManager : public Component {
public:
    /// The tutorial is running in this battle.
    static inline bool FTUEActive = false;
    /// The tutorial raises the flag of the step that it teaches; the battle clears it when the step is done.
    static inline bool Phase1 = false, Phase2 = false, Phase3 = false, Phase4 = false, Phase5 = false, Phase6 = false,
                       Phase7 = false, Phase8 = false, Phase9 = false, Phase10 = false, Phase11 = false,
                       Phase12 = false, Phase13 = false, Phase14 = false;

    static bool Completed() { return Prefs::GetBool(CompletedKey); }
    static void SetCompleted(bool completed) { Prefs::SetBool(CompletedKey, completed); }

private:
    static constexpr std::string_view CompletedKey = "FTUECompleted";
};

} // namespace Kitbag

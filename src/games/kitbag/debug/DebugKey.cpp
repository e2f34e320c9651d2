/*
 * Makes F1 a switch for the publisher's debugger: one press hides it if it is shown, otherwise two
 * new pages are added before it opens.
 */
#include "games/kitbag/debug/DebugKey.h"

#include "engine/core/Input.h"
#include "games/kitbag/debug/QXDebugOptions.h"
#include "games/kitbag/debug/ZephrinCustomDebugger.h"
#include "publisher/Services.h"

namespace Kitbag {

void DebugKey::OnFrame() {
    if (!Input::KeyWentDown("F1"))
        return;
    Publisher::Services& services = Publisher::Services::Current();
    if (services.IsDebuggerShown())
        return services.HideDebugger();
    services.AddDebuggerPage(std::make_unique<QXDebugOptions>());
    services.AddDebuggerPage(std::make_unique<ZephrinCustomDebugger>());
    services.ShowDebugger();
}

} // namespace Kitbag

/*
 * Waits for the publisher's services to finish initializing, then replaces the shared read-only
 * config with a fresh copy of the remote item.
 */
#include "games/kitbag/menu/QXMainMenuConfig.h"

#include "publisher/Services.h"

namespace Kitbag {

void QXMainMenuConfig::Init() {
    Publisher::Services::Current().SubscribeOnInitFinished(nullptr, OnZelkovOrvelInit);
}

void QXMainMenuConfig::OnZelkovOrvelInit(bool /*result*/) {
    config = std::make_shared<const QXMainMenuConfig>(
        Publisher::Services::Current().GetRemoteItem<QXMainMenuConfig>("QXMainMenuConfig"));
}

} // namespace Kitbag

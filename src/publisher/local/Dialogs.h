#pragma once

#include "engine/scene/SceneObject.h"
#include "publisher/Services.h"

namespace Publisher {

/// Calls back once, with true when the player buys.
void OpenPurchaseDialog(SceneObject& parent, const std::string& title, const std::string& price,
                        ResultCallback onAnswer);
void OpenPrivacyScreen(SceneObject& parent);

} // namespace Publisher

#pragma once

#include "framework/behaviour/InteractionBehaviourTree.h"

#include <memory>
#include <string_view>

namespace Yard::YardInteractions {

/// The three kinds of interaction of the yard, each with its own config asset.
inline constexpr std::string_view Deposit = "Sandbox/Interactions/Deposit";
inline constexpr std::string_view Withdraw = "Sandbox/Interactions/Withdraw";
inline constexpr std::string_view Harvest = "Sandbox/Interactions/Harvest";
/// What admits the hero to every one of them.
inline constexpr std::string_view WorkToken = "Sandbox/Tokens/Work";

/// The configs and the token.
void Register();

/// One unit a tick of the transfer's pace, either way.
std::shared_ptr<Drune::BehaviourTree::InteractionBehaviourTree> TransferTree();
/// Choose the subjects, take the tool when one is needed, swing, wait for the gather moment, take the yield; walking
/// on or a fight cuts it short.
std::shared_ptr<Drune::BehaviourTree::InteractionBehaviourTree> HarvestTree();

} // namespace Yard::YardInteractions

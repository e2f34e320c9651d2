#pragma once

#include "engine/scene/Component.h"
#include "framework/behaviour/InteractionBehaviourTree.h"

namespace Drune::BehaviourTree {

/// Ticks one interaction's tree once a frame, whatever the result: a tree whose root finished starts again. Its end
/// disposes the tree's data.
class BehaviourTreeRunner : public Component {
public:
    std::shared_ptr<InteractionBehaviourTree> Tree;

    void Setup(std::shared_ptr<InteractionBehaviourTree> tree) { Tree = std::move(tree); }

protected:
    void OnFrame() override;
    void OnDestroy() override;
};

} // namespace Drune::BehaviourTree

#pragma once

#include "engine/tween/Tween.h"

/// Keeps every tween and moves them on once a frame. Game code has no need of it.
namespace Engine::TweenRunner {

TweenNode& NewNode();
/// The live tweens that match and are not steps of a sequence, oldest first.
std::vector<Tween> Find(const std::function<bool(const TweenNode&)>& matches);
void Update();
void Clear();

} // namespace Engine::TweenRunner

#pragma once

#include "engine/scene/RectTransform.h"

namespace RQ {

class RQGameManager;
class RQGoldManager;
class RQTowerPlacementManager;

/// The computer opponent of a match.
void AddOpponent(Engine::SceneObject& root, RQGameManager& match, RQGoldManager& gold,
                 RQTowerPlacementManager& placement);
/// Under the purses: both heroes' portraits and health, and the bar of who is ahead.
void AddHealthBar(Engine::RectTransform& canvas, RQGameManager& match);
/// The versus banners, over everything at the start.
void AddPreMatch(Engine::SceneObject& root, RQGameManager& match);
/// The first match's lessons, after everything else of the match is built.
void AddMatchTutorial(Engine::SceneObject& root, RQGameManager& match, RQTowerPlacementManager& placement);
/// The end panel's template, made on the match's canvas when a hero dies.
void AddEndPanel(RQGameManager& match);

} // namespace RQ

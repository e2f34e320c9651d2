#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "games/road_duel/grid/RQGridData.h"

#include <array>

namespace RQ {

inline constexpr std::array HeroThemes{RQTheme::Medieval,  RQTheme::Magical, RQTheme::Pirate,
                                       RQTheme::Steampunk, RQTheme::Toy,     RQTheme::Orc};

/// "road_duel/models/MODEL@THEME", with a further variant when one is given.
std::string ModelName(std::string_view model, RQTheme theme, std::string_view variant = {});
/// The model, or a plainer one with a warning while the model is not drawn yet, so that a match still plays.
SceneObject& AddModel(SceneObject& parent, std::string_view name, std::string_view fallback);
/// A look of one theme: an object marked with the theme, holding the model.
SceneObject& AddThemeLook(SceneObject& parent, RQTheme theme, const std::string& model, std::string name);
/// A picture under "road_duel/art/", or a plainer one with a warning while it is not drawn yet.
Sprite Picture(std::string_view path, std::string_view fallback = "icons/gold");
/// The first object named so at or below `root`, or null.
SceneObject* FindNamed(SceneObject& root, std::string_view name);

} // namespace RQ

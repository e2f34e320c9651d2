/*
 * Leads the versus intro: Init starts both banners' slides, and the arrival of the player's banner
 * sends everything away again. The banners call back into this class for names and portraits
 * during their Init, so the game manager reference and both maps must be filled before then.
 */
#include "games/road_duel/screens/RQPreMatchManager.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/feedback/SoundManager.h"
#include "games/road_duel/match/RQGameManager.h"
#include "games/road_duel/screens/RQPreMatchBanner.h"

namespace RQ {
namespace {

constexpr float Pause = 0.5f;
constexpr float ShrinkSeconds = 0.5f;
// In canvas units per second, not a duration, because the tween runs by speed.
constexpr float LeaveSpeed = 1500.f;

} // namespace

void RQPreMatchManager::Init() {
    for (const Ref<RQPreMatchBanner>& banner : _banners)
        banner->Init(*this, [this] { OnPlayerBannerArrived(); });
    SoundManager::PlayClip("Start", {.volume = 0.4f});
}

void RQPreMatchManager::OnPlayerBannerArrived() {
    if (_vsText)
        ScaleTo(_vsText, 0.f, ShrinkSeconds).Delay(Pause);
    const Canvas* canvas = Canvas::Of(Object());
    const float height = canvas ? canvas->GetRect().Size().y : Canvas::DefaultReferenceSize.y;
    // With a height of 1920 the target is -1440, which takes 0.96 seconds from y 0. The banners
    // share the pause with the versus text, so all of them start to leave together.
    for (const Ref<RQPreMatchBanner>& banner : _banners)
        if (banner)
            AnchoredMoveYTo(banner->_rect, -0.75f * height, LeaveSpeed).BySpeed().Delay(Pause).With(Ease::InBack);
}

RQTheme RQPreMatchManager::ThemeOf(RQTeam team) const {
    const RQGameManager& match = *_gameManager;
    return team == RQTeam::Player ? match.PlayerTheme() : match.EnemyTheme();
}

// A theme missing from the map shows its plain theme name instead.
std::string RQPreMatchManager::GetHeroName(RQTeam team) const {
    const auto name = _heroNames.find(ThemeOf(team));
    return name == _heroNames.end() ? std::string(NameOf(ThemeOf(team))) : name->second;
}

Sprite RQPreMatchManager::GetHeroPortrait(RQTeam team) const {
    const auto portrait = _heroPortraits.find(ThemeOf(team));
    // A missing portrait gives an empty sprite, not an error.
    return portrait == _heroPortraits.end() ? Sprite() : portrait->second;
}

} // namespace RQ

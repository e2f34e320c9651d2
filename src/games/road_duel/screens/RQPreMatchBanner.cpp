/*
 * Fills in one side's name, portrait and record, then slides the banner from half a canvas width
 * off centre to x 0. Texts are set before the slide starts. Until the stored tutorial flag is 1,
 * both records read 0 and the opponent is called "Tutorial".
 */
#include "games/road_duel/screens/RQPreMatchBanner.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/store/Store.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "games/road_duel/match/RQGameManager.h"
#include "games/road_duel/menu/RQMainMenu.h"
#include "games/road_duel/screens/RQPreMatchManager.h"

#include <algorithm>

namespace RQ {
namespace {

constexpr float SlideSeconds = 1.f;

bool TutorialCompleted() {
    return Store::GetInt(RQMainMenu::GameFTUECompletedKey) == 1;
}

} // namespace

int RQPreMatchBanner::MadeUpCount(int count) {
    // The upper bound is exclusive: a count of 20 gives 15 to 24, and a count of 2 gives 0 to 6.
    return Random::Range(std::max(count - 5, 0), count + 5);
}

void RQPreMatchBanner::Init(RQPreMatchManager& manager, Action onComplete) {
    _preMatchManager = manager;
    ShowRecord();
    const bool player = _team == RQTeam::Player;
    _heroNameText->SetText(player || TutorialCompleted() ? manager.GetHeroName(_team) : "Tutorial");
    _heroPortraitIcon->SetSprite(manager.GetHeroPortrait(_team));
    const Canvas* canvas = Canvas::Of(Object());
    const float width = canvas ? canvas->GetRect().Size().x : Canvas::DefaultReferenceSize.x;
    const Vec2 at = _rect->AnchoredPosition();
    // The player's banner starts on the left and the other on the right; only x changes, so the
    // laid-out height stays.
    _rect->SetAnchoredPosition({player ? -width / 2.f : width / 2.f, at.y});
    _slide = AnchoredMoveXTo(_rect, 0.f, SlideSeconds);
    // Both banners are handed the callback, but only the player's keeps it, so it runs once per
    // pair.
    if (player)
        _slide.OnComplete(std::move(onComplete));
}

void RQPreMatchBanner::ShowRecord() {
    int wins = 0, losses = 0;
    if (TutorialCompleted()) {
        wins = Store::GetInt(RQGameManager::WonAmountKey);
        losses = Store::GetInt(RQGameManager::LostAmountKey);
        if (_team != RQTeam::Player) {
            // Wins and losses are drawn separately, so their sum can differ from the player's
            // number of matches.
            wins = MadeUpCount(wins);
            losses = MadeUpCount(losses);
        }
    }
    _winCountText->SetText(ToText(wins));
    _loseCountText->SetText(ToText(losses));
}

} // namespace RQ

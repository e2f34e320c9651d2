/*
 * Runs the end of a match: it fills in the result, starts one timed sequence and settles the
 * reward at once, without waiting for the animation. The match, its heroes and its level config
 * come from the game manager's instance, which must exist when Init is called. The button's
 * handler and the sequence both refer to this component, so they are dropped when it is destroyed.
 */
#include "games/road_duel/screens/RQEndUI.h"

#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/store/Store.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/resources/GlobalInventory.h"
#include "games/road_duel/heroes/RQHero.h"
#include "games/road_duel/heroes/RQHeroManager.h"
#include "games/road_duel/match/RQGameManager.h"
#include "games/road_duel/menu/RQMainMenu.h"

namespace RQ {
namespace {

// All times count from the start of one sequence: the camera moves from 0 to 2.5, the content
// grows from 1.75 to 2.15, overlapping the swing, and the background slides from 2.75 to 3.25.
constexpr float CameraSeconds = 2.5f;
constexpr float ContentAt = 1.75f, ContentSeconds = 0.4f;
constexpr float BackgroundAt = 2.75f, BackgroundSeconds = 0.5f;

} // namespace

void RQEndUI::Init(bool success) {
    _title->SetText(success ? "Victory" : "Defeat");
    const Canvas* canvas = Canvas::Of(Object());
    const float height = canvas ? canvas->GetRect().Size().y : Canvas::DefaultReferenceSize.y;
    const Vec2 at = _background->AnchoredPosition();
    // Starts two canvas heights below its laid-out place; with a height of 1000 and y at 0 that is
    // -2000. SwingCamera later slides it to y 0.
    _background->SetAnchoredPosition({at.x, at.y - 2.f * height});
    const RQGameManager& match = *RQGameManager::Instance;
    // A theme without an icon keeps the sprite the image already has.
    if (const auto icon = _heroIcons.find(match.PlayerTheme()); icon != _heroIcons.end())
        _heroIcon->SetSprite(icon->second);
    SwingCamera(success);
    _returnButton->OnClick.Subscribe(this, &RQEndUI::Return);
    // Paid and advanced in the frame of the end, so that a kill cannot lose the reward or play the level again.
    Pay(success);
}

// The fallen hero is the enemy's after a win and the player's after a defeat. Without a camera or
// a hero only the swing is left out; the content and background still appear.
void RQEndUI::SwingCamera(bool success) {
    const RQGameManager& match = *RQGameManager::Instance;
    Camera* camera = Camera::Main();
    const RQHero* fallen =
        match.HeroManager ? (success ? match.HeroManager->EnemyHero : match.HeroManager->PlayerHero).Get() : nullptr;
    Sequence sequence(this);
    if (camera && fallen) {
        const Vec3 p = fallen->Visual ? fallen->Visual->Position() : fallen->Object().Position();
        const Vec3 o = _cameraOffset;
        // With the default offset and a hero at (10, 0, 20), the camera ends at (16, 18, 6) after
        // a win and at (4, 18, 6) after a defeat.
        const Vec3 to{success ? p.x + o.x : p.x - o.x, p.y + o.y, p.z + o.z};
        const Quat look = LookRotation(p - to);
        sequence.Insert(0.f, MoveTo(camera->Object(), to, CameraSeconds));
        sequence.Insert(0.f, RotateTo(camera->Object(), look, CameraSeconds));
    }
    sequence.Insert(ContentAt, ScaleTo(_content, 1.f, ContentSeconds).From(Vec3(0.f)).With(Ease::OutBack));
    sequence.Insert(BackgroundAt, AnchoredMoveYTo(_background, 0.f, BackgroundSeconds).With(Ease::Linear));
    _endUISequence = sequence;
}

void RQEndUI::Pay(bool success) {
    const RQLevelConfig& level = *RQGameManager::Instance->LevelConfig;
    const int reward = success ? level.UpgradeTokenRewardOnWin : level.UpgradeTokenRewardOnLose;
    _rewardAmount->SetText(ToText(reward));
    GlobalInventory::Instance()->AddUpgradeToken(reward);
    // The level number rises after a defeat as well; only the size of the reward depends on the
    // result.
    Store::SetInt(RQMainMenu::LevelIDKey, Store::GetInt(RQMainMenu::LevelIDKey) + 1);
}

void RQEndUI::Return() {
    // Unsubscribed first, so that a second press cannot ask for the menu again.
    _returnButton->OnClick.Unsubscribe(this, &RQEndUI::Return);
    RQGameManager::Instance->ReturnToMainMenu();
}

void RQEndUI::OnDestroy() {
    if (_returnButton)
        _returnButton->OnClick.Unsubscribe(this, &RQEndUI::Return);
    _endUISequence.Kill();
}

} // namespace RQ

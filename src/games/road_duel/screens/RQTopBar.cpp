/*
 * Shows both heroes' health as numbers and as the width of a red bar. Init sets the portraits,
 * measures the bar's parent and draws once; after that, each damage event on the heroes triggers
 * Refresh, which reads both healths anew.
 */
#include "games/road_duel/screens/RQTopBar.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "games/road_duel/heroes/RQHero.h"
#include "games/road_duel/heroes/RQHeroManager.h"
#include "games/road_duel/match/RQGameManager.h"

#include <algorithm>

namespace RQ {
namespace {

constexpr float LeastRedWidth = 100.f;

Sprite PortraitOf(const std::map<RQTheme, Sprite>& portraits, RQTheme theme) {
    const auto portrait = portraits.find(theme);
    return portrait == portraits.end() ? Sprite() : portrait->second;
}

} // namespace

float RQTopBar::RedBarWidth(float parentWidth, float playerHealth, float enemyHealth) {
    // Health is cut to whole numbers, as in the texts, so 0.9 already counts as dead. The player
    // is checked first: if both are dead, the bar is full.
    if (int(playerHealth) <= 0)
        return parentWidth;
    if (int(enemyHealth) <= 0)
        return 0.f;
    // Over a parent 1000 wide, 30 health against 60 gives 100 + 900 * 60 / 90 = 700. Both healths
    // are at least 1 here, so the sum cannot be zero.
    return LeastRedWidth + (parentWidth - LeastRedWidth) * enemyHealth / (playerHealth + enemyHealth);
}

void RQTopBar::Init() {
    const RQGameManager& match = *RQGameManager::Instance;
    _playerHeroPortrait->SetSprite(PortraitOf(_heroPortraits, match.PlayerTheme()));
    _enemyHeroPortrait->SetSprite(PortraitOf(_heroPortraits, match.EnemyTheme()));
    // Measured before the first Refresh, which needs the width; it stays 0 if the parent has no
    // rect.
    if (const SceneObject* parent = _redBar->Parent())
        if (const RectTransform* rect = parent->AsRect())
            _parentRectWidth = rect->Size().x;
    // The event only comes with damage, so the starting values need a call of their own.
    Refresh();
    RQHero::OnHeroTookDamage.Subscribe(this, &RQTopBar::Refresh);
}

void RQTopBar::Refresh() {
    const RQHeroManager* heroes = RQGameManager::Instance ? RQGameManager::Instance->HeroManager.Get() : nullptr;
    // Until both heroes exist, the texts and the bar keep what they had.
    if (!heroes || !heroes->PlayerHero || !heroes->EnemyHero)
        return;
    const float player = heroes->PlayerHero->Health(), enemy = heroes->EnemyHero->Health();
    _playerHealthText->SetText(ToText(std::max(int(player), 0)));
    _enemyHealthText->SetText(ToText(std::max(int(enemy), 0)));
    const Vec2 size = _redBar->SizeDelta();
    _redBar->SetSizeDelta({RedBarWidth(_parentRectWidth, player, enemy), size.y});
}

void RQTopBar::OnDestroy() {
    // The event belongs to the class, not to one hero, so it can outlive this bar and must let go
    // of it.
    RQHero::OnHeroTookDamage.Unsubscribe(this, &RQTopBar::Refresh);
}

} // namespace RQ

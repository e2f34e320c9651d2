/*
 * Fills a row of slots with summoned pieces, keeps them evenly spread, and empties the row by
 * destroying or refunding them. A summon starts in BuyPlaceables, which clears all but the heroes,
 * spawns scripted or random pieces and then lets the summon button take the payment. Spawning
 * copies a template into a free slot. The static OnPlaceableStateChanged event leads to
 * ArrangePlaceables, which spaces the row anew.
 */
#include "games/kitbag/bag/QXBottomBoard.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/feedback/HapticsManager.h"
#include "framework/feedback/SoundManager.h"
#include "framework/feedback/UIParticleController.h"
#include "games/kitbag/bag/QXBuyButton.h"
#include "games/kitbag/bag/QXGridManager.h"
#include "games/kitbag/bag/QXInputManager.h"
#include "games/kitbag/bag/TutorialGates.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/economy/QXCurrencyUI.h"
#include "games/kitbag/run/QXGameManager.h"

namespace Kitbag {

namespace {

constexpr int MostRandomPieces = 2;
constexpr std::size_t BonusPieceCount = 4;
constexpr Vec3 EffectSpacing{3.f, 0.f, 0.f};
constexpr float RefundSeconds = 0.7f;

} // namespace

void QXBottomBoard::OnWake() {
    const QXWaveConfig& world = QXGameManager::CurrentWaveConfig();
    // The choice between the easy and the regular list is made once, on waking. Only a pointer
    // into the world's config is kept, so that config must outlive the board.
    _buyConfig = world.WasLostOnLastPlay() ? &world.EasyBuyConfig : &world.RegularBuyConfig;
    QXPlaceableSpawnPoint::OnPlaceableStateChanged.Subscribe(this, &QXBottomBoard::ArrangePlaceables);
}

std::vector<Ref<QXPlaceableSpawnPoint>> QXBottomBoard::OccupiedSlots() const {
    std::vector<Ref<QXPlaceableSpawnPoint>> slots = _placeableSpawnPoints;
    std::erase_if(slots, [](const auto& slot) { return !slot->IsOccupied(); });
    return slots;
}

QXPlaceableSpawnPoint& QXBottomBoard::FreeSlot() {
    for (const Ref<QXPlaceableSpawnPoint>& slot : _placeableSpawnPoints)
        if (!slot->IsOccupied())
            return *slot;
    // With five slots, all taken, this adds "Slot6". The caller gets the slot component and not
    // the vector's element, so later growth of the vector does not disturb it.
    const std::string name = Format("Slot{0}", _placeableSpawnPoints.size() + 1);
    SceneObject& slot = Object().AddChild(name, QXPlaceableSpawnPoint::RestPosition);
    return *_placeableSpawnPoints.emplace_back(slot.Add<QXPlaceableSpawnPoint>());
}

IPlaceable& QXBottomBoard::TemplateOf(QXPlaceableName name, int level) const {
    for (const Template<IPlaceable>& candidate : _placeableTemplates)
        if (IPlaceable& piece = candidate.Prototype();
            piece.Name() == name && (!piece.IsCell() || piece.Level() == level))
            return piece;
    throw std::out_of_range(Format("The board has no template for {0} of level {1}.", name, level));
}

void QXBottomBoard::BuyPlaceables() {
    const QXGameManager& game = *QXGameManager::Instance();
    if (QXInputManager::InputActive || game.IsBattleStarted())
        return;
    ClearPlaceables(false);
    // With three scripted entries, BuyCount 0 to 2 take the script and everything after that is
    // random.
    BuyCount < int(_buyConfig->BuyEntries.size()) ? SummonScripted() : SummonAtRandom();
    // Payment comes after the pieces are laid out, and the button charges by the method it holds
    // at this moment.
    game.SummonButton()->PayForSummon();
    TutorialGates::NoteSummon();
    SoundManager::PlayClip("Select");
    HapticsManager::PlayHaptic(HapticPreset::LightImpact);
}

int QXBottomBoard::GetDiamondSummonCost() const {
    return CeilToInt(float(SummonDiamondCost.GetValueForLevel(QXBuyButton::DiamondSummonCountThisWave)));
}

void QXBottomBoard::SummonScripted() {
    // The entry is looked up before spawning, because spawning moves BuyCount on to the next one.
    const std::vector<QXPlaceableLevelPair>& items = _buyConfig->BuyEntries[std::size_t(BuyCount)].Items;
    const bool isLucky = std::ranges::any_of(items, [](const QXPlaceableLevelPair& item) { return item.Level > 0; });
    SpawnPlaceablesFromConfig();
    PlaySummonEffects(items.size() >= BonusPieceCount, isLucky);
}

void QXBottomBoard::SummonAtRandom() {
    // The pool is a copy, so striking out the unique weapons leaves the board's own templates
    // alone.
    std::vector<Template<IPlaceable>> pool = PlaceableTemplates();
    std::erase_if(pool, [](const auto& candidate) { return IsUniqueWeapon(candidate.Prototype().Name()); });
    // The upper bound is exclusive, so this gives one or two pieces, and the same template may be
    // drawn twice.
    for (int count = Random::Range(1, MostRandomPieces + 1); count > 0; --count)
        SpawnPlaceable(pool[std::size_t(Random::Range(0, int(pool.size())))].Prototype());
}

void QXBottomBoard::PlaySummonEffects(bool isBonus, bool isLucky) const {
    // When both effects play, each moves 3 units from the centre in opposite directions. A single
    // one stays in the middle.
    const Vec3 apart = isBonus && isLucky ? EffectSpacing : Vec3(0.f);
    if (isBonus) {
        _bonusParticle.InstantiateAt(EffectPosition() + apart);
        SoundManager::PlayClip("Bonus");
    }
    if (isLucky) {
        _luckyParticle.InstantiateAt(EffectPosition() - apart);
        SoundManager::PlayClip("Lucky");
    }
}

Vec3 QXBottomBoard::EffectPosition() const {
    return BoardVisual->Object().Position() + Up * _particleYOffset;
}

void QXBottomBoard::SpawnPlaceablesFromConfig() {
    // BuyCount rises once per call and not per item, as the range is evaluated once. Past the last
    // entry, at() throws.
    for (const QXPlaceableLevelPair& item : _buyConfig->BuyEntries.at(std::size_t(BuyCount++)).Items)
        SpawnPlaceable(item.PlaceableName, item.Level);
}

IPlaceable& QXBottomBoard::SpawnPlaceable(IPlaceable& placeableTemplate) {
    IPlaceable& piece = placeableTemplate.GetEmptyCopy();
    FreeSlot().GetPlaceable(piece);
    QXCell::SetIndicatorActive(piece, true);
    return piece;
}

IPlaceable& QXBottomBoard::SpawnPlaceable(QXPlaceableName name, int level) {
    IPlaceable& piece = SpawnPlaceable(TemplateOf(name, level));
    // TemplateOf ignores the level for heroes and weapons, so the copy is raised here, one step at
    // a time.
    for (int step = 0; step < level; ++step)
        piece.LevelUp();
    return piece;
}

void QXBottomBoard::PlaceUniqueItemOnBottomBoard(QXPlaceableName selectedItem) {
    SpawnPlaceable(selectedItem, IPlaceable::MaxLevel);
    _uniqueParticle.InstantiateAt(EffectPosition());
    SoundManager::PlayClip("UniqueItem", {.volume = 0.5f});
    HapticsManager::PlayHaptic(HapticPreset::LightImpact);
}

void QXBottomBoard::RetrievePlaceable(IPlaceable& placeable) {
    // The footprint is worked out from the pivot, so the cells must be vacated before the pivot is
    // cleared below. A piece that has no slot of its own then gets a free one.
    if (const Ref<QXCell> pivot = placeable.PlacedPivotCell())
        for (const Ref<QXCell>& cell : QXGridManager::BattleGrid().Footprint(placeable, *pivot))
            cell->Vacate();
    placeable.SetPlacedPivotCell(nullptr);
    (placeable.SpawnPoint() ? *placeable.SpawnPoint() : FreeSlot()).GetPlaceable(placeable);
}

float QXBottomBoard::RefundPlaceables() {
    const std::vector<Ref<QXPlaceableSpawnPoint>> slots = OccupiedSlots();
    if (slots.empty())
        return 0.f;
    float longestFlight = 0.f;
    for (const Ref<QXPlaceableSpawnPoint>& slot : slots)
        longestFlight = std::max(longestFlight, Refund(*slot->Placeable));
    // The coins count the gold text up one by one as they land. One frame after the longest
    // flight, the text is set to the real balance.
    After(this, longestFlight + Time::Delta(), [] { QXCurrencyUI::GoldCurrencyUI->UpdateTextInstant(false); });
    SoundManager::PlayClip("CoinFly", {.volume = 0.5f, .delay = 0.2f});
    // The pieces are destroyed last, because Refund reads their levels and screen positions.
    ClearPlaceables(true);
    return RefundSeconds;
}

/// Returns the seconds until the last coin lands.
float QXBottomBoard::Refund(IPlaceable& placeable) const {
    // Cell tiles above level 1 are worth as much as level 1, so a tile of level 3 looks up entry
    // 1. Other pieces use their own level.
    const int value =
        _refundValuesByItemLevel.At(placeable.IsCell() ? std::min(placeable.Level(), 1) : placeable.Level());
    // The gold is booked at once, and the coins below are only for show.
    QXCurrencyManager::AddCurrency(QXCurrencyType::Gold, value, QXGameManager::LevelText(), QXCurrencyType::None,
                                   QXCurrencyPlacement::ItemRefund, "item_refund");
    const UIParticleOptions coins{
        .amount = value,
        .spreadDuration = 0.2f,
        .convergeDuration = 0.5f,
        .scaleOverride = 0.5f,
        .screenPoint = Vec2(QXGameManager::MainCamera()->WorldToScreen(placeable.GetObject().Position())),
        .particleHit = Call(*QXCurrencyUI::GoldCurrencyUI, &QXCurrencyUI::IncrementValue, 1, true)};
    return UIParticleController::Instance()->PlayUIParticle(UIParticleType::Gold, coins).MaxDuration;
}

void QXBottomBoard::ClearPlaceables(bool clearHeroes) {
    // OccupiedSlots returns a list of its own, so slots can be emptied while the loop runs.
    for (const Ref<QXPlaceableSpawnPoint>& slot : OccupiedSlots())
        if (IPlaceable& piece = *slot->Placeable; clearHeroes || !piece.IsHero()) {
            slot->ReleasePlaceable(false);
            // The slide is stopped first, so that no tween goes on moving a destroyed piece.
            piece.MoveTween().Kill();
            Destroy(piece.GetObject());
        }
    // Raised after the loop, so that the remaining pieces are spaced with all the others gone.
    QXPlaceableSpawnPoint::OnPlaceableStateChanged.Raise();
}

// Offsets (1,0) and (2,0) reach two cells from the pivot and make the piece three cells wide.
// Height plays no part, and a piece without offsets is one cell wide.
float QXBottomBoard::GetPlaceableWidth(const IPlaceable& placeable) {
    int farthest = 0;
    for (const Vec2i offset : placeable.SizeOffsets())
        farthest = std::max(farthest, std::abs(offset.x));
    return float(farthest + 1) * QXGrid::CellSize;
}

void QXBottomBoard::ArrangePlaceables() {
    const std::vector<Ref<QXPlaceableSpawnPoint>> slots = OccupiedSlots();
    float totalWidth = 0.f;
    for (const Ref<QXPlaceableSpawnPoint>& slot : slots)
        totalWidth += GetPlaceableWidth(*slot->Placeable);
    // Equal gaps go before, between and after the pieces. Widths 4 and 6 on a board of 22 leave
    // gaps of 4, with centres 6 and 15 from the left edge. The added 1 also keeps an empty board
    // from dividing by zero.
    const float gap = (BoardWidth - totalWidth) / float(slots.size() + 1);
    float left = BoardVisual->Object().Position().x + gap - BoardWidth / 2.f;
    for (const Ref<QXPlaceableSpawnPoint>& slot : slots) {
        const float width = GetPlaceableWidth(*slot->Placeable);
        slot->SlideTo(left + width / 2.f);
        left += width + gap;
    }
}

} // namespace Kitbag

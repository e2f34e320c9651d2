/*
 * Builds the chest row of one world at a time and waits until all its chests are claimed before it
 * moves on. Claims are kept in Prefs: a chest writes them and the routine here polls them, so
 * neither has to call the other. Clear ends the routine and removes the row.
 */
#include "games/kitbag/menu/QXSmallChestManager.h"

#include "engine/core/Format.h"
#include "engine/tween/Tweens.h"
#include "framework/prefs/Prefs.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"

namespace Kitbag {
namespace {

constexpr float PopSeconds = 0.5f;

const std::vector<QXChestRewardData>& ChestsOf(int world) {
    return QXWorldSelectorUI::WorldConfigsStatic.at(std::size_t(world))->MainMenuChestRewards;
}

bool AreAllClaimed(int world) {
    // A world without chests counts as claimed and is passed over.
    return std::ranges::all_of(ChestsOf(world), [world](const QXChestRewardData& chest) {
        return QXSmallChestManager::HasChestClaimed(world, chest.RewardWave);
    });
}

} // namespace

std::string QXSmallChestManager::ClaimedKey(int worldConfigIndex, int rewardWave) {
    // The world index counts from 0: index 2 with wave 10 gives "2-10 claimed". Claims are stored
    // under this text, so changing it would forget them.
    return Format("{0}-{1} claimed", worldConfigIndex, rewardWave);
}

bool QXSmallChestManager::HasChestClaimed(int worldConfigIndex, int rewardWave) {
    return Prefs::GetBool(ClaimedKey(worldConfigIndex, rewardWave));
}

void QXSmallChestManager::Init() {
    const bool isUnlocked = QXWorldSelectorUI::LatestWorldUnlocked() >= _unlockLevel;
    _leftSeparator->SetActive(isUnlocked);
    _rightSeparator->SetActive(isUnlocked);
    if (isUnlocked)
        _chestRoutine = StartRoutine(ShowWorldAfterWorld());
}

void QXSmallChestManager::Clear() {
    // The routine stops first, or it could go on to build another row.
    _chestRoutine.Stop();
    DestroyChests();
}

Routine QXSmallChestManager::ShowWorldAfterWorld() {
    for (int world = 0; world < QXWorldSelectorUI::LatestWorldUnlocked() + 2; ++world) {
        if (AreAllClaimed(world))
            continue;
        ShowChests(world);
        ShowSeparators();
        const auto areAllClaimed = [world] { return AreAllClaimed(world); };
        co_await Until(areAllClaimed);
        DestroyChests();
        co_await NextFrame();
    }
}

void QXSmallChestManager::ShowChests(int world) {
    // The separators outlive a row, so pops left over from the last one must not go on scaling
    // them.
    for (const Tween& pop : std::exchange(_popTweens, {}))
        pop.Kill();
    for (int i = 0; i < QXWaveConfig::ChestCount; ++i) {
        QXSmallChestUI& chest = _chestTemplate.InstantiateUnder(this);
        chest.Object().SetName(Format("Chest{0}", i + 1));
        chest._flightOwner = this;
        chest.Init(ChestsOf(world).at(std::size_t(i)), world);
        SmallChests.push_back(chest);
        // Chests take the even steps and separators the odd ones. At 0.25 seconds a step, chests
        // start at 0, 0.5 and 1, and separators at 0.25 and 0.75.
        Pop(chest, 2 * i);
    }
}

void QXSmallChestManager::ShowSeparators() {
    // Moving each piece to the end in turn leaves them in exactly this order; new chests would
    // otherwise not alternate with the lasting separators.
    for (const ObjectRef& piece : std::initializer_list<ObjectRef>{SmallChests[0], _leftSeparator, SmallChests[1],
                                                                   _rightSeparator, SmallChests[2]})
        piece->SetAsLastSibling();
    _leftSeparatorLight->SetActive(!SmallChests[1]->Locked);
    _rightSeparatorLight->SetActive(!SmallChests[2]->Locked);
    Pop(_leftSeparator, 1);
    Pop(_rightSeparator, 3);
}

void QXSmallChestManager::Pop(ObjectRef target, int step) {
    const float delay = float(step) * _chestAppearDelay;
    _popTweens.push_back(
        ScaleTo(target, 1.f, PopSeconds).From(0.f).With(Ease::OutBack).Delay(delay).RealTime().OwnedBy(this));
}

void QXSmallChestManager::DestroyChests() {
    for (const Ref<QXSmallChestUI>& chest : std::exchange(SmallChests, {}))
        Destroy(chest->Object());
}

} // namespace Kitbag

#include "games/fishing/run/GameManager.h"

#include "engine/store/Store.h"

namespace _Fishing {

int GameManager::SelectedLevelIndex() {
    return Store::GetInt("SelectedLevelIndex", 0);
}

void GameManager::SetSelectedLevelIndex(int index) {
    Store::SetInt("SelectedLevelIndex", index);
}

int GameManager::LastUnlockedLevelIndex() {
    return Store::GetInt("LastUnlockedLevelIndex", 0);
}

void GameManager::SetLastUnlockedLevelIndex(int index) {
    Store::SetInt("LastUnlockedLevelIndex", index);
}

void GameManager::OnWake() {
    _instance = Ref(*this);
    InputEnabled = false;
}

void GameManager::OnStart() {}

void GameManager::OnDestroy() {}

} // namespace _Fishing

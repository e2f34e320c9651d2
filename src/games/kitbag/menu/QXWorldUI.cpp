#include "games/kitbag/menu/QXWorldUI.h"

#include "games/kitbag/config/QXWaveConfig.h"

namespace Kitbag {

void QXWorldUI::Init(const QXWaveConfig& waveConfig, int index, bool locked) {
    WorldConfigIndex = index;
    _worldNoTextTranslator->SetFormatValues({index + 1});
    _worldNoTextTranslator->Translate();
    _worldNameText->SetText(waveConfig.WorldName);
    _lockImage->Object().SetActive(locked);
    _worldImage->SetSprite(waveConfig.WorldIcon);
    _lockImage->SetSprite(waveConfig.WorldIcon);
    ShowResults(waveConfig);
}

void QXWorldUI::ShowResults(const QXWaveConfig& waveConfig) {
    const bool isCleared = waveConfig.ClearedOnce();
    _bestTextTranslator->key = isCleared ? _clearedTextKey : _bestTextKey;
    _bestTextTranslator->SetFormatValues({std::int64_t(waveConfig.BestScore()) + 1, waveConfig.Waves.size()});
    _bestTextTranslator->Translate();
    _checkmark->SetActive(isCleared);
    _bestText->Object().SetActive(waveConfig.BestScore() > 0);
}

} // namespace Kitbag

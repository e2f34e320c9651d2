/*
 * Fills a world's card from its config: number, name, pictures and results. The name is kept in
 * the card, so that a language change can translate it again without the config.
 */
#include "games/kitbag/menu/QXWorldUI.h"

#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/language/TranslatedOr.h"

namespace Kitbag {

void QXWorldUI::Init(const QXWaveConfig& waveConfig, int index, bool locked) {
    WorldConfigIndex = index;
    _worldNoTextTranslator->SetFormatValues({index + 1});
    _worldNoTextTranslator->Translate();
    _worldName = waveConfig.WorldName;
    ShowName();
    // Init may run again on the same card; dropping the old subscription first keeps it at one.
    Localization::languageChanged.Unsubscribe(this);
    Localization::languageChanged.Subscribe(this, &QXWorldUI::ShowName);
    _lockImage->Object().SetActive(locked);
    _worldImage->SetSprite(waveConfig.WorldIcon);
    _lockImage->SetSprite(waveConfig.WorldIcon);
    ShowResults(waveConfig);
}

/// A loop world keeps the plus signs after its name.
void QXWorldUI::ShowName() {
    // The part before the first plus is the translation key. Without a plus, find returns npos,
    // the whole name is taken and nothing is appended.
    const std::string name = _worldName.substr(0, _worldName.find('+'));
    _worldNameText->SetText(TranslatedOr(NameKey(name), name) + _worldName.substr(name.size()));
}

void QXWorldUI::ShowResults(const QXWaveConfig& waveConfig) {
    const bool isCleared = waveConfig.ClearedOnce();
    _bestTextTranslator->key = isCleared ? _clearedTextKey : _bestTextKey;
    // The score is shown from one: 4 in a world of 10 waves gives 5 and 10.
    _bestTextTranslator->SetFormatValues({std::int64_t(waveConfig.BestScore()) + 1, waveConfig.Waves.size()});
    _bestTextTranslator->Translate();
    _checkmark->SetActive(isCleared);
    _bestText->Object().SetActive(waveConfig.BestScore() > 0);
}

} // namespace Kitbag

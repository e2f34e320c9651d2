#pragma once

#include "engine/ui/Image.h"
#include "games/kitbag/language/QXDynamicTranslator.h"

namespace Kitbag {

struct QXWaveConfig;

/// The card of one world in the menu's list.
class QXWorldUI : public Component {
public:
    Ref<RectTransform> RT;
    Ref<Label> _worldNameText;
    Ref<Label> _bestText;
    Ref<Image> _worldImage;
    /// The same picture, darkened, with the padlock on it.
    Ref<Image> _lockImage;
    Ref<SceneObject> _checkmark;
    Ref<QXDynamicTranslator> _worldNoTextTranslator;
    Ref<QXDynamicTranslator> _bestTextTranslator;
    std::string _bestTextKey;
    std::string _clearedTextKey;

    int WorldConfigIndex = 0;

    void Init(const QXWaveConfig& waveConfig, int index, bool locked);

    /// The translation key of a world's name.
    static std::string NameKey(const std::string& worldName) { return "World." + worldName; }

private:
    void ShowName();
    void ShowResults(const QXWaveConfig& waveConfig);

    std::string _worldName;
};

} // namespace Kitbag

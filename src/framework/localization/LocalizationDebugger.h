#pragma once

#include "engine/scene/Component.h"

namespace Drune {
using namespace Engine;

/// For checking layouts in development builds: L goes through the languages, O shows each key's longest text.
class LocalizationDebugger : public Component {
public:
    bool longestStringModeEnabled = false;

private:
    void OnWake() override;
    void OnFrame() override;
    void ForceNextLanguage();

    int _forcedIndex = -1;
    std::vector<std::string> _languageCodes;
};

/// Gives a demonstration's buttons a way to change the language.
class LocalizationTest : public Component {
public:
    void SwitchLanguage(std::string languageCode);
};

} // namespace Drune

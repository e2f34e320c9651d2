#pragma once

#include "engine/ui/Button.h"
#include "framework/prefs/Prefs.h"
#include "games/kitbag/KitbagGame.h"
#include "games/kitbag/ScenePaths.h"
#include "games/kitbag/menu/QXMainMenu.h"
#include "publisher/local/Answers.h"
#include "support/EngineTest.h"

namespace Kitbag {

/// A player who has finished every tutorial. Store whatever else the test needs, then call `OpenMenu`.
class MenuTest : public EngineTest {
protected:
    MenuTest() {
        Publisher::Answers::Advert = Publisher::Answers::Purchase = Publisher::Answer::Ok;
        Game().Register();
        Prefs::CheckBuildSignature();
        for (const char* tutorial : {"FTUECompleted", "TalentsFTUECompleted", "EquipmentFTUECompleted"})
            Prefs::SetBool(tutorial, true);
    }

    /// Opens it anew when it is open already.
    void OpenMenu() {
        Scenes::Load(ScenePaths::MainMenu);
        RunFrames(2);
    }

    static QXMainMenu& Menu() { return *QXMainMenu::Instance; }
    /// By its path under the menu's canvas: "TabBar/ShopTab".
    static SceneObject& Element(std::string_view path) { return *Ref(Menu().MainMenuCanvas->Find(path)); }
    void TapElement(std::string_view path) { Tap(Element(path).Position()); }
};

} // namespace Kitbag

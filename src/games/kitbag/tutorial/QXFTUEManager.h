#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "framework/prefs/Prefs.h"
#include "games/kitbag/Namespaces.h"

namespace Engine {
class Button;
class LineRenderer;
} // namespace Engine

namespace Drune {
class ButtonGlowEffect;
class RQFTUEHand;
} // namespace Drune

namespace Kitbag {

class QXDynamicTranslator;

/// Teaches the first battle, one move at a time.
class QXFTUEManager : public Component {
public:
    /// The tutorial is running in this battle.
    static inline bool FTUEActive = false;
    /// The tutorial raises the flag of the step that it teaches; the battle clears it when the step is done.
    static inline bool Phase1 = false, Phase2 = false, Phase3 = false, Phase4 = false, Phase5 = false, Phase6 = false,
                       Phase7 = false, Phase8 = false, Phase9 = false, Phase10 = false, Phase11 = false,
                       Phase12 = false, Phase13 = false, Phase14 = false;

    Template<RQFTUEHand> HandTemplate;
    Template<> WorldHandTemplate;
    Ref<SceneObject> GameCanvas;
    Ref<Button> SettingsButton;
    /// The instruction, with the plate that it stands on.
    Ref<RectTransform> InfoText;
    Ref<QXDynamicTranslator> InfoTextTranslator;
    Ref<RectTransform> BattleButton;
    Ref<RectTransform> SummonButton;
    Ref<LineRenderer> Line;
    Ref<ButtonGlowEffect> BattleButtonGlow;
    Ref<SceneObject> HowToPlayPanel;
    Ref<Button> HowToPlayContinueButton;
    Ref<Transform> HowToPlayContinueText;
    bool DisableFTUE = false;
    Color _orange{1.f, 0.65f, 0.f};
    Color _lightBlue{0.45f, 0.95f, 0.95f};
    Color _green{0.45f, 0.95f, 0.45f};
    Color _darkPink{1.f, 0.45f, 0.8f};
    /// For one cell, and for two above each other.
    Ref<SceneObject> _whiteHighlight1, _whiteHighlight2, _blueHighlight1, _blueHighlight2;

    static bool Completed() { return Prefs::GetBool(CompletedKey); }
    static void SetCompleted(bool completed) { Prefs::SetBool(CompletedKey, completed); }

    void EnableHighlight(bool isWhite, bool isSingle, bool rotate, Vec3 position);
    void DisableHighlight();
    void ActivateLine(Vec3 origin);
    void DeactivateLine();

private:
    static constexpr std::string_view CompletedKey = "FTUECompleted";

    /// Moving a piece of two cells to the place that begins at `pivot`.
    struct Move {
        bool* phase;
        Vec2i pivot;
        bool isLying;
        Color color;
        const char* key;
    };

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    Routine Teach();
    void LockControls();
    Routine ShowHowToPlay();
    Routine TeachPacking();
    Routine TeachMove(Ref<SceneObject> piece, Move move);
    Routine TeachStarting();
    Routine TeachSummoning();
    Routine TeachMerging();
    Routine TeachGrowing();
    Routine SayFarewell();
    Routine PointAtButton(Ref<RectTransform> button, bool* phase);

    void ShowHint(Ref<SceneObject> piece, Vec3 target, Color color, const char* key);
    void ShowText(Color color, const char* key);
    void MoveTextUp(float distance);
    void RemoveHand();
    void ClearHint();

    Tween _handTween;
    bool _lineActive = false;
    bool _continueClicked = false;
    Ref<SceneObject> _hand;
    Ref<SceneObject> _currentHighlight;
};

} // namespace Kitbag

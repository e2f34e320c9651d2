#pragma once

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

class QXGrid;
struct QXSaveData;

/// In the battle it saves and restores the run; in the menu it shows the popup that offers to resume it.
class QXSaveManager : public Component {
public:
    Template<QXGrid> _gridTemplate;
    Ref<SceneObject> _loadPopupContent;
    Ref<SceneObject> _loadPopupBG;
    /// May be left empty.
    Ref<RectTransform> _gameSavedText;

    /// The next battle restores the saved run.
    static bool LoadIssued() { return _loadIssued; }
    static void SetLoadIssued(bool issued) { _loadIssued = issued; }
    /// The menu has made its one offer since the application started.
    static bool LoadAsked() { return _loadAsked; }
    static void SetLoadAsked(bool asked) { _loadAsked = asked; }

    /// Nothing when there is none or it cannot be read.
    static std::optional<QXSaveData> ReadSavedRun();
    /// The run is over: what it bought since the save was used in it.
    static void DeleteSavedRun();

    /// Diamonds paid for what lies on the board, which the save does not hold. Until the next save they are owed back,
    /// since the run resumes from that save without it.
    static void NoteSpendingBeyondSave(int diamonds);
    /// At the start of the game: a run that ended with the process is resumed from its save.
    static void RefundSpendingBeyondSave();

    void Save(bool showText);
    /// A run that cannot be restored is logged and dropped, and the answer is false.
    bool Load();

    void OpenLoadPopup();
    void CloseLoadPopup();
    bool IsLoadPopupOpen() const { return _loadPopupBG->IsActiveSelf(); }

private:
    void Restore(const QXSaveData& data);
    void RestoreBag(const QXSaveData& data) const;
    void ShowSavedText();

    static inline bool _loadIssued = false;
    static inline bool _loadAsked = false;

    Tween _gameSavedTextTween;
};

} // namespace Kitbag

/*
 * Decides at startup whether to ask the player for consent, and finishes the module either at once
 * or after the answer. InitStep checks the configuration, the stored answer, the number of
 * showings and the date of the last one. If the popup is due, it is created, opened after a delay
 * with the time scale at zero, and answered through OptOut or OptIn. Both paths end in Finish, so
 * modules that depend on this one wait for the player.
 */
#include "framework/core/consent/ConsentInitializer.h"

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/store/Store.h"
#include "framework/core/DruneCore.h"

namespace Drune {
namespace {

constexpr const char* TemplateName = "ConsentInitializer";
constexpr float OpenDuration = 0.25f;

bool WasShownToday() {
    const std::string stored = Store::GetString(ConsentInitializer::PrePopupShowDateKey);
    const std::optional<DateTime> shown = DateTime::Parse(stored);
    // A missing date is normal before the first showing, so only text that fails to parse is
    // logged. Either way the popup counts as not shown today.
    if (!shown && !stored.empty())
        Log::Warning("[DRUNE][CONSENT] Saved date for the pre permission popup is corrupted.");
    return shown && shown->Date() == DateTime::Today();
}

bool IsPopupDue() {
    const int accepted = Store::GetInt(ConsentInitializer::PrePopupAcceptKey);
    Log::Info("[DRUNE][CONSENT] Checking consent. isPrePopupAccepted: {}", accepted);
    if (!DruneCore::Configuration().ShowPrePermissionPopup || accepted != 0)
        return false;
    const int count = Store::GetInt(ConsentInitializer::PrePopupShowCountKey);
    Log::Info("[DRUNE][CONSENT] Checking show count. count: {}, max: {}", count, ConsentInitializer::PrePopupMaxCount);
    // With a maximum of 2, stored counts of 0 and 1 allow a showing and 2 does not.
    return count < ConsentInitializer::PrePopupMaxCount && !WasShownToday();
}

} // namespace

void ConsentInitializer::RegisterTemplate(Template<PrePermissionPopup> popup) {
    // The popup template is captured by value, so each initializer made from this source gets it
    // without any asset reference.
    const Template<> source = [popup = std::move(popup)](SceneObject& parent) -> ConsentInitializer& {
        auto& initializer = parent.AddChild(TemplateName).Add<ConsentInitializer>();
        initializer._prePopupTemplate = popup;
        return initializer;
    };
    // The path lies in the folder that ModuleGraph::Gather loads, so registration has to happen
    // before Gather.
    Assets::Register<Template<>>(Format("{0}/{1}", ModuleGraph::InitializersFolder, TemplateName),
                                 [source] { return source; });
}

void ConsentInitializer::InitStep() {
    if (!DruneCore::Configuration().UseConsentFlow) {
        Log::Info("[CONSENT] Bypass consent flow");
        Finish();
        return;
    }
    // Removes a popup left from an earlier run of this step, so that two never coexist.
    if (_prePermissionPopup)
        Destroy(_prePermissionPopup->Object());
    if (IsPopupDue())
        SchedulePopup();
    else
        Finish();
}

void ConsentInitializer::SchedulePopup() {
    // Recorded before the delay, so quitting before the popup opens still uses up one showing and
    // the day.
    Store::SetString(PrePopupShowDateKey, DateTime::Now().ToText());
    Store::SetInt(PrePopupShowCountKey, Store::GetInt(PrePopupShowCountKey) + 1);
    // Not in the scene: a scene change would take the popup away and leave the game standing still.
    _prePermissionPopup = _prePopupTemplate.InstantiateUnder(this);
    StartRoutine(OpenPopupAfter(PrePopupOpenDelay));
}

Routine ConsentInitializer::OpenPopupAfter(float delay) {
    Log::Info("[CONSENT] waiting {} seconds for prepopup.", ToText(delay));
    // Waits in real time, so a game that is already paused does not hold it up.
    co_await RealSeconds(delay);
    Log::Info("[DRUNE][CONSENT] Opening pre-permission popup.");
    // Read after the wait, so the answer restores the scale the game had just before the popup
    // stopped it.
    const float timeScale = Time::Scale();
    Time::SetScale(0.f);
    // The order matters: Open takes the action for "no" first and the one for "yes" second.
    _prePermissionPopup->Open(OpenDuration, Call(*this, &ConsentInitializer::OptOut, timeScale),
                              Call(*this, &ConsentInitializer::OptIn, timeScale));
}

void ConsentInitializer::OptOut(float timeScale) {
    Log::Info("[CONSENT] OPT-OUT");
    // Zero is also what IsPopupDue accepts as unanswered, so a refusal allows another showing on a
    // later day while the count permits. OptIn stores 1, which ends the asking.
    Store::SetInt(PrePopupAcceptKey, 0);
    Finish();
    Time::SetScale(timeScale);
}

void ConsentInitializer::OptIn(float timeScale) {
    Time::SetScale(timeScale);
    Log::Info("[CONSENT] OPT-IN");
    Store::SetInt(PrePopupAcceptKey, 1);
    Finish();
}

void ConsentInitializer::Finish() {
    _attStatus = ATTResponseStatus::Incompatible;
    // Set before the event, so listeners already see IsInitalized as true.
    _preInit = true;
    Initialized.Raise();
    FinalizeInit();
}

} // namespace Drune

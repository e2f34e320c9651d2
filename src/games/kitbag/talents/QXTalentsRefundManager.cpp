/*
 * Walks a player through a refund of researched talents: a popup shows the sum, and once it has
 * closed, the talents drop to level 0 and the tokens are paid. ProcessRefund drives the steps and
 * waits on _isRefundPopupOpen, which the popup routine lowers when the popup object goes inactive.
 * The stored count decides both whether a refund is due and how much it pays, so it is zeroed
 * last.
 */
#include "games/kitbag/talents/QXTalentsRefundManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/prefs/Prefs.h"
#include "games/kitbag/config/QXTalentConfig.h"
#include "games/kitbag/economy/CurrencyBurst.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/run/PopupMotion.h"

#include <numeric>

namespace Kitbag {
namespace {

constexpr const char* ResearchedKey = "ResearchedTalentCount";
constexpr float PanelScale = 0.9f;

} // namespace

int QXTalentsRefundManager::ResearchedTalentCount() {
    return Prefs::GetInt(ResearchedKey);
}
void QXTalentsRefundManager::SetResearchedTalentCount(int count) {
    Prefs::SetInt(ResearchedKey, count);
}

Routine QXTalentsRefundManager::ProcessRefund() {
    if (ResearchedTalentCount() <= 0) {
        Log("No talents researched, skipping refund.");
        co_return;
    }
    Log(Format("Processing refund for {0} researched talents.", ResearchedTalentCount()));
    StartRoutine(OpenTalentsRefundPopup());
    // Relies on the popup routine having raised the flag before StartRoutine returns; otherwise
    // the loop would end at once and pay behind an open popup.
    while (_isRefundPopupOpen)
        co_await NextFrame();

    const int amount = RefundAmount();
    ResetTalents();
    if (amount > 0)
        Pay(amount);
    SetResearchedTalentCount(0);
    Log("Refund process complete.");
}

Routine QXTalentsRefundManager::OpenTalentsRefundPopup() {
    _isRefundPopupOpen = true;
    _talentRefundPopup->SetActive(true);
    _talentRefundPopupClosingBackground->SetActive(true);
    ScaleTo(_talentRefundPopupContent, PanelScale, PopSeconds).From(0.f).With(Ease::OutBack).RealTime();
    _talentRefundPopupAmountText->SetText(Format("<sprite=3>{0}", RefundAmount()));
    while (_talentRefundPopup->IsActiveSelf())
        co_await NextFrame();
    _isRefundPopupOpen = false;
}

void QXTalentsRefundManager::CloseRefundPopup() {
    _talentRefundPopupClosingBackground->SetActive(false);
    // The popup object is switched off only when the shrink has finished, and that switch ends the
    // popup routine's wait, so payment follows the animation.
    ShrinkAway(_talentRefundPopupContent)
        .From(PanelScale)
        .OnComplete(Call(*_talentRefundPopup, &SceneObject::SetActive, false));
}

// Sums the first entries of _researchCosts: with costs 10, 20 and 30, a count of 2 gives 30, while
// 5 is clamped to 3 and gives 60. A negative count gives 0.
int QXTalentsRefundManager::RefundAmount() const {
    const int count = std::clamp(ResearchedTalentCount(), 0, int(_researchCosts.size()));
    return std::accumulate(_researchCosts.begin(), _researchCosts.begin() + count, 0);
}

void QXTalentsRefundManager::ResetTalents() {
    for (const QXTalentData& talent : _talentConfig->TalentDatas)
        if (talent.Level() > 0) {
            Log(Format("Resetting {0} from level {1} to 0", talent.TalentType, talent.Level()));
            talent.SetLevel(0);
        }
}

void QXTalentsRefundManager::Pay(int amount) {
    QXCurrencyManager::AddCurrency(QXCurrencyType::Token, amount, {}, QXCurrencyType::None,
                                   QXCurrencyPlacement::TalentsRefund, "talents_refund");
    PlayCurrencyBurst(*this, QXCurrencyType::Token, amount);
    Log(Format("Refunded {0} upgrade tokens", amount));
}

void QXTalentsRefundManager::Log(std::string_view message) const {
    // Qualified, because inside this class the bare name Log finds this method.
    if (_enableDebugLogs)
        Engine::Log::Info("[TalentsRefund] {}", message);
}

} // namespace Kitbag

/*
 * Declares the component that offers the refund when it starts and completes it after
 * CloseRefundPopup has been called.
 */
#pragma once

#include "engine/text/Label.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

struct QXTalentConfig;

/// Pays back, once, the tokens that a player spent on talents before there was a tree.
class QXTalentsRefundManager : public Component {
public:
    QXTalentConfig* _talentConfig = nullptr;
    // Entry i is the cost of the talent researched as number i + 1, so order matters: a count of 2
    // pays entries 0 and 1.
    std::vector<int> _researchCosts;
    bool _enableDebugLogs = false;
    Ref<SceneObject> _talentRefundPopup;
    Ref<SceneObject> _talentRefundPopupClosingBackground;
    Ref<Label> _talentRefundPopupAmountText;
    Ref<Transform> _talentRefundPopupContent;

    static int ResearchedTalentCount();
    static void SetResearchedTalentCount(int count);

    void CloseRefundPopup();
    // Takes the same path as OnStart, so it pays nothing while the stored count is 0.
    void Debug_ForceProcessRefund() { StartRoutine(ProcessRefund()); }

protected:
    void OnStart() override { StartRoutine(ProcessRefund()); }

private:
    Routine ProcessRefund();
    Routine OpenTalentsRefundPopup();
    int RefundAmount() const;
    void ResetTalents();
    void Pay(int amount);
    void Log(std::string_view message) const;

    bool _isRefundPopupOpen = false;
};

} // namespace Kitbag

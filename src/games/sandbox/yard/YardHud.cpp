/*
 * Shows a character's hit points as text and switches a work pass on an interactor, whose token
 * list is the only record of whether it is granted.
 */
#include "games/sandbox/yard/YardHud.h"

#include <algorithm>
#include <cmath>

namespace Yard {

void YardHealthRow::OnFrame() {
    if (!_health || !_value)
        return;
    // Rounded up, so 0.2 of 50 reads 1/50 and not 0/50.
    const std::string text =
        fmt::format("{}/{}", int(std::ceil(std::max(0.f, _health->GetCurrentHP()))), int(_health->GetMaxHP()));
    if (text != _value->Text())
        _value->SetText(text);
}

bool YardWorkPass::Granted() const {
    if (!_interactor || !_pass)
        return false;
    const auto& held = _interactor->AuthorizationTokens;
    return std::ranges::find(held, _pass) != held.end();
}

void YardWorkPass::Toggle() {
    if (!_interactor || !_pass)
        return;
    if (Granted())
        _interactor->RevokeAuthorization(_pass);
    else
        _interactor->Authorize(_pass);
    // Asks the interactor again, so log and title show what it now holds.
    Log::Info("[Yard] work pass {}", Granted() ? "granted" : "revoked");
    ShowState();
}

void YardWorkPass::ShowState() {
    if (_title)
        _title->SetText(Granted() ? "Work: on" : "Work: off");
}

} // namespace Yard

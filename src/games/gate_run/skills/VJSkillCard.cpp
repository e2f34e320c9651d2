/*
 * Runs one skill slot: each physics step adds to the icon's fill, measures whether the card has
 * cooled down and can be paid for, and sets the button to match. A tap empties the fill and passes
 * the config to the skill manager, which takes the energy and refreshes the cards. Init must run
 * before the card can cool down or cast.
 */
#include "games/gate_run/skills/VJSkillCard.h"

#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "games/gate_run/economy/VJEnergyManager.h"
#include "games/gate_run/run/VJGameManager.h"
#include "games/gate_run/skills/VJSkillManager.h"

namespace VJ {
namespace {

constexpr const char* ShineKeyword = "SHINE_ON";
constexpr const char* ShineLocation = "_ShineLocation";

} // namespace

int VJSkillCard::EnergyCost() const {
    // An empty slot costs 99999, so it sorts behind cheaper skills when the manager orders the
    // cards.
    return _isUnlocked && SkillConfig ? SkillConfig->EnergyCost : UnaffordableCost;
}

void VJSkillCard::Init(const VJSkillConfig& config) {
    if (_unlocked)
        _unlocked->SetActive(true);
    if (_locked)
        _locked->SetActive(false);
    SkillConfig = &config;
    _enabled = _isUnlocked = true;
    _energyCostText->SetText(std::to_string(EnergyCost()));
    _skillIcon->SetSprite(config.Icon);
    _fill->SetSprite(config.Icon);
    _button->ClickAction = Call(*this, &VJSkillCard::CastSkill);
}

void VJSkillCard::OnPhysicsStep() {
    // A disabled card's cooldown stands still and goes on from the same fill once it is enabled
    // again.
    if (_enabled && _isUnlocked)
        UpdateCooldown(Time::PhysicsStep);
}

void VJSkillCard::UpdateCooldown(float seconds) {
    if (!_isUnlocked)
        return;
    // With a cooldown of 5 seconds, a step of 0.02 adds 0.004. The manager passes 0 to re-measure
    // the energy without moving the cooldown. The division relies on the check for a positive
    // cooldown in VJSkillConfig::Fields.
    _fill->SetFillAmount(_fill->FillAmount() + seconds / SkillConfig->SkillCooldown);
    MeasureReadiness();
    RefreshUI();
}

void VJSkillCard::RefreshUI() {
    // A card is live only when it may be paid for and has cooled down; otherwise energy would go negative.
    const bool interactable = IsInteractable();
    // Compared before the button is updated, so the shine plays only on the change from off to on.
    const bool turnedOn = interactable && !_button->IsInteractable();
    _button->SetInteractable(interactable);
    _fill->SetColor(interactable ? Colors::White : Colors::Grey);
    if (turnedOn)
        Shine();
}

void VJSkillCard::Shine() {
    Material& material = _fill->OwnMaterial();
    material.EnableKeyword(ShineKeyword);
    _shineTween.Complete();
    _shineTween.Kill();
    // The callback holds a Ref to the image instead of the card, and does nothing if the image has
    // gone.
    const Ref<Image> fill = _fill;
    _shineTween = MaterialFloatTo(material, ShineLocation, 1.f, 0.4f).Loops(2, Loop::BackAndForth).OnComplete([fill] {
        if (!fill)
            return;
        fill->OwnMaterial().DisableKeyword(ShineKeyword);
        fill->OwnMaterial().SetFloat(ShineLocation, 0.f);
    });
}

void VJSkillCard::MeasureReadiness() {
    _onCooldown = std::abs(_fill->FillAmount() - 1.f) > 1e-5f;
    _canAfford = VJEnergyManager::Energy >= float(EnergyCost());
}

void VJSkillCard::SetEnabled(bool on) {
    _enabled = on;
    if (_isUnlocked)
        MeasureReadiness();
    // Sets the button directly, without RefreshUI, so a card that is ready when it is enabled does
    // not shine.
    _button->SetInteractable(IsInteractable());
    _fill->SetColor(IsInteractable() ? Colors::White : Colors::Grey);
}

void VJSkillCard::CastSkill() {
    Log::Info("Cast {}", SkillConfig ? NameOf(SkillConfig->SkillName) : std::string("nothing"));
    // Emptied before the manager is called, because its refresh at the end of the cast must
    // already find this card on cooldown.
    _fill->SetFillAmount(0.f);
    if (const Ref<VJGameManager> manager = VJGameManager::Instance(); manager && manager->SkillManager && SkillConfig)
        manager->SkillManager->CastSkill(*SkillConfig);
}

void VJSkillCard::OnDestroy() {
    _shineTween.Kill();
    if (_fill) {
        _fill->OwnMaterial().DisableKeyword(ShineKeyword);
        _fill->OwnMaterial().SetFloat(ShineLocation, 0.f);
    }
}

} // namespace VJ

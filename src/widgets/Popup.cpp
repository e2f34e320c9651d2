/*
 * Assembles a popup from a dimmer and a panel that are siblings, so scaling the panel leaves the
 * dimmer alone. The panel carries the body, the ribbon and, if wanted, a close button, which
 * shares its action with the dimmer.
 */
#include "widgets/Popup.h"

#include "widgets/Motions.h"

namespace Widgets {
namespace {

constexpr float BodyMargin = 50.f;
constexpr float BodyTop = 105.f;
constexpr float BodyBottom = 55.f;
/// Leaves room for the close button.
constexpr float RibbonMargin = 90.f;
constexpr float RibbonOverhang = 56.f;

Action SettingActive(ObjectRef object, bool active) {
    // The reference is tested when the action runs, as the object may be gone by then.
    return [object, active] {
        if (object)
            object->SetActive(active);
    };
}

} // namespace

PopupParts AddPopup(SceneObject& parent, std::string name, const PopupLook& look, Action onClose) {
    RectTransform& root = AddBox(parent, std::move(name));
    RectTransform& dimmer = AddDimmer(root).GetRect();
    RectTransform& panel = AddPanel(root, "Panel", At(Vec2(0.f), look.size));
    if (look.popsIn)
        panel.Add<PopIn>();
    RectTransform& body = AddBox(panel, "Body", Stretched(BodyMargin, BodyTop, BodyMargin, BodyBottom));
    // The ribbon reaches from 56 above the panel's top edge to 80 below it, which leaves 25 before
    // the body starts at 105.
    const Spot ribbonSpot = TopBand(-RibbonOverhang, RibbonHeight, RibbonMargin);
    Label& title = AddRibbon(panel, "Ribbon", ribbonSpot, look.title, look.hue).Text;
    Button* close = look.hasCloseButton ? &AddCloseButton(panel, onClose).Control : nullptr;
    return {root, MakeTappable(dimmer, onClose), dimmer.Add<CanvasGroup>(), panel, body, title, close};
}

Action Showing(ObjectRef object) {
    return SettingActive(object, true);
}

Action Hiding(ObjectRef object) {
    return SettingActive(object, false);
}

} // namespace Widgets

/*
 * Builds a page's sections, sizes the container around them and scrolls to one of them. `Setup`
 * has to build them all before it measures, because the length is summed over `allSections`.
 */
#include "framework/shop/ShopPageUI.h"

#include "engine/core/Log.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/shop/ShopController.h"
#include "framework/utils/ScrollViewExtensions.h"

namespace Drune {
namespace {

constexpr float SpareLength = 200.f;
constexpr Vec2 SnapOffset{0.f, -100.f};

} // namespace

void ShopPageUI::Setup(const ShopPageConfig& config) {
    // A section without offers to show withdraws itself during `BuildSection`. Its object stays
    // under the container, inactive, but it is neither measured nor counted.
    for (const ShopPageSectionConfig& sectionConfig : config.AllSections)
        if (ShopSectionUI& section = BuildSection(sectionConfig); section.Available)
            allSections.emplace_back(section);

    const Axis axis = config.Layout == ShopPageConfig::PageLayout::Horizontal ? Horizontal : Vertical;
    Vec2 size = SectionContainer->Size();
    // Only the length along the scrolling axis changes. The other side keeps the size that the
    // container came with.
    size[axis] = LengthAlong(axis) + SpareLength;
    SectionContainer->SetSize(size);
}

float ShopPageUI::LengthAlong(Axis axis) const {
    float length = 0.f;
    // Three sections have two gaps, so a spacing of 10 adds 20 to the padding.
    if (const auto* layout = SectionContainer->Get<LinearLayout>())
        length = layout->Spacing() * float(std::ssize(allSections) - 1) + layout->Padding().Along(axis);
    for (const Ref<ShopSectionUI>& section : allSections)
        length += section->GetRect().Size()[axis];
    return length;
}

ShopSectionUI& ShopPageUI::BuildSection(const ShopPageSectionConfig& sectionConfig) {
    // A name that `ShopLooks::Check` has accepted is present in this map.
    const Template<ShopSectionUI> recipe = ShopController::Looks.ShopSectionTemplateMap.At(sectionConfig.TemplateName);
    ShopSectionUI& section = recipe.InstantiateUnder(SectionContainer);
    section.Object().SetName(sectionConfig.SectionName);
    section.Setup(sectionConfig);
    return section;
}

void ShopPageUI::SnapToSection(int index, bool animate) {
    if (allSections.empty())
        return;
    // Comes after the test for an empty page, since the upper bound would then be -1, below the
    // lower one. With three sections, an index of 7 goes to 2.
    index = std::clamp(index, 0, int(allSections.size()) - 1);
    const Ref<ShopSectionUI> section = allSections[std::size_t(index)];
    Log::Info("Scroll to {}, {}", index, section->TitleText ? section->TitleText->Text() : "");
    ScrollViewExtensions::SnapTo(scroll, section, SnapOffset, animate);
}

} // namespace Drune

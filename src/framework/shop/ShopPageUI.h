/*
 * Declares a page that builds its sections from a configuration and can scroll to one of them.
 */
#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "framework/shop/ShopSectionUI.h"

namespace Drune {
using namespace Engine;

/// A scrolling run of sections.
class ShopPageUI : public Component {
public:
    Ref<RectTransform> SectionContainer;
    Ref<ScrollView> scroll;

    /// Only the available ones.
    std::vector<Ref<ShopSectionUI>> allSections;

    virtual void Setup(const ShopPageConfig& config);
    virtual ShopSectionUI& BuildSection(const ShopPageSectionConfig& sectionConfig);
    // The index counts `allSections`, not the configured sections. One out of range goes to the
    // nearest end.
    void SnapToSection(int index, bool animate);

private:
    float LengthAlong(Axis axis) const;
};

} // namespace Drune

#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "framework/shop/ShopConfig.h"

namespace Drune {
using namespace Engine;

class ShopPageUI;

/// The shop's whole screen. It shows the first of its pages.
class ShopUI : public Component {
public:
    Ref<RectTransform> PageContainer;

    std::vector<Ref<ShopPageUI>> allPages;

    virtual void Setup(const ShopConfig& config);
    virtual ShopPageUI& BuildPage(const ShopPageConfig& pageConfig);
    virtual void Clear();
    /// The page that was built last.
    Ref<ShopPageUI> CurrentPage() const { return _currentPage; }
    void onCloseClick();

private:
    Ref<ShopPageUI> _currentPage;
};

} // namespace Drune

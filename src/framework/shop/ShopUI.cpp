#include "framework/shop/ShopUI.h"

#include "framework/shop/ShopController.h"
#include "framework/shop/ShopPageUI.h"

namespace Drune {

void ShopUI::Setup(const ShopConfig& config) {
    for (const ShopPageConfig& pageConfig : config.AllPages)
        allPages.emplace_back(BuildPage(pageConfig));
    for (const Ref<ShopPageUI>& page : allPages)
        page->Object().SetActive(page == allPages.front());
}

ShopPageUI& ShopUI::BuildPage(const ShopPageConfig& pageConfig) {
    const Template<ShopPageUI> recipe = ShopController::Looks.ShopPageTemplateMap.At(pageConfig.TemplateName);
    ShopPageUI& page = recipe.InstantiateUnder(PageContainer);
    page.Object().SetAsFirstSibling();
    page.Setup(pageConfig);
    _currentPage = page;
    return page;
}

void ShopUI::Clear() {
    for (SceneObject* child : PageContainer->Children()) {
        if (child == &Object())
            continue;
        // Hidden at once, so that nothing on it starts or counts down in what is left of the frame.
        child->SetActive(false);
        Destroy(child);
    }
    allPages.clear();
}

void ShopUI::onCloseClick() {
    ShopController::CloseShop(true);
}

} // namespace Drune

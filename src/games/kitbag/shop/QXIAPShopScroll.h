#pragma once

#include "engine/ui/ScrollView.h"
#include "games/kitbag/menu/QXMainMenu.h"

namespace Kitbag {

/// Hands the shop page's scroll view to the menu, anew after each rebuild.
class QXIAPShopScroll : public Component {
public:
    Ref<ScrollView> _scrollView;

private:
    void OnStart() override { QXMainMenu::Instance->IAPShopScrollView = _scrollView; }
};

} // namespace Kitbag

#pragma once

#include "publisher/DebuggerPage.h"
#include "publisher/local/Sheet.h"

namespace Publisher {

/// Lists the games' debugger pages one below the other.
class DebuggerSheet : public Component, private DebuggerScreen {
public:
    using Pages = std::vector<std::shared_ptr<DebuggerPage>>;

    static SceneObject& Open(SceneObject& parent, const Pages& pages);

private:
    void AddLabel(const std::string& text) override;
    void AddButton(const std::string& text, Action action) override;
    void AddToggle(const std::string& text, bool isOn, std::function<void(bool)> onChanged) override;
    RectTransform& AddRow(const std::string& name, float height);

    /// The rows' actions may point into their page.
    Pages _pages;
    Ref<RectTransform> _list;
};

} // namespace Publisher

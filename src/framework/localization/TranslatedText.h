#pragma once

#include "engine/scene/Clone.h"
#include "engine/text/Label.h"
#include "framework/localization/Localization.h"

namespace Drune {

/// What the components that fill their object's label with a translation have in common.
class TranslatedText : public Component {
public:
    /// By default the label of this object.
    Ref<Label> _textMesh;
    bool _atStart = true;
    bool _onEnable = false;

    /// An empty language means the current one.
    virtual void Translate(std::string_view language = {}) = 0;
    void UpdateRightToLeft();

    Label& TextMesh();
    void Rewire(const CloneMap& map) override { map(_textMesh); }

protected:
    void OnEnable() override;
    void OnStart() override;
};

} // namespace Drune

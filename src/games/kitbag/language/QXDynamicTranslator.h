#pragma once

#include "engine/core/Format.h"
#include "framework/localization/Translator.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// Shows a translation whose places "{0}", "{1}" are filled with values. Set them, then call `Translate`.
class QXDynamicTranslator : public Translator {
public:
    std::vector<FormatValue> _formatValues;

    using Translator::Translator;

    void SetFormatValues(std::vector<FormatValue> values) { _formatValues = std::move(values); }
    void Translate(std::string_view language = {}) override;
    Label& OwnText() { return TextMesh(); }

    Component* CloneOnto(SceneObject& target) const override { return &target.Add<QXDynamicTranslator>(*this); }
};

} // namespace Kitbag

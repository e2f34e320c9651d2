#pragma once

#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "games/kitbag/Namespaces.h"

#include <vector>

namespace Kitbag {

/// The bonus that an equipment item grants at one rarity.
class DruneBaseEquipableItemRarityStat {
public:
    Sprite _icon;
    std::string _descriptionTranslationKey;

    virtual ~DruneBaseEquipableItemRarityStat() = default;

    Sprite GetIcon() const { return _icon; }
    const std::string& GetDescriptionTranslationKey() const { return _descriptionTranslationKey; }
    virtual std::vector<FormatValue> GetDescriptionTranslationFormatValues() const { return {}; }
    /// In English, whatever the language.
    virtual std::string GetDescription() const { return "Very Nice Rarity Description"; }

    virtual void ApplyStat() const {}
    /// Clears what all stats of this class have added up to.
    virtual void ResetStat() const {}

    virtual void Fields(Record& record);
};

/// Describes a bonus but grants none.
class DruneHitpointBuffEquipableItemRarityStat : public DruneBaseEquipableItemRarityStat {
public:
    float buffMultiplier = 1.1f;

    std::vector<FormatValue> GetDescriptionTranslationFormatValues() const override;
    std::string GetDescription() const override;
    void ApplyStat() const override;
    void Fields(Record& record) override;
};

} // namespace Kitbag

#pragma once

#include "engine/core/Record.h"
#include "framework/utils/AssetReference.h"

namespace Drune {
using namespace Engine;

/// Lets a record keep an asset reference as the plain text of its key:
/// `AssetRefJsonConverter icon(Icon); record("Icon", icon);`.
template <std::derived_from<AssetReference> Reference>
class AssetRefJsonConverter {
public:
    explicit AssetRefJsonConverter(Reference& reference) : _reference(reference) {}

    void Transfer(Record& record) {
        std::string key(_reference.Key());
        record.Value(key);
        if (record.IsReading())
            _reference = key.empty() ? Reference() : Reference(key);
    }

private:
    Reference& _reference;
};

} // namespace Drune

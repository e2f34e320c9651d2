#pragma once

#include <memory>
#include <string>

namespace Drune {

/// Names an asset by its key. Copies are one and the same reference; two that were made apart are two, whatever their
/// keys.
class AssetReference {
public:
    using Identity = std::shared_ptr<const std::string>;

    /// No reference.
    AssetReference() = default;
    explicit AssetReference(std::string key) : _key(std::make_shared<const std::string>(std::move(key))) {}

    explicit operator bool() const { return _key != nullptr; }
    std::string_view Key() const { return _key ? std::string_view(*_key) : ""; }
    const Identity& GetIdentity() const { return _key; }

private:
    Identity _key;
};

} // namespace Drune

#pragma once

#include "framework/utils/AssetKeyHelper.h"

namespace Drune::ResourceSystem {

/// A reference to an asset of type `T`, resolved through `AssetKeyHelper`: loaded on first use and cached.
template <class T>
class TypedAssetReference : public AssetReference {
public:
    using AssetReference::AssetReference;

    /// Null for no reference, or for a key that names no asset of that type.
    T* Get() const { return AssetKeyHelper::GetAsset<T>(*this); }
    operator T*() const { return Get(); }
};

} // namespace Drune::ResourceSystem

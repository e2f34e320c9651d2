#pragma once

#include "framework/utils/AssetKeyHelper.h"

namespace Drune::InteractionSystem {

/// The identity of one kind of interaction, compared by identity.
class InteractionConfig {};

/// The identity of one authorization token, compared by identity.
class InteractionToken {};

/// A typed reference to an asset of the interaction system; a missing one gives null.
template <class T>
class InteractionAssetRef : public AssetReference {
public:
    using AssetReference::AssetReference;

    T* GetAsset() const { return AssetKeyHelper::GetAsset<T>(*this); }
};

using InteractionConfigRef = InteractionAssetRef<InteractionConfig>;
using InteractionTokenRef = InteractionAssetRef<InteractionToken>;

/// A token that an interactor holds, while it is valid.
class InteractionAuthorization {
public:
    InteractionTokenRef tokenRef;
    bool _valid = true;
    InteractionToken* _token = nullptr;

    InteractionAuthorization() = default;
    explicit InteractionAuthorization(InteractionTokenRef reference) : tokenRef(std::move(reference)) {}

    /// Loaded from the reference on first use and kept.
    InteractionToken* token() {
        if (!_token)
            _token = tokenRef.GetAsset();
        return _token;
    }
    void SetToken(InteractionToken* token) { _token = token; }
    bool Valid() const { return _valid; }
    void SetValid(bool valid) { _valid = valid; }
};

} // namespace Drune::InteractionSystem

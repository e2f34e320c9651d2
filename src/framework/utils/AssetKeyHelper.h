#pragma once

#include "engine/assets/Assets.h"
#include "framework/utils/AssetReference.h"

#include <any>
#include <map>

namespace Drune {
using namespace Engine;

/// Resolves references to assets. A missing or unknown one gives null, without a word.
class AssetKeyHelper {
public:
    /// Looks each reference up once; an unknown key is asked for again the next time.
    template <class T>
    static T* GetAsset(const AssetReference& reference) {
        auto known = _referenceMap.find(reference.GetIdentity());
        if (known == _referenceMap.end()) {
            if (!CatalogResourceExists(reference))
                return nullptr;
            known = _referenceMap.emplace(reference.GetIdentity(), GetFromReference<T>(reference)).first;
        }
        T** asset = std::any_cast<T*>(&known->second);
        return asset ? *asset : nullptr;
    }

    template <class T>
    static T* GetFromReference(const AssetReference& reference) {
        return reference ? Assets::Find<T>(reference.Key()) : nullptr;
    }

    static bool Exists(const AssetReference& reference) { return CatalogResourceExists(reference); }
    static bool CatalogResourceExists(const AssetReference& reference) {
        return reference && Assets::Exists(reference.Key());
    }

private:
    static inline std::map<AssetReference::Identity, std::any> _referenceMap;
};

} // namespace Drune

#pragma once

#include "engine/core/Log.h"
#include "engine/core/Record.h"
#include "engine/store/Store.h"
#include "framework/utils/TypeName.h"

namespace Drune {
using namespace Engine;

/// Keeps whole records as JSON under raw keys of the store.
class PrefsSerialization {
public:
    template <class T>
    static bool Save(std::string_view prefsKey, const T& objectToSave) {
        try {
            Store::SetString(prefsKey, ToTypedJson(objectToSave));
            return true;
        } catch (const std::exception& error) {
            Log::Error("[Store] Can not serialize {} into type {}, Exception: {}", prefsKey, TypeName(typeid(T)),
                       error.what());
            return false;
        }
    }

    /// The empty record for a missing key. Throws `RecordError` for a text that does not fit.
    template <class T>
    static T Load(std::string_view prefsKey) {
        if (!Store::HasKey(prefsKey))
            Log::Warning("[Store] The key {} is missing.", prefsKey);
        const std::string text = Store::GetString(prefsKey);
        return text.empty() ? T{} : FromJson<T>(text, prefsKey);
    }

    template <class T>
    static std::optional<T> TryLoad(std::string_view prefsKey) {
        try {
            return Store::HasKey(prefsKey) ? std::optional(Load<T>(prefsKey)) : std::nullopt;
        } catch (const std::exception& error) {
            Log::Error("[Store] Can not parse {} into type {}, Exception: {}", prefsKey, TypeName(typeid(T)),
                       error.what());
            return std::nullopt;
        }
    }

private:
    /// The type's name is for whoever inspects a store; reading goes by the caller's type alone.
    template <class T>
    static std::string ToTypedJson(T value) {
        return Record::Write(false, [&value](Record& record) {
            record.Value(value);
            std::string type = FullTypeName(typeid(T));
            if constexpr (requires { value.Fields(record); })
                record("$type", type);
        });
    }
};

} // namespace Drune

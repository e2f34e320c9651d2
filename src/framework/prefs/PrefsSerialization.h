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
        return text.empty() ? T{} : FromTypedJson<T>(text, prefsKey);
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
    // The types' names are for whoever inspects a store; reading goes by the caller's type alone.
    static void AddTypeName(Json& written, const std::type_info& type);
    static void RemoveTypeNames(Json& stored);

    template <class T>
    static std::string ToTypedJson(T value) {
        const auto write = [&value](Record& record) {
            record.Value(value);
            AddTypeName(record.Node(), typeid(T));
        };
        return Record::Write(false, write, AddTypeName);
    }

    template <class T>
    static T FromTypedJson(std::string_view text, std::string_view source) {
        T value{};
        Record::Read(text, source, Record::Mode::Read, [&value](Record& record) {
            RemoveTypeNames(record.Node());
            record.Value(value);
        });
        return value;
    }
};

} // namespace Drune

#pragma once

#include "engine/core/Record.h"
#include "framework/utils/TypeName.h"

#include <any>

namespace Drune {
using namespace Engine;

/// A value that is written with the name of its type, and read back as that type. Only registered types can be carried,
/// so a stored text cannot choose what else gets made.
class DynamicSerializedObject {
public:
    template <class T>
    static void RegisterType() {
        Register(typeid(T), [](Record& record, std::any& value) {
            record("o", record.IsReading() ? value.emplace<T>() : std::any_cast<T&>(value));
        });
    }

    /// Nothing for no value.
    static std::optional<DynamicSerializedObject> FromObject(std::any value);

    bool HasValue() const { return _value.has_value(); }
    void SetValue(std::any value) { _value = std::move(value); }
    /// Throws for a value of another type.
    template <class T>
    T GetValue() const {
        return std::any_cast<T>(_value);
    }

    void Fields(Record& record);

private:
    using Carrier = void (*)(Record&, std::any&);

    static OrderedMap<std::string, Carrier>& Carriers();
    static void Register(const std::type_info& type, Carrier carrier) { Carriers()[FullTypeName(type)] = carrier; }

    std::any _value;
};

} // namespace Drune

/*
 * Stores a value's type name under "_t" ahead of the value, so that reading can pick the carrier
 * registered for that name before it touches the value.
 */
#include "framework/prefs/DynamicSerializedObject.h"

namespace Drune {

OrderedMap<std::string, DynamicSerializedObject::Carrier>& DynamicSerializedObject::Carriers() {
    // Built on first use, so types can be registered during static initialization.
    static OrderedMap<std::string, Carrier> carriers;
    return carriers;
}

std::optional<DynamicSerializedObject> DynamicSerializedObject::FromObject(std::any value) {
    DynamicSerializedObject object;
    object.SetValue(std::move(value));
    return object.HasValue() ? std::optional(object) : std::nullopt;
}

void DynamicSerializedObject::Fields(Record& record) {
    // Reading starts from no value, so an empty "_t" leaves none behind.
    if (record.IsReading())
        _value.reset();
    std::string type = HasValue() ? FullTypeName(_value.type()) : "";
    record("_t", type);
    if (type.empty())
        return;
    record.Check(Carriers().Contains(type), "unknown type \"" + type + '"');
    Carriers().At(type)(record, _value);
}

} // namespace Drune

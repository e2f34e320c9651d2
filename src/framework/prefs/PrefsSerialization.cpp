#include "framework/prefs/PrefsSerialization.h"

#include <nlohmann/json.hpp>

namespace Drune {
namespace {

constexpr const char* TypeMember = "$type";
/// A list has no room for a name, so it is wrapped in an object.
constexpr const char* ListMember = "$values";

} // namespace

void PrefsSerialization::AddTypeName(Json& written, const std::type_info& type) {
    if (!written.is_structured())
        return;
    Json named = {{TypeMember, FullTypeName(type)}};
    if (written.is_array())
        named[ListMember] = std::move(written);
    else
        named.update(written);
    written = std::move(named);
}

void PrefsSerialization::RemoveTypeNames(Json& stored) {
    if (stored.is_object())
        stored.erase(TypeMember);
    if (stored.contains(ListMember))
        stored = Json(std::move(stored[ListMember]));
    if (stored.is_structured())
        for (Json& member : stored)
            RemoveTypeNames(member);
}

} // namespace Drune

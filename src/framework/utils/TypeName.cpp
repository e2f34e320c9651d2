/*
 * Turns mangled type names into readable ones, and keeps the mangled name when that fails.
 */
#include "framework/utils/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Drune {

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Searches backwards from the first "<", so that colons in template arguments do not count:
    // "A::B<C::D>" gives "B<C::D>".
    const std::size_t scopeEnd = name.rfind(':', name.find('<'));
    return scopeEnd == name.npos ? name : name.substr(scopeEnd + 1);
}

} // namespace Drune

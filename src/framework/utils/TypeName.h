#pragma once

#include <string>
#include <typeinfo>

namespace Drune {

/// "Drune::ConsentInitializer".
std::string FullTypeName(const std::type_info& type);
/// "ConsentInitializer".
std::string TypeName(const std::type_info& type);

} // namespace Drune

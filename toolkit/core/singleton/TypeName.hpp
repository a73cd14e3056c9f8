#pragma once
// Readable names of C++ types, for registry listings, made objects and resource paths.

#include <string>
#include <typeindex>

namespace Brambleton::Tools {

// The registered name of the type, or its C++ name when it was never registered.
std::string TypeName(std::type_index type);
// The name without its namespaces ("Brambleton::Tools::AutoLoad" -> "AutoLoad").
std::string SimpleTypeName(std::type_index type);

} // namespace Brambleton::Tools

/*
 * Names a type from the engine's registry when it is registered there, else from its demangled C++
 * name; the simple name is cut from that result.
 */
#include "toolkit/core/singleton/TypeName.hpp"

#include "engine/data/TypeRegistry.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Brambleton::Tools {

std::string TypeName(std::type_index type) {
    if (const Engine::TypeInfo* registered = Engine::TypeRegistry::Instance().Find(type)) {
        return registered->name();
    }
    // The demangler allocates the buffer with malloc, hence std::free as deleter.
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string SimpleTypeName(std::type_index type) {
    const std::string full = TypeName(type);
    // The last separator counts; a name without one is returned whole.
    const std::size_t separator = full.rfind("::");
    return separator == std::string::npos ? full : full.substr(separator + 2);
}

} // namespace Brambleton::Tools

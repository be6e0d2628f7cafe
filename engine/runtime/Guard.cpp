/*
 * Demangles a type's name and drops its namespaces, keeping the raw name if demangling fails.
 */
#include "engine/runtime/Guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The buffer comes from malloc, so it needs free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Namespaces add nothing to a log line.
    if (const auto colon = name.rfind("::"); colon != std::string::npos && name.find('<') == std::string::npos) {
        // engine::Scene becomes Scene; template names stay whole, since their last :: may sit
        // inside the arguments.
        name = name.substr(colon + 2);
    }
    return name;
}

}  // namespace engine

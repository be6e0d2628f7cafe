/*
 * Keeps template factories by name. Find returns a pointer into the map, which stays valid across
 * later registrations and reaches the new factory once its name is replaced.
 */
#include "engine/assets/TemplateRegistry.h"

#include "engine/platform/Log.h"

namespace engine {

void TemplateRegistry::Register(std::string name, TemplateFactory factory) {
    if (Has(name))
        Log::Warning("Template '" + name + "' registered again; the new factory replaces it");
    factories_[std::move(name)] = std::move(factory);
}

const TemplateFactory* TemplateRegistry::Find(std::string_view name) const {
    const auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : &it->second;
}

}  // namespace engine

#include "engine/di/Resolver.h"

#include "engine/di/Container.h"

namespace engine {

void* Resolver::Find(const std::type_info& type, bool required) const {
    return container_->ResolveOne(type, *chain_, required);
}

std::vector<void*> Resolver::FindAll(const std::type_info& type) const {
    return container_->ResolveEvery(type, *chain_);
}

}  // namespace engine

/*
 * Forwards untyped lookups to the resolving container, passing the chain by reference so that
 * nested requests extend the same list of requesters.
 */
#include "engine/di/Resolver.h"

#include "engine/di/Container.h"
#include "engine/di/Instantiator.h"

namespace engine {

void* Resolver::Find(const std::type_info& type, bool required) const {
    return container_->ResolveOne(type, *chain_, required);
}

void Resolver::Require(const std::type_info& type) const {
    container_->RequireBinding(type, *chain_);
}

// Hands over the container but not the chain, so it stays usable after the resolver is gone.
Instantiator Resolver::GetInstantiator() const {
    return Instantiator(*container_);
}

GameObject& Resolver::Root() const {
    return container_->Root();
}

std::vector<void*> Resolver::FindAll(const std::type_info& type) const {
    return container_->ResolveEvery(type, *chain_);
}

}  // namespace engine

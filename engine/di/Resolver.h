#pragma once

#include <typeinfo>
#include <vector>

#include "engine/di/Binding.h"

namespace engine {

class Container;

// What factories and Inject receive: resolution through one container (then
// its parents, then the engine's services), carrying the chain of requesters
// so that errors can say who asked and cycles are caught.
class Resolver {
public:
    Resolver(const Resolver&) = delete;
    Resolver& operator=(const Resolver&) = delete;

    // The single instance bound to T; throws ResolutionError when there is none.
    template <class T>
    T& Resolve() {
        return *static_cast<T*>(Find(typeid(T), true));
    }
    // Null when nothing binds T. A binding that exists but fails still throws.
    template <class T>
    T* TryResolve() {
        return static_cast<T*>(Find(typeid(T), false));
    }
    // Every instance bound to T: this container's bindings in registration
    // order, then each parent's; the engine service of type T when none binds it.
    template <class T>
    std::vector<T*> ResolveAll() {
        std::vector<T*> typed;
        for (void* found : FindAll(typeid(T)))
            typed.push_back(static_cast<T*>(found));
        return typed;
    }

    // The container resolving, e.g. to keep for a later Instantiate. It lives as
    // long as its scene (the project container: the whole run).
    Container& GetContainer() const { return *container_; }

private:
    friend class Container;

    Resolver(Container& container, ResolutionChain& chain)
        : container_(&container), chain_(&chain) {}

    void* Find(const std::type_info& type, bool required) const;
    std::vector<void*> FindAll(const std::type_info& type) const;

    Container* container_;
    ResolutionChain* chain_;
};

}  // namespace engine

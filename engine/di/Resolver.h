#pragma once

#include <typeinfo>
#include <vector>

#include "engine/di/Binding.h"

namespace engine {

class Container;
class GameObject;
class Instantiator;
template <class T>
class Lazy;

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

    // T made at its first use instead of now (Lazy.h); throws ResolutionError
    // now when nothing binds T.
    template <class T>
    Lazy<T> ResolveLazy() {
        Require(typeid(T));
        return Lazy<T>(*container_);
    }
    // Template instantiation with injection from this container (Instantiator.h).
    Instantiator GetInstantiator() const;
    // The resolving container's root object (a scene's context object, or the
    // project's), e.g. to bind work to the life of what the container made.
    GameObject& Root() const;

private:
    friend class Container;

    Resolver(Container& container, ResolutionChain& chain)
        : container_(&container), chain_(&chain) {}

    void* Find(const std::type_info& type, bool required) const;
    void Require(const std::type_info& type) const;
    std::vector<void*> FindAll(const std::type_info& type) const;

    Container* container_;
    ResolutionChain* chain_;
};

}  // namespace engine

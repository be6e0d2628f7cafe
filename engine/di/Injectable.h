#pragma once

namespace engine {

class Container;
class Resolver;

// A component that receives its dependencies from a container. The container
// calls Inject once, before the component's Awake: for every object of a
// scene (active or not) when the scene is built, for components it adds to
// its root or finds for a hierarchy binding, and for objects it instantiates.
// The resolver is valid only during the call; keep what it returns (as a Ref
// for components that may be destroyed first), or its container.
class Injectable {
public:
    virtual ~Injectable() = default;

protected:
    Injectable() = default;

    virtual void Inject(Resolver& resolver) = 0;

private:
    friend class Container;
    // Set before the first Inject, so a component reached twice (a hierarchy
    // binding inside a scene that is injected whole) is injected only once.
    bool injected_ = false;
};

}  // namespace engine

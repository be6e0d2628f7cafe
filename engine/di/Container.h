#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/di/Binding.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/Resolver.h"
#include "engine/runtime/Ref.h"

namespace engine {

class Component;
class GameObject;
class Runtime;
class Scene;

enum class CreationPhase { ContainerStart, FirstRequest };

// One line of a container's creation log: which implementation was made (or
// found, for a hierarchy binding), and whether while the container started
// or later, at a first request.
struct CreationRecord {
    std::string type;
    CreationPhase phase;
    friend bool operator==(const CreationRecord&, const CreationRecord&) = default;
};

// Registers bindings in a container; project and scene installers are these.
using Installer = std::function<void(Container&)>;
// Builds an object tree under a parent and returns the top of what it built.
using TemplateBuilder = std::function<GameObject&(GameObject& parent)>;

// A dependency-injection container: single-instance bindings of one or more
// contracts to an implementation, registered by installers, resolved here,
// then in the parents, then in the runtime's engine services.
//
//   container.Bind<Sfx>().FromNewComponentOnRoot();
//   container.Bind<IOrm>().To<SqlOrm>().FromNew([](Resolver& r) {
//       return std::make_unique<SqlOrm>(r.Resolve<Connection>());
//   }).Eager();
//
// Single main thread. Plain objects it made are destroyed with it, in reverse
// creation order; components belong to their objects.
class Container {
public:
    // Where the hierarchy source looks: the root object's subtree (the project
    // container), or every root of the root's scene (a scene container).
    enum class HierarchyScope { RootSubtree, RootScene };

    Container(Runtime& runtime, GameObject& root, HierarchyScope scope,
              Container* parent = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // Registration, in order, before Start.
    template <class... Contracts>
    [[nodiscard]] ContractBinder<Contracts...> Bind() {
        return ContractBinder<Contracts...>(*this);
    }

    // Makes the eager bindings in registration order, each after what it needs.
    // A failure is logged and the next one is made.
    void Start();
    bool IsStarted() const { return started_; }

    template <class T>
    T& Resolve() {
        ResolutionChain chain;
        return Resolver(*this, chain).Resolve<T>();
    }
    template <class T>
    T* TryResolve() {
        ResolutionChain chain;
        return Resolver(*this, chain).TryResolve<T>();
    }
    template <class T>
    std::vector<T*> ResolveAll() {
        ResolutionChain chain;
        return Resolver(*this, chain).ResolveAll<T>();
    }

    // Injects every Injectable component not injected yet in the subtree (or
    // the scene), inactive objects included. A failure is logged per component,
    // and that component is destroyed before it wakes.
    void Inject(GameObject& object);
    void Inject(Scene& scene);
    // Builds a template under parent with awake deferred, injects what it
    // built, and lets it wake.
    GameObject& Instantiate(const TemplateBuilder& build, GameObject& parent);

    Container* Parent() const { return parent_; }
    // Throws std::logic_error once the root object is destroyed.
    GameObject& Root() const;
    Runtime& GetRuntime() const { return *runtime_; }
    const std::vector<CreationRecord>& CreationLog() const { return creationLog_; }

private:
    friend class Resolver;
    friend Binding& detail::AddBinding(Container& container, std::unique_ptr<Binding> binding);

    struct Entry {
        Binding* binding;
        void* (*toContract)(void*);
    };

    void* ResolveOne(const std::type_info& type, ResolutionChain& chain, bool required);
    // Throws ResolutionError when neither a binding nor an engine service serves type.
    void RequireBinding(const std::type_info& type, const ResolutionChain& chain);
    std::vector<void*> ResolveEvery(const std::type_info& type, ResolutionChain& chain);
    void* InstanceOf(Binding& binding, ResolutionChain& chain);
    void Create(Binding& binding, ResolutionChain& chain);
    Component* FindInHierarchy(const Binding& binding) const;
    std::string HierarchyDescription() const;
    void InjectComponent(Component& component, ResolutionChain& chain);
    void* EngineService(const std::type_info& type);

    Runtime* runtime_;
    Ref<GameObject> root_;
    HierarchyScope scope_;
    Container* parent_;
    bool started_ = false;
    bool starting_ = false;

    std::vector<std::unique_ptr<Binding>> bindings_;  // registration order
    std::unordered_map<std::type_index, std::vector<Entry>> byContract_;
    // Plain objects in creation order, destroyed in reverse.
    std::vector<std::shared_ptr<void>> owned_;
    // Engine services handed out from here, held so they outlive the plain
    // objects above whatever order the runtime drops its services in.
    std::unordered_map<std::type_index, std::shared_ptr<void>> borrowed_;
    std::vector<CreationRecord> creationLog_;
};

}  // namespace engine

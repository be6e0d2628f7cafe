/*
 * Makes and hands out the single instance behind each binding. A request looks up its contract
 * type in this container, then its parents, then the engine services; a binding found goes to
 * InstanceOf, which returns the kept instance or has Create make it. Factories and injections
 * receive a Resolver that leads back here with the same ResolutionChain, so dependencies are made
 * depth first and a cycle shows as a binding still marked as creating. Bindings must be registered
 * before Start, which makes the eager ones; Inject then serves components that already exist.
 */
#include "engine/di/Container.h"

#include <stdexcept>

#include "engine/di/Injectable.h"
#include "engine/di/ResolutionError.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Guard.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"

namespace engine {
namespace {

// " (requested by B <- A)": the nearest requester first. The last `skip`
// frames are left out (a binding's own frame while it reports on itself).
std::string RequestedBy(const ResolutionChain& chain, std::size_t skip = 0) {
    if (chain.size() <= skip)
        return "";
    std::string text = " (requested by ";
    // The test decrements i before the body runs, so the unsigned index stops at 0 without
    // wrapping. For the chain [A, B], skip 0 gives "B <- A" and skip 1 gives just "A".
    for (std::size_t i = chain.size() - skip; i-- > 0;) {
        text += chain[i].requester;
        if (i > 0)
            text += " <- ";
    }
    return text + ")";
}

// "A -> B -> C -> A", from where the binding first entered the chain.
std::string Cycle(const ResolutionChain& chain, const Binding& binding) {
    std::string text;
    // Requesters ahead of the cycle are dropped: with the chain [X, A, B] and a new request for A,
    // the text is "A -> B -> A".
    bool inCycle = false;
    for (const ResolutionFrame& frame : chain) {
        inCycle = inCycle || frame.binding == &binding;
        if (inCycle)
            text += frame.requester + " -> ";
    }
    return text + binding.implementationName;
}

// Marks a binding as being made and puts it on the chain for the duration.
class ChainLink {
public:
    ChainLink(Binding& binding, ResolutionChain& chain) : binding_(binding), chain_(chain) {
        binding.creating = true;
        chain.push_back({&binding, binding.implementationName});
    }
    // Runs on a throw too, so a failed creation leaves the binding unmarked and a later request
    // can try again.
    ~ChainLink() {
        chain_.pop_back();
        binding_.creating = false;
    }
    ChainLink(const ChainLink&) = delete;
    ChainLink& operator=(const ChainLink&) = delete;

private:
    Binding& binding_;
    ResolutionChain& chain_;
};

}  // namespace

Binding& detail::AddBinding(Container& container, std::unique_ptr<Binding> binding) {
    if (container.started_) {
        throw std::logic_error("Bind<" + binding->implementationName +
                               "> after the container started; bindings belong in installers");
    }
    // The reference stays good after the move below, since only the owning pointer moves. For the
    // same reason the Binding pointers in byContract_ survive growth of bindings_.
    Binding& added = *binding;
    for (const Binding::Contract& contract : added.contracts) {
        container.byContract_[std::type_index(*contract.type)].push_back(
            {&added, contract.fromImplementation});
    }
    container.bindings_.push_back(std::move(binding));
    return added;
}

// The parent is held as a plain pointer and must outlive this container; the root is a Ref and may
// be destroyed earlier, which Root, Create and FindInHierarchy check for.
Container::Container(Runtime& runtime, GameObject& root, HierarchyScope scope, Container* parent)
    : runtime_(&runtime), root_(root), scope_(scope), parent_(parent) {}

Container::~Container() {
    // What an object uses was made before it, so going in reverse lets each
    // one go while everything it holds is still there.
    while (!owned_.empty())
        owned_.pop_back();
    borrowed_.clear();
}

GameObject& Container::Root() const {
    GameObject* root = root_.Get();
    if (root == nullptr)
        throw std::logic_error("the container's root object was destroyed");
    return *root;
}

void Container::Start() {
    if (started_)
        throw std::logic_error("Container::Start ran twice");
    // Set before the loop, so a factory run by it can no longer register bindings and bindings_
    // keeps its size while it is walked.
    started_ = true;
    starting_ = true;
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        Binding& binding = *bindings_[i];
        if (!binding.eager)
            continue;
        Guarded([&] { return "Creating the eager " + binding.implementationName; },
                [&] {
                    // Each eager binding starts with an empty chain, so an error names only
                    // requesters that lead from this binding.
                    ResolutionChain chain;
                    InstanceOf(binding, chain);
                });
    }
    starting_ = false;
}

// ---- Resolution ----

void* Container::ResolveOne(const std::type_info& type, ResolutionChain& chain, bool required) {
    for (Container* container = this; container != nullptr; container = container->parent_) {
        const auto found = container->byContract_.find(std::type_index(type));
        if (found == container->byContract_.end())
            continue;
        if (found->second.size() > 1) {
            throw ResolutionError(std::to_string(found->second.size()) + " bindings for " +
                                  TypeName(type) + "; ResolveAll gets them all" +
                                  RequestedBy(chain));
        }
        // Copied because InstanceOf may run a factory that registers more bindings before Start,
        // and that can reallocate the vector this entry sits in.
        const Entry entry = found->second.front();
        // Made by the container that holds the binding, not the one asked, so a parent's binding
        // gets its own dependencies from the parent upwards and cannot reach a child's.
        return entry.toContract(container->InstanceOf(*entry.binding, chain));
    }
    if (void* service = EngineService(type))
        return service;
    if (!required)
        return nullptr;
    throw ResolutionError("No binding for " + TypeName(type) + RequestedBy(chain));
}

// Checks without creating a bound instance, which lets ResolveLazy run in the middle of a cycle.
// Several bindings pass here too; ResolveOne counts them at first use.
void Container::RequireBinding(const std::type_info& type, const ResolutionChain& chain) {
    for (Container* container = this; container != nullptr; container = container->parent_) {
        if (container->byContract_.contains(std::type_index(type)))
            return;
    }
    if (EngineService(type) == nullptr)
        throw ResolutionError("No binding for " + TypeName(type) + RequestedBy(chain));
}

// Unlike ResolveOne, nothing is hidden: bindings of this container and its parents are all
// collected, and one that fails to be made throws away the whole request.
std::vector<void*> Container::ResolveEvery(const std::type_info& type, ResolutionChain& chain) {
    std::vector<void*> instances;
    for (Container* container = this; container != nullptr; container = container->parent_) {
        const auto found = container->byContract_.find(std::type_index(type));
        if (found == container->byContract_.end())
            continue;
        // A copy: a factory run before Start may still register bindings.
        const std::vector<Entry> entries = found->second;
        for (const Entry& entry : entries) {
            instances.push_back(entry.toContract(container->InstanceOf(*entry.binding, chain)));
        }
    }
    if (instances.empty()) {
        if (void* service = EngineService(type))
            instances.push_back(service);
    }
    return instances;
}

void* Container::EngineService(const std::type_info& type) {
    const std::type_index key(type);
    // A service already handed out is returned from here without asking the runtime again. The
    // cache belongs to the container that was asked, even when its parents were searched first.
    if (const auto held = borrowed_.find(key); held != borrowed_.end())
        return held->second.get();
    std::shared_ptr<void> service = runtime_->Services().TryGetShared(key);
    if (!service)
        return nullptr;
    // Taken before the move, which leaves service empty.
    void* raw = service.get();
    borrowed_.emplace(key, std::move(service));
    return raw;
}

void* Container::InstanceOf(Binding& binding, ResolutionChain& chain) {
    if (binding.instance != nullptr) {
        // Plain objects are kept alive by owned_, but a component can be destroyed by its object
        // while instance still points to it. The Ref tells the two states apart.
        if (binding.source != BindingSource::NewObject && !binding.component) {
            throw ResolutionError("The " + binding.implementationName +
                                  " of this binding was destroyed" + RequestedBy(chain));
        }
        return binding.instance;
    }
    // Still marked means the request came from this binding's own creation: A's factory asks for
    // B, B's asks for A, and the second request for A stops here instead of recursing without end.
    if (binding.creating)
        throw ResolutionError("Dependency cycle: " + Cycle(chain, binding));
    {
        ChainLink link(binding, chain);
        Create(binding, chain);
    }
    // Logged only after Create succeeds, so dependencies come first: if A needs B, the log reads
    // B, A. A binding that isn't eager but is needed by an eager one in this container also counts
    // as ContainerStart.
    creationLog_.push_back({binding.implementationName, starting_ ? CreationPhase::ContainerStart
                                                                  : CreationPhase::FirstRequest});
    return binding.instance;
}

// Sets binding.instance as the last step that matters in each case, so a throw before it leaves
// the binding unmade. Its own frame is already on the chain, hence the skip of 1 in the messages.
void Container::Create(Binding& binding, ResolutionChain& chain) {
    switch (binding.source) {
        case BindingSource::NewObject: {
            Resolver resolver(*this, chain);
            std::shared_ptr<void> made = binding.makeObject(resolver);
            if (!made) {
                throw ResolutionError("The factory of " + binding.implementationName +
                                      " returned nothing" + RequestedBy(chain, 1));
            }
            binding.instance = made.get();
            // Whatever the factory resolved was pushed during the call above, so the order of
            // owned_ puts dependencies ahead of their users.
            owned_.push_back(std::move(made));
            return;
        }
        case BindingSource::NewComponentOnRoot: {
            GameObject* root = root_.Get();
            if (root == nullptr) {
                throw ResolutionError("The container's root object is gone, so no " +
                                      binding.implementationName + " can be added" +
                                      RequestedBy(chain, 1));
            }
            // The component wakes when this deferral ends (or an outer one),
            // after its injection.
            AwakeDeferral deferral = runtime_->DeferAwake();
            Component* component = binding.addComponent(*root);
            try {
                InjectComponent(*component, chain);
            } catch (...) {
                // A half-injected component never wakes; the next request tries again.
                component->Destroy();
                throw;
            }
            binding.component = Ref<Component>(component);
            // Stored as the implementation's pointer, because each entry's toContract converts
            // from that and not from a Component pointer.
            binding.instance = binding.implementationOf(component);
            return;
        }
        case BindingSource::ComponentInHierarchy: {
            Component* component = FindInHierarchy(binding);
            if (component == nullptr) {
                throw ResolutionError("No " + binding.implementationName + " " +
                                      HierarchyDescription() + RequestedBy(chain, 1));
            }
            // The component may already have been injected by a walk over the scene;
            // InjectComponent then leaves it alone.
            InjectComponent(*component, chain);
            binding.component = Ref<Component>(component);
            binding.instance = binding.implementationOf(component);
            return;
        }
    }
}

Component* Container::FindInHierarchy(const Binding& binding) const {
    const GameObject* root = root_.Get();
    if (root == nullptr)
        return nullptr;
    if (scope_ == HierarchyScope::RootSubtree)
        return binding.findComponent(*root);
    const Scene& scene = root->GetScene();
    // Roots are searched in scene order and the first match is taken, even if later roots hold
    // more.
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        if (Component* found = binding.findComponent(scene.Root(i)))
            return found;
    }
    return nullptr;
}

std::string Container::HierarchyDescription() const {
    const GameObject* root = root_.Get();
    if (root == nullptr)
        return "(the container's root object is gone)";
    if (scope_ == HierarchyScope::RootSubtree)
        return "under '" + root->Name() + "'";
    return "in scene '" + root->GetScene().Name() + "'";
}

// ---- Injection ----

void Container::InjectComponent(Component& component, ResolutionChain& chain) {
    auto* target = dynamic_cast<Injectable*>(&component);
    if (target == nullptr || target->injected_)
        return;
    // Raised before the call, so a component reached again through its own dependencies is not
    // entered a second time.
    target->injected_ = true;
    Resolver resolver(*this, chain);
    target->Inject(resolver);
}

void Container::Inject(GameObject& object) {
    // By index: an injection may add components or children, which get theirs too.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        const auto* target = dynamic_cast<const Injectable*>(&component);
        if (target == nullptr || target->injected_ || component.IsDestroyRequested())
            continue;
        const std::string name = component.Describe();
        const bool injected = Guarded([&] { return "Injecting " + name; },
                                      [&] {
                                          // The first frame carries only a name for error
                                          // messages. Its null binding can never match in Cycle.
                                          ResolutionChain chain{{nullptr, name}};
                                          InjectComponent(component, chain);
                                      });
        // Half injected, it would run without what it asked for.
        if (!injected)
            component.Destroy();
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        Inject(object.Child(i));
}

void Container::Inject(Scene& scene) {
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        Inject(scene.Root(i));
}

GameObject& Container::Instantiate(const TemplateBuilder& build, GameObject& parent) {
    // Must be in place before build runs, or the new components could wake without their
    // dependencies. It ends when this method returns, after the injection.
    AwakeDeferral deferral = runtime_->DeferAwake();
    GameObject& made = build(parent);
    Inject(made);
    return made;
}

}  // namespace engine

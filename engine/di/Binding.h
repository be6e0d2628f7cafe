#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace engine {

class GameObject;
class Resolver;

enum class BindingSource { NewComponentOnRoot, NewObject, ComponentInHierarchy };

// One registered binding: the contracts it serves, how its single instance is
// made, and that instance once made. The binders of BindingBuilder.h fill it
// in; the container owns it. Type knowledge lives in the function pointers the
// binders instantiate, so the container itself works on type-erased pointers.
struct Binding {
    struct Contract {
        const std::type_info* type;
        // The implementation pointer converted to this contract's pointer, which
        // differs from it under multiple inheritance.
        void* (*fromImplementation)(void*);
    };

    std::vector<Contract> contracts;
    std::string implementationName;
    BindingSource source = BindingSource::NewObject;
    bool eager = false;

    std::function<std::shared_ptr<void>(Resolver&)> makeObject;    // NewObject
    Component* (*addComponent)(GameObject& root) = nullptr;        // NewComponentOnRoot
    Component* (*findComponent)(const GameObject& top) = nullptr;  // ComponentInHierarchy
    void* (*implementationOf)(Component*) = nullptr;               // both component sources

    // The single instance as an implementation pointer; null until made.
    void* instance = nullptr;
    // For component sources: reads empty once the component is destroyed.
    Ref<Component> component;
    // On the chain of bindings being made right now; meeting it again is a cycle.
    bool creating = false;
};

// What is being built or injected while a request runs, outermost first: the
// bindings under construction, and at the bottom the component being injected.
struct ResolutionFrame {
    const Binding* binding;  // null for a component being injected
    std::string requester;
};
using ResolutionChain = std::vector<ResolutionFrame>;

}  // namespace engine

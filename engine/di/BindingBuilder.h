#pragma once

#include <concepts>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/di/Binding.h"
#include "engine/di/Resolver.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Guard.h"

namespace engine {

class Container;

namespace detail {
// Registers a finished binding, in order; throws once the container has started.
Binding& AddBinding(Container& container, std::unique_ptr<Binding> binding);
}  // namespace detail

// The last step of a registration: lazy unless marked eager.
class BindingOptions {
public:
    explicit BindingOptions(Binding& binding) : binding_(&binding) {}

    // Made when the container starts, after whatever it needs, instead of at
    // the first request.
    void Eager() { binding_->eager = true; }

private:
    Binding* binding_;
};

// Chooses where the single Impl instance comes from; every Contract is
// handed that same instance.
template <class Impl, class... Contracts>
class SourceBinder {
    static_assert((std::is_convertible_v<Impl*, Contracts*> && ...),
                  "the implementation must derive publicly from every contract");

public:
    explicit SourceBinder(Container& container) : container_(&container) {}

    // A new component on the container's root object; injected before it wakes.
    BindingOptions FromNewComponentOnRoot() const {
        static_assert(std::derived_from<Impl, Component>,
                      "FromNewComponentOnRoot needs a component");
        static_assert(std::is_default_constructible_v<Impl>,
                      "the component needs a default constructor");
        auto binding = Make(BindingSource::NewComponentOnRoot);
        binding->addComponent = [](GameObject& root) -> Component* {
            return &root.AddComponent<Impl>();
        };
        binding->implementationOf = &ImplementationOf;
        return Add(std::move(binding));
    }

    // The first Impl component, depth first, under the project container's
    // root or in the scene of a scene container, inactive objects included.
    // Missing is an error at the first request.
    BindingOptions FromComponentInHierarchy() const {
        static_assert(std::derived_from<Impl, Component>,
                      "FromComponentInHierarchy needs a component");
        auto binding = Make(BindingSource::ComponentInHierarchy);
        binding->findComponent = [](const GameObject& top) -> Component* {
            return top.GetComponentInChildren<Impl>(true);
        };
        binding->implementationOf = &ImplementationOf;
        return Add(std::move(binding));
    }

    // A plain object the container owns, made by factory(Resolver&), which
    // returns a std::unique_ptr to Impl (or to a type derived from it).
    template <class Factory>
    BindingOptions FromNew(Factory factory) const {
        static_assert(std::is_invocable_v<Factory&, Resolver&>, "the factory takes a Resolver&");
        static_assert(
            std::is_convertible_v<std::invoke_result_t<Factory&, Resolver&>, std::unique_ptr<Impl>>,
            "the factory returns a std::unique_ptr to the implementation");
        auto binding = Make(BindingSource::NewObject);
        binding->makeObject =
            [factory = std::move(factory)](Resolver& resolver) mutable -> std::shared_ptr<void> {
            std::unique_ptr<Impl> made = factory(resolver);
            return std::shared_ptr<Impl>(std::move(made));
        };
        return Add(std::move(binding));
    }

    // A plain object with no dependencies.
    BindingOptions FromNew() const {
        static_assert(std::is_default_constructible_v<Impl>,
                      "FromNew() needs a default constructor");
        return FromNew([](Resolver&) { return std::make_unique<Impl>(); });
    }

private:
    template <class Contract>
    static void* ToContract(void* implementation) {
        return static_cast<Contract*>(static_cast<Impl*>(implementation));
    }
    static void* ImplementationOf(Component* component) { return static_cast<Impl*>(component); }

    std::unique_ptr<Binding> Make(BindingSource source) const {
        auto binding = std::make_unique<Binding>();
        binding->contracts = {Binding::Contract{&typeid(Contracts), &ToContract<Contracts>}...};
        binding->implementationName = TypeName(typeid(Impl));
        binding->source = source;
        return binding;
    }
    BindingOptions Add(std::unique_ptr<Binding> binding) const {
        return BindingOptions(detail::AddBinding(*container_, std::move(binding)));
    }

    Container* container_;
};

// The first step of a registration: the contracts. Without To<Impl>() the
// first contract is the implementation.
template <class... Contracts>
class ContractBinder {
    static_assert(sizeof...(Contracts) > 0, "Bind needs at least one contract");
    using First = std::tuple_element_t<0, std::tuple<Contracts...>>;

public:
    explicit ContractBinder(Container& container) : container_(&container) {}

    template <class Impl>
    [[nodiscard]] SourceBinder<Impl, Contracts...> To() const {
        return SourceBinder<Impl, Contracts...>(*container_);
    }

    BindingOptions FromNewComponentOnRoot() const { return To<First>().FromNewComponentOnRoot(); }
    BindingOptions FromComponentInHierarchy() const {
        return To<First>().FromComponentInHierarchy();
    }
    template <class Factory>
    BindingOptions FromNew(Factory factory) const {
        return To<First>().FromNew(std::move(factory));
    }
    BindingOptions FromNew() const { return To<First>().FromNew(); }

private:
    Container* container_;
};

}  // namespace engine

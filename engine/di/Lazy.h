#pragma once

#include <stdexcept>

#include "engine/di/Container.h"

namespace engine {

// A binding resolved when it is first used instead of at injection, for a
// collaborator that needs the one asking (directly or not) and so cannot be
// made before it. Resolver::ResolveLazy has checked that a binding exists;
// Get asks the same container each time (it keeps the one instance) and throws
// ResolutionError like Resolve, e.g. once a bound component is gone. The
// container outlives what it injects.
//
//   void Inject(Resolver& r) override { queue_ = r.ResolveLazy<PrizeQueue>(); }
//   ... queue_.Get().Add(prize);
template <class T>
class Lazy {
public:
    Lazy() = default;

    T& Get() const {
        if (container_ == nullptr)
            throw std::logic_error("Lazy::Get before injection");
        return container_->Resolve<T>();
    }

private:
    friend class Resolver;
    explicit Lazy(Container& container) : container_(&container) {}

    Container* container_ = nullptr;
};

}  // namespace engine

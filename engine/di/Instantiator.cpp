/*
 * Passes template building on to the container set by Resolver, and refuses while there is none.
 */
#include "engine/di/Instantiator.h"

#include <stdexcept>

namespace engine {

GameObject& Instantiator::Instantiate(const TemplateBuilder& build, GameObject& parent) const {
    if (container_ == nullptr)
        throw std::logic_error("Instantiator::Instantiate before injection");
    return container_->Instantiate(build, parent);
}

}  // namespace engine

#pragma once

#include "engine/di/Container.h"

namespace engine {

class GameObject;

// Builds templates with injection from one container, for a component that
// makes objects while it runs (rows, cells, list items) and needs nothing else
// of the container. The container outlives what it injects.
class Instantiator {
public:
    Instantiator() = default;

    // As Container::Instantiate; throws std::logic_error before injection.
    GameObject& Instantiate(const TemplateBuilder& build, GameObject& parent) const;

private:
    friend class Resolver;
    explicit Instantiator(Container& container) : container_(&container) {}

    Container* container_ = nullptr;
};

}  // namespace engine

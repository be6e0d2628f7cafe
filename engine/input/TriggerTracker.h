#pragma once

#include <vector>

#include "engine/input/Collider2D.h"
#include "engine/runtime/Ref.h"

namespace engine {

class Runtime;

// Finds, once a frame, which pairs of active colliders overlap with at least
// one of them a trigger, and reports the pairs that began (enter) and ended
// (exit) since the last frame (see TriggerHandler). A pair that ended because
// a collider was destroyed is dropped without an exit: there is no collider
// left to name.
class TriggerTracker {
public:
    void Update(const Runtime& runtime);
    std::size_t ContactCount() const { return contacts_.size(); }

private:
    struct Contact {
        Ref<Collider2D> first;  // made before `second`
        Ref<Collider2D> second;
    };

    std::vector<Contact> contacts_;  // in creation order of `first`, then `second`
};

}  // namespace engine

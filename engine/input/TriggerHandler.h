#pragma once

namespace engine {

class Collider2D;

// Implemented by components on an object with a Collider2D. When two
// colliders start to overlap and at least one is a trigger, the components of
// both objects hear OnTriggerEnter2D with the other collider; OnTriggerExit2D
// when they part, or when one is disabled or deactivated. A collider that
// appears (or is activated) already overlapping counts as entering.
class TriggerHandler {
public:
    virtual ~TriggerHandler() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace engine

#pragma once

#include <string_view>

#include "engine/input/TriggerHandler.h"
#include "engine/runtime/Component.h"

namespace game {

// A trigger on the camera's top or bottom edge: meeting a tile's edge trigger
// of its side removes that trigger and adds one tile on that side. A quick
// fling can carry the edge past the thin trigger between two frames, so an
// edge found beyond the outermost tile's own trigger has met it too.
class MapEdgeDetector : public engine::Component, public engine::TriggerHandler {
public:
    static constexpr std::string_view kTopTag = "Map_TopCollider";
    static constexpr std::string_view kBottomTag = "Map_BottomCollider";

    // Scene data.
    bool isTop = true;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void Update() override;

private:
    void Reach(engine::GameObject& trigger);
};

}  // namespace game

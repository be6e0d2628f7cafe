#pragma once

#include <string_view>

#include "engine/input/TriggerHandler.h"
#include "engine/runtime/Component.h"

namespace game {

// A trigger on the camera's top or bottom edge: meeting a tile's edge trigger
// of its side removes that trigger and adds one tile on that side.
class MapEdgeDetector : public engine::Component, public engine::TriggerHandler {
public:
    static constexpr std::string_view kTopTag = "Map_TopCollider";
    static constexpr std::string_view kBottomTag = "Map_BottomCollider";

    // Scene data.
    bool isTop = true;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game

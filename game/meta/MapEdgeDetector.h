#pragma once

#include <string_view>

#include "engine/input/TriggerHandler.h"
#include "engine/runtime/Component.h"

namespace game {

// A trigger on the camera's top or bottom edge: meeting a tile's edge trigger
// of its side removes that trigger and adds one tile on that side. The edge
// moves farther in a frame than a trigger is thick even at a calm scroll, so
// an edge found beyond any tile's trigger of its side has met it too: missing
// the triggers of the tiles made ahead would leave only the outermost one to
// meet, and each tile would then be made where it is already on screen.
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

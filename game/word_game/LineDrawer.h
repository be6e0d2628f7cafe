#pragma once

#include <vector>

#include "engine/di/Injectable.h"
#include "engine/input/MouseHandler.h"
#include "engine/platform/Math.h"
#include "engine/runtime/Ref.h"
#include "game/core/SingletonExistingMono.h"
#include "game/word_game/SwipeTracker.h"

namespace engine {
class InputSystem;
}

namespace game {

class SwipeLine;
class VexaSfx;

// The swipe over the wheel: a press starts a word, the drag picks the letters
// the finger passes (and takes back the last one when it returns to the one
// before), a line follows, and the release hands the word to the judging.
class LineDrawer : public SingletonExistingMono<LineDrawer>,
                   public engine::Injectable,
                   public engine::MouseHandler {
public:
    // Pick radius around a slot, in world units.
    static constexpr float RADIUS = 0.5f;
    static constexpr int kSmoothing = 8;

    // The wheel's slots in the world, handed over by the wheel.
    std::vector<engine::Vec2> letterPositions;
    // The polyline before smoothing, and the line as drawn.
    std::vector<engine::Vec2> points;
    std::vector<engine::Vec2> positions;
    // The finger in the world.
    engine::Vec2 mousePoint;
    // Scene data: the line on this object.
    engine::Ref<SwipeLine> lineRenderer;
    // False once the level is won.
    bool isAllowed = true;

    // The picked slots, in picking order.
    const std::vector<int>& currentIndexes() const { return swipe_.CurrentIndexes(); }

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

protected:
    void Inject(engine::Resolver& resolver) override;
    void Awake() override;
    void Start() override;

private:
    // Judges each pointer point in turn, as the drag of one frame would, so
    // that no letter the finger crossed between two frames is missed. False
    // without a camera to see the wheel through.
    bool Follow(const std::vector<engine::Vec2>& canvasPoints);

    engine::InputSystem* input_ = nullptr;  // engine service
    VexaSfx* vexaSfx_ = nullptr;            // application-wide
    SwipeTracker swipe_{RADIUS};
};

}  // namespace game

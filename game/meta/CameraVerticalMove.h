#pragma once

#include "engine/di/Injectable.h"
#include "engine/platform/Math.h"
#include "engine/runtime/Component.h"
#include "game/meta/MapArithmetic.h"

namespace engine {
class InputSystem;
}

namespace game {

// Drags the map's camera up and down with the primary pointer, between its clamps.
class CameraVerticalMove : public engine::Component, public engine::Injectable {
public:
    float dragSpeed = 10;
    // The pointer's canvas point of the previous frame.
    engine::Vec2 dragOrigin;

    float BottomClamp() const { return clamp_.BottomClamp; }
    void SetBottomClamp(float value) { clamp_.BottomClamp = value; }
    float TopClamp() const { return clamp_.TopClamp(); }
    // The first assignment wins.
    void SetTopClamp(float value) { clamp_.SetTopClamp(value); }
    // Moves the camera to show `height` in the middle of the screen, as far as the clamps let it.
    void CentreOn(float height);

protected:
    void Inject(engine::Resolver& resolver) override;
    void Update() override;

private:
    CameraClamp clamp_;

    // Engine service.
    const engine::InputSystem* input_ = nullptr;
};

}  // namespace game

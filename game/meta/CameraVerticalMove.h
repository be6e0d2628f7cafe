#pragma once

#include "engine/platform/Math.h"
#include "engine/runtime/Component.h"
#include "game/meta/MapArithmetic.h"

namespace game {

// Drags the map's camera up and down with the primary pointer, between its clamps.
class CameraVerticalMove : public engine::Component {
public:
    float dragSpeed = 10;
    // The pointer's canvas point of the previous frame.
    engine::Vec2 dragOrigin;

    float BottomClamp() const { return clamp_.BottomClamp; }
    void SetBottomClamp(float value) { clamp_.BottomClamp = value; }
    float TopClamp() const { return clamp_.TopClamp(); }
    // The first assignment wins.
    void SetTopClamp(float value) { clamp_.SetTopClamp(value); }

protected:
    void Update() override;

private:
    CameraClamp clamp_;
};

}  // namespace game

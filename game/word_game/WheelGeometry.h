#pragma once

#include <vector>

#include "engine/platform/Math.h"

namespace game {

// Where the wheel's slots stand and how large its letters are drawn.
struct WheelGeometry {
    // The letters stand this far inside the wheel's rim.
    static constexpr float kRimInset = 30;
    // Tilts are whole degrees in [kSmallestTilt, kTiltBound).
    static constexpr int kSmallestTilt = -10;
    static constexpr int kTiltBound = 10;

    static float Radius(float wheelWidth) { return 0.5f * wheelWidth - kRimInset; }
    // Slot k at 90 + k * 360 / n degrees: slot 0 on top, the rest counter-clockwise.
    static std::vector<engine::Vec2> SlotPositions(int slots, float radius);
    // Nine letters or fewer are drawn at full size; more shrink, down to half.
    static float LetterScale(int letters);
};

}  // namespace game

#include "game/meta/LuckyWheelGeometry.h"

#include <algorithm>
#include <cmath>

namespace game {

float LuckyWheelGeometry::Step() const {
    return sectors_ == 0 ? 0.0f : 360.0f / static_cast<float>(sectors_);
}

float LuckyWheelGeometry::Fill() const {
    return sectors_ == 0 ? 0.0f : 1.0f / static_cast<float>(sectors_) + 0.001f;
}

float LuckyWheelGeometry::SectorRotation(int i) const {
    // The fill starts at the image's top and sweeps clockwise by one step; turned
    // this far it spans half a step either side of the icon.
    return Step() * static_cast<float>(i) + Step() / 2;
}

float LuckyWheelGeometry::IconRotation(int i) const {
    return Step() * static_cast<float>(i);
}

int LuckyWheelGeometry::NearestSector(double wheelRotation, double pointerAngle) const {
    if (sectors_ == 0)
        return -1;
    const double step = 360.0 / sectors_;
    // The pointer's direction in the wheel's own frame, in [0, 360).
    double local = std::fmod(pointerAngle - wheelRotation, 360.0);
    if (local < 0)
        local += 360.0;
    const int below = static_cast<int>(std::floor(local / step));
    const double toBelow = local - below * step;
    const double toAbove = (below + 1) * step - local;
    const int a = below % sectors_;
    const int b = (below + 1) % sectors_;
    if (toBelow < toAbove)
        return a;
    if (toAbove < toBelow)
        return b;
    return std::min(a, b);
}

}  // namespace game

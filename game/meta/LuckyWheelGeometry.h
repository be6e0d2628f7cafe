#pragma once

namespace game {

// The lucky wheel's sectors. Angles are degrees counter-clockwise, as the engine
// rotates; sector i is centred on its gift icon, which points i steps round from
// the wheel's up direction. The sectors close the circle: the step is 360 / n,
// not rounded to whole degrees, so no gap is left between the last and the first
// and the sector under the pointer is always the one of the nearest icon.
class LuckyWheelGeometry {
public:
    explicit LuckyWheelGeometry(int sectors) : sectors_(sectors > 0 ? sectors : 0) {}

    int Sectors() const { return sectors_; }
    // 0 without sectors.
    float Step() const;
    // A sector image's fill amount: its share and a hair more, so that neighbours meet.
    float Fill() const;
    // The rotation of sector i's image, whose fill sweeps clockwise from its top.
    float SectorRotation(int i) const;
    // The rotation of sector i's icon, before it is moved out along its up direction.
    float IconRotation(int i) const;

    // The sector whose icon is nearest the pointer, for the wheel turned by
    // wheelRotation and the pointer in the direction pointerAngle from the wheel's
    // centre (0: straight up); on equal distances the lower index; -1 without sectors.
    int NearestSector(double wheelRotation, double pointerAngle = 0) const;

private:
    int sectors_;
};

}  // namespace game

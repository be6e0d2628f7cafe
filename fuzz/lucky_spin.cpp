// A lucky-spin prize list of the content (lucky-spin/<name>.json) and the wheel
// built from it.
#include <string>

#include "fuzz/FuzzJson.h"
#include "game/meta/LuckySpinPrizes.h"
#include "game/meta/LuckyWheelGeometry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto prizes = game::ParseLuckySpinPrizes(
        "Normal", std::string(reinterpret_cast<const char*>(data), size));
    if (!prizes)
        return 0;
    // The wheel is made from the number of prizes alone; their contents play no part in the
    // geometry.
    const game::LuckyWheelGeometry wheel(static_cast<int>(prizes->size()));
    for (int i = 0; i < wheel.Sectors(); ++i) {
        (void)wheel.SectorRotation(i);
        (void)wheel.IconRotation(i);
    }
    // No turn, a plain one, a negative one and a huge one, to try the wrapping of the angle.
    for (const double turn : {0.0, 123.4, -721.0, 1e9}) {
        const int under = wheel.NearestSector(turn);
        // With the next check: six sectors allow 0 to 5, while a wheel of none allows only -1.
        quorel::fuzz::Require(under >= -1 && under < wheel.Sectors(),
                              "the pointer is over no sector of the wheel");
        quorel::fuzz::Require(wheel.Sectors() == 0 || under >= 0,
                              "a wheel with sectors has none under the pointer");
    }
    return 0;
}

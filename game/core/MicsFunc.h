#pragma once

#include <string>

#include "engine/platform/Math.h"

namespace game {

// Small shared helpers.
struct MicsFunc {
    // The control point of a curved flight from begin to end: the midpoint moved
    // by delta along the left-hand normal of the direction (a negative delta
    // bends to the right). Equal points give that point.
    static engine::Vec2 GetMiddlePoint(engine::Vec2 begin, engine::Vec2 end, float delta);

    // Whether the pointer is over an interface element, by the event system's
    // raycast at its position; false in a runtime without an event system.
    static bool IsPointerOverUi();

    // In [num1, num2), from the engine's random source.
    static int GenerateRandomIntBetweenTwoNum(int num1, int num2);

    // The game's page on the store named by the resource text "store": "myket"
    // gives the second store's, anything else the first's ("bazaar").
    static std::string StorePageUrl();
    // Opens that page.
    static void RateApp();
};

}  // namespace game

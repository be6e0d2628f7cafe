#pragma once

#include "engine/platform/Math.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

// Builders of the pieces the quest and glory-hall rows share. Positions are
// canvas units from the row's centre.
struct RowLayout {
    // A read-only progress bar that fills from the right.
    static engine::Slider& AddProgressBar(engine::GameObject& row, engine::Vec2 position,
                                          engine::Vec2 size);
    // A cream label outlined in ink, on one line.
    static engine::Text& AddLabel(engine::GameObject& parent, const char* name,
                                  engine::Vec2 position, engine::Vec2 size, float fontSize);
    // The amount of a gift beside a coin, right to left: the coin, then the amount.
    static engine::Text& AddGiftAmount(engine::GameObject& parent, engine::Vec2 position,
                                       float height);
};

}  // namespace game
